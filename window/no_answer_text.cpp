// SPDX-License-Identifier: MIT
#include "no_answer_text.h"

namespace drill::exercise_text {
namespace {

// Builds the messages about an exercise file that has not answered in time. WhatToDo holds the
// advice both reports share; they differ only in whether the path stands before it or on a line of
// its own. The seconds come from NoAnswerAfter, so the text follows that constant.
std::string WhatToDo(TLanguage Language) {
  const std::string Seconds = std::to_string(NoAnswerAfter.count());
  return Language == TLanguage::Russian
             ? "файл не отвечает уже " + Seconds +
                   " с: если он лежит в сетевой папке, проверьте, доступна ли она, и запустите тренажёр снова."
             : "the file has not answered for " + Seconds +
                   " s: if it is in a network folder, check that the folder is available and start the drill again.";
}

}  // namespace

std::string NoAnswerHeading(TLanguage Language) {
  return Language == TLanguage::Russian ? "Файл заданий не отвечает." : "The exercise file does not answer.";
}

std::string NoAnswerReport(TLanguage Language, std::string_view FullPath) {
  // The path is joined unconverted, so it must already be in UTF-8.
  return std::string(FullPath) + ": " + WhatToDo(Language) + "\n";
}

std::string NoAnswerReportUnderName(TLanguage Language, std::string_view FullPath) {
  return std::string(FullPath) + ":\n" + WhatToDo(Language) + "\n";
}

}  // namespace drill::exercise_text
