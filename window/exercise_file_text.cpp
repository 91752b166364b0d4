// SPDX-License-Identifier: MIT
#include "exercise_file_text.h"

#include <algorithm>
#include <cstdio>

#include "charset.h"
#include "results_folder_line.h"
#include "statement_width.h"

namespace drill::exercise_text {
namespace {

// Both wordings are arguments, so both are built in full before one is chosen. A value or pointer
// used in either must therefore be valid whatever the language. A language other than Russian gets
// the English text.
std::string Say(TLanguage Language, const std::string& Russian, const std::string& English) {
  return Language == TLanguage::Russian ? Russian : English;
}

std::string Number(long long N) { return std::to_string(N); }

// "1 задание", "3 задания", "5 заданий".
std::string RussianCount(long long N, const char* One, const char* Few, const char* Many) {
  // Tens is the number's last two digits, not its tens digit: for 112 it is 12, for 21 it is 21.
  const long long Tens = N % 100;
  const long long Units = N % 10;
  // The range 11 to 14 has to be tested first, because the last digit alone would mislead there.
  // 12 ends in 2 but takes Many, while 22 takes Few; 11 takes Many, while 21 takes One. 0 and the
  // endings 5 to 9 fall through to Many.
  const char* Word = (Tens >= 11 && Tens <= 14) ? Many : Units == 1 ? One : (Units >= 2 && Units <= 4) ? Few : Many;
  return Number(N) + " " + Word;
}

// Exactly 1 takes the singular, so 0 and 21 are plural here, although 21 takes the One form in
// RussianCount.
std::string EnglishCount(long long N, const char* One, const char* Many) {
  return Number(N) + " " + (N == 1 ? One : Many);
}

std::string Exercises(TLanguage Language, long long N) {
  // The Russian forms are in the nominative, which suits a phrase such as «в файле 3 задания». A
  // sentence that needs another case has to call RussianCount with its own forms, as the message
  // for MostlyUnreadable does.
  return Say(Language, RussianCount(N, "задание", "задания", "заданий"), EnglishCount(N, "exercise", "exercises"));
}

// Kibibytes, rounded up, as a file manager shows a file's size.
std::string Kilobytes(TLanguage Language, long long Bytes) {
  // Adding 1023 before the whole division rounds up: 1 byte gives 1024 / 1024 = 1, 1024 bytes give
  // 2047 / 1024 = 1, 1025 bytes give 2048 / 1024 = 2, and 0 stays 0.
  return Number((Bytes + 1023) / 1024) + Say(Language, " КБ", " KB");
}

// A byte is padded to two digits, so 7 reads 0x07. That takes four characters and the closing zero
// out of the eight, and snprintf would cut a larger value short rather than write past the buffer.
std::string Hex(long long Byte) {
  char Text[8];
  std::snprintf(Text, sizeof Text, "0x%02llX", Byte);
  return Text;
}

// Four digits are a minimum, not a limit: 7 reads U+0007, and a character above U+FFFF shows five
// or six. Even eight hexadecimal digits fit the buffer with the prefix and the closing zero. The
// cast gives %X the unsigned int it expects.
std::string CodePoint(char32_t C) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "U+%04X", static_cast<unsigned>(C));
  return Text;
}

// These are the words of the file format itself, so they stay Russian in the English messages too
// and do not go through Say. With no default case, a compiler that checks switches over enums can
// point out a keyword missing here.
std::string KeywordText(TKeyword Keyword) {
  switch (Keyword) {
    case TKeyword::Exercise: return "Задание";
    case TKeyword::Topic: return "Тема";
    case TKeyword::TasksPerRun: return "Заданий в сеансе";
    case TKeyword::Grades: return "Оценки";
    case TKeyword::Statement: return "Условие";
    case TKeyword::Program: return "Программа";
    case TKeyword::AskPupilName: return "Спрашивать имя";
    case TKeyword::ResultsFolder: return "Итоги";
  }
  return {};
}

// A keyword as a teacher writes it, with its colon where it takes one.
std::string KeywordSpelt(TKeyword Keyword) {
  return KeywordText(Keyword) + (Keyword == TKeyword::Exercise ? "" : ":");
}

// «Задание», «Тема:», ... in the order of the format's table.
std::string KeywordList(TLanguage Language) {
  // FileKeywords gives both the words and their order, so a keyword added there appears in this
  // list as soon as KeywordText can spell it. Only the quotation marks depend on the language.
  std::string List;
  for (const TKeyword Keyword : FileKeywords()) {
    if (!List.empty()) List += ", ";
    List += Say(Language, "«" + KeywordSpelt(Keyword) + "»", "'" + KeywordSpelt(Keyword) + "'");
  }
  return List;
}

// This list is plain text and is not derived from the rule that raises NothingToHide. A change to
// that rule has to be copied by hand into both this constant and its English twin.
const std::string HideableRu =
    "строчная латинская буква, цифра, заглавная A, B, D, E, G, I или N, или знак из ! \" # $ % & ( ) * + , - . / : ; "
    "< = > ? @";
const std::string HideableEn =
    "a lower-case Latin letter, a digit, a capital A, B, D, E, G, I or N, or one of ! \" # $ % & ( ) * + , - . / : ; "
    "< = > ? @";

// One example serves every message about the scale, in both languages, because the file's own
// words are Russian either way. It has to remain a scale that the messages below would not fault:
// thresholds falling from left to right, percentages within 0 to 100, and «иначе» with a grade at
// the end.
const std::string ScaleExample = "5 от 90, 4 от 75, 3 от 50, иначе 2";

// FaultText hands over the faults of the grading scale, and the cases here have to match the ones
// it lists. A fault listed there but not here would fall to the default and give an empty text,
// leaving FaultLines to print only the place and a full stop.
std::string GradeScaleFaultText(TLanguage L, const TFileFault& F) {
  // The fault keeps its piece of the file in Windows-1251, while messages are UTF-8, so it is
  // converted before it is joined to them. Only a pointer is passed, without a length, so the text
  // has to end in a zero byte.
  const std::string Quoted = Utf8FromWindows1251(F.Text.data());
  switch (F.Fault) {
    case TFault::SecondGradeScale:
      return Say(L, "шкала оценок уже указана выше: оставьте одну строку «Оценки:»",
                 "the grading scale is given above already: keep one line 'Оценки:'");
    case TFault::GradeScaleEmpty:
      return Say(L, "после «Оценки:» нужна шкала, например «Оценки: " + ScaleExample + "», или удалите эту строку",
                 "'Оценки:' needs a scale, such as 'Оценки: " + ScaleExample + "', or delete the line");
    case TFault::GradeScaleUnknownWord:
      return Say(L, "непонятное слово «" + Quoted + "» в шкале оценок: она пишется так: «" + ScaleExample +
                        "» — оценка числом, «от» и процент, а в конце «иначе» и самая низкая оценка",
                 "the word '" + Quoted + "' of the grading scale is not understood: the scale is written as '" +
                     ScaleExample + "': a grade in digits, 'от' (from) and a percentage, and at the end 'иначе' "
                     "(otherwise) with the lowest grade");
    case TFault::GradeScaleIncomplete:
      return Say(L, "неполная часть шкалы оценок «" + Quoted + "»: пишется оценка, «от» и процент («4 от 75»), а "
                    "в конце — «иначе» и оценка («иначе 2»)",
                 "the part '" + Quoted + "' of the grading scale is incomplete: write a grade, 'от' and a "
                 "percentage ('4 от 75'), and at the end 'иначе' and a grade ('иначе 2')");
    case TFault::GradeThresholdOutOfRange:
      return Say(L, "порог " + Number(F.Value) + " % вне шкалы от 0 до 100 %: исправьте его",
                 "the threshold " + Number(F.Value) + " % lies outside 0 to 100 %: correct it");
    // Value is the threshold at fault and Needed the one before it. The wording is "not below"
    // because equal thresholds are covered too: in "4 от 75, 3 от 75" the second 75 is not below
    // the first.
    case TFault::GradeThresholdsOutOfOrder:
      return Say(L, "порог " + Number(F.Value) + " % не ниже порога " + Number(F.Needed) + " % перед ним: пороги "
                    "пишутся от большего к меньшему, как в «5 от 90, 4 от 75»",
                 "the threshold " + Number(F.Value) + " % is not below the " + Number(F.Needed) + " % before it: "
                 "thresholds go from the highest down, as in '5 от 90, 4 от 75'");
    case TFault::GradeScaleWithoutOtherwise:
      return Say(L, "в шкале оценок нет оценки ниже всех порогов: допишите в конце «иначе» и оценку, например "
                    "«, иначе 2»",
                 "the grading scale has no grade below every threshold: end it with 'иначе' and a grade, such as "
                 "', иначе 2'");
    case TFault::GradeScaleAfterOtherwise:
      return Say(L, "«" + Quoted + "» после «иначе»: «иначе» с самой низкой оценкой пишется в шкале последним",
                 "'" + Quoted + "' after 'иначе': 'иначе' with the lowest grade comes last in the scale");
    default:
      return {};
  }
}

// Two faults are expected here, and whatever is not SecondAskPupilName gets the yes-or-no wording.
// A third fault about the pupil's name would need a test of its own.
std::string AskPupilNameFaultText(TLanguage L, TFault Fault) {
  if (Fault == TFault::SecondAskPupilName)
    return Say(L, "спрашивать ли имя, уже сказано выше: оставьте одну строку «Спрашивать имя:»",
               "whether to ask the name is said above already: keep one line 'Спрашивать имя:'");
  return Say(L, "после «Спрашивать имя:» нужно «да» или «нет»", "'Спрашивать имя:' needs 'да' (yes) or 'нет' (no)");
}

// Every place of a typographic character in its line: "“ (позиция 9), ” (позиция 11)", or the columns alone,
// "4, 8", and how many more there are past those named.
std::string PlacesText(TLanguage L, const TFileFault& F, bool WithCharacters) {
  std::string Text;
  // Places counts all the places in the line, but the loop may read no more than MaxPlacesNamed
  // entries of Place, so the smaller of the two is its bound. The rest are only counted, after the
  // loop.
  const auto Named = std::min<std::size_t>(static_cast<std::size_t>(F.Places), MaxPlacesNamed);
  for (std::size_t I = 0; I < Named; ++I) {
    if (!Text.empty()) Text += ", ";
    const std::string Column = Number(F.Place[I].Column);
    // The conditional binds more loosely than +, so the whole bracketed column belongs to the
    // first branch and the second gives a bare number such as 4.
    Text += WithCharacters ? Utf8Of(F.Place[I].Character) + Say(L, " (позиция ", " (column ") + Column + ")" : Column;
  }
  // If MaxPlacesNamed were 4, a line with 6 places would name four and end in "and 2 more"; with 4
  // places or fewer nothing is added.
  const long long More = F.Places - static_cast<long long>(Named);
  if (More > 0) Text += Say(L, " и ещё " + Number(More), " and " + Number(More) + " more");
  return Text;
}

// The text says what is wrong and usually what to do about it, but not where: the place goes in
// front of it and the full stop after it in FaultLines, so no text here ends in one. Value and
// Needed change their meaning with the fault: bytes, lines, a byte's code, a length or a
// percentage. Read the case before reusing either.
std::string FaultText(TLanguage L, const TFileFault& F) {
  const std::string V = Number(F.Value);
  switch (F.Fault) {
    case TFault::NotFound:
      return Say(L, "файл не найден: проверьте его имя и папку", "file not found: check its name and folder");
    case TFault::NoPermission:
      return Say(L, "нет права читать этот файл: попросите администратора открыть его для чтения",
                 "no permission to read the file: ask the administrator to make it readable");
    case TFault::IsFolder:
      return Say(L, "это папка, а не файл: укажите файл заданий в ней",
                 "this is a folder, not a file: name the exercise file in it");
    case TFault::NotRegularFile:
      return Say(L, "это не обычный файл: укажите текстовый файл с заданиями",
                 "this is not a regular file: name a text file of exercises");
    case TFault::ReadFailed:
      return Say(L, "файл не удаётся прочитать: скопируйте его заново",
                 "the file cannot be read: copy it again");
    // Value is the file's size in bytes. Rounding up keeps the two sizes apart when the limit is a
    // whole number of kibibytes: against a limit of 1024 bytes, a file of 1025 reads 2 KB with at
    // most 1 KB allowed.
    case TFault::TooLarge:
      return Say(L, "файл слишком большой (" + Kilobytes(L, F.Value) + ", можно не больше " +
                        Kilobytes(L, MaxExerciseFileBytes) + "): разделите задания на несколько файлов",
                 "the file is too large (" + Kilobytes(L, F.Value) + ", at most " + Kilobytes(L, MaxExerciseFileBytes) +
                     "): split the exercises into several files");
    case TFault::Empty:
      return Say(L, "файл пуст: запишите в него задания", "the file is empty: write exercises in it");
    case TFault::NotText:
      return Say(L, "это не текстовый файл (а, например, документ PDF или Word, картинка, программа): сохраните "
                    "задания в текстовом редакторе, таком как Блокнот, как обычный текст",
                 "this is not a text file (but a PDF or Word document, a picture, a program or the like): save the "
                 "exercises from a text editor such as Notepad as plain text");
    // The garbled pairs show the teacher what to look for, so they have to stay garbled in both
    // wordings when this text is edited.
    case TFault::MixedEncodings:
      return Say(L, "в файле смешаны две кодировки, UTF-8 и Windows-1251 (русские буквы части текста выглядят как "
                    "«Р°» или «С‚»): исправьте такие строки и сохраните файл заново в одной кодировке, UTF-8",
                 "the file mixes two encodings, UTF-8 and Windows-1251 (Russian letters of a part of it look like "
                 "'Р°' or 'С‚'): correct those lines and save the file again in one encoding, UTF-8");
    case TFault::Koi8r:
      return Say(L, "русские буквы файла записаны в кодировке KOI8-R: сохраните его заново в кодировке UTF-8 или "
                    "Windows-1251 (в Блокноте — «ANSI»)",
                 "the file's Russian letters are in the KOI8-R encoding: save it again as UTF-8 or Windows-1251 "
                 "(Notepad's 'ANSI')");
    case TFault::Cp866:
      return Say(L, "русские буквы файла записаны в кодировке DOS (CP866): сохраните его заново в кодировке UTF-8 "
                    "или Windows-1251 (в Блокноте — «ANSI»)",
                 "the file's Russian letters are in the DOS encoding (CP866): save it again as UTF-8 or Windows-1251 "
                 "(Notepad's 'ANSI')");
    // Value is the number of lines not understood and Needed the number of all lines outside
    // programs, not a limit. The Russian forms are in the accusative, as the object of «не
    // понимает»: 21 строку, 22 строки, 25 строк.
    case TFault::MostlyUnreadable:
      return Say(L, "тренажёр не понимает " + RussianCount(F.Value, "строку", "строки", "строк") + " из " +
                        Number(F.Needed) + " вне программ: если в редакторе они выглядят правильно, файл, скорее "
                        "всего, в другой кодировке — сохраните его заново в кодировке UTF-8; иначе проверьте, что "
                        "это файл заданий",
                 "the drill does not understand " + Number(F.Value) + " of the " + Number(F.Needed) +
                     " lines outside programs: if they look right in an editor, the file is most likely in another "
                     "encoding, so save it again as UTF-8; if not, check that this is a file of exercises");
    case TFault::OddUtf16:
      return Say(L, "файл в кодировке UTF-16 обрывается посреди символа: сохраните его заново",
                 "the UTF-16 file ends in the middle of a character: save it again");
    case TFault::BadUtf8AfterBom:
      return Say(L, "файл помечен как UTF-8, но в нём есть байты не из UTF-8: сохраните его заново в кодировке UTF-8",
                 "the file is marked as UTF-8 but holds bytes that are not UTF-8: save it again as UTF-8");
    case TFault::NoExercises:
      return Say(L, "в файле нет ни одного задания: каждое задание начинается строкой «Задание»",
                 "the file holds no exercise: every exercise begins with a line 'Задание'");
    case TFault::Tab:
      return Say(L, "знак табуляции: замените его пробелами (в программе — столькими, сколько нужно для отступа)",
                 "a tab: replace it with spaces (in a program, as many as the indent needs)");
    // The character is named by its code alone, since a control character has no visible shape to
    // quote. The next case quotes the character as well as its code.
    case TFault::ControlCharacter:
      return Say(L, "управляющий символ " + CodePoint(F.Character) + ": удалите его",
                 "a control character, " + CodePoint(F.Character) + ": delete it");
    case TFault::NoWindows1251Code:
      return Say(L, "символ «" + Utf8Of(F.Character) + "» (" + CodePoint(F.Character) +
                        ") тренажёр показать не может: замените его русской или латинской буквой, цифрой или знаком",
                 "the drill cannot show the character '" + Utf8Of(F.Character) + "' (" + CodePoint(F.Character) +
                     "): replace it with a Russian or Latin letter, a digit or a sign");
    // Here the fault carries a raw byte in Value rather than a character in Character, because the
    // byte has no character in Windows-1251 to show.
    case TFault::NoLetterByte:
      return Say(L, "байт " + Hex(F.Value) + " не буква и не знак в кодировке Windows-1251: удалите его; если таких "
                    "много, сохраните файл заново в кодировке UTF-8",
                 "the byte " + Hex(F.Value) + " stands for no letter or sign in Windows-1251: delete it; if there are "
                 "many, save the file again as UTF-8");
    // With several places the message lists each with its column, and Position then leaves the
    // column out. With one place the message names only the character and Position gives the
    // column. The two tests, Places > 1 here and Places <= 1 there, have to stay opposites, or a
    // column would be given twice or not at all.
    case TFault::TypographicQuote:
      if (F.Places > 1)
        return Say(L, "кавычки " + PlacesText(L, F, true) + " в программе: строки Паскаля пишутся в прямых "
                      "апострофах, наберите '",
                   "the quotation marks " + PlacesText(L, F, true) + " in a program: Pascal's strings are written "
                   "between straight apostrophes, type '");
      return Say(L, "кавычка " + Utf8Of(F.Character) + " в программе: строки Паскаля пишутся в прямых апострофах, "
                    "наберите '",
                 "the quotation mark " + Utf8Of(F.Character) + " in a program: Pascal's strings are written between "
                 "straight apostrophes, type '");
    // The columns are listed without the characters, because a no-break space looks like an
    // ordinary one and quoting it would show nothing.
    case TFault::NoBreakSpace:
      if (F.Places > 1)
        return Say(L, "неразрывные пробелы в позициях " + PlacesText(L, F, false) +
                          " в программе: наберите обычные пробелы",
                   "no-break spaces at columns " + PlacesText(L, F, false) + " in a program: type ordinary spaces");
      return Say(L, "неразрывный пробел в программе: наберите обычный пробел",
                 "a no-break space in a program: type an ordinary space");
    case TFault::TypographicDash:
      if (F.Places > 1)
        return Say(L, "тире " + PlacesText(L, F, true) + " в программе: наберите минусы -",
                   "the dashes " + PlacesText(L, F, true) + " in a program: type minuses, -");
      return Say(L, "тире " + Utf8Of(F.Character) + " в программе: наберите минус -",
                 "the dash " + Utf8Of(F.Character) + " in a program: type a minus, -");
    case TFault::UnknownLine: {
      const std::string Line = Utf8FromWindows1251(F.Text.data());
      // Keyword is optional: when it is set, the line resembles that keyword and the message
      // suggests it alone; otherwise the teacher gets the whole list of words a line may begin
      // with.
      if (F.Keyword)
        return Say(L, "непонятная строка «" + Line + "»: может быть, имелось в виду «" + KeywordSpelt(*F.Keyword) +
                          "»? Комментарий начинается с #",
                   "a line the drill does not understand, '" + Line + "': was '" + KeywordSpelt(*F.Keyword) +
                       "' meant? A comment begins with #");
      return Say(L, "непонятная строка «" + Line + "»: вне программы строка начинается с одного из слов " +
                        KeywordList(L) + ", а комментарий — с #",
                 "a line the drill does not understand, '" + Line + "': outside a program a line begins with one of " +
                     KeywordList(L) + ", and a comment with #");
    }
    case TFault::MissingColon: {
      // Keyword is read without a test, so whoever reports MissingColon has to set it. KeywordText
      // is used rather than KeywordSpelt, so that the word is quoted first without its colon and
      // then with it.
      const std::string Word = KeywordText(*F.Keyword);
      return Say(L, "после «" + Word + "» нужно двоеточие: «" + Word + ": …»",
                 "'" + Word + "' needs a colon right after it: '" + Word + ": …'");
    }
    case TFault::ProgramMarkerMissing:
      return Say(L, "над текстом программы нет строки «Программа:»: напишите её перед первой строкой программы",
                 "the program has no line 'Программа:' above it: write one before the program's first line");
    case TFault::StatementOutsideExercise:
      return Say(L, "условие вне задания: напишите перед ним строку «Задание»",
                 "a statement outside an exercise: put a line 'Задание' before it");
    case TFault::ProgramOutsideExercise:
      return Say(L, "программа вне задания: начните задание строкой «Задание» и условием",
                 "a program outside an exercise: begin the exercise with a line 'Задание' and its statement");
    case TFault::StatementAfterProgram:
      return Say(L, "условие после программы: строки «Условие:» пишутся перед «Программа:»; новое задание "
                    "начинается строкой «Задание»",
                 "a statement after the program: the lines 'Условие:' come before 'Программа:'; a new exercise "
                 "begins with a line 'Задание'");
    case TFault::SecondProgram:
      return Say(L, "вторая программа в одном задании: начните новое задание строкой «Задание»",
                 "a second program in one exercise: begin a new exercise with a line 'Задание'");
    case TFault::TextAfterProgramMarker:
      return Say(L, "после «Программа:» на той же строке ничего не пишется: перенесите текст на следующую строку",
                 "nothing follows 'Программа:' on its line: move the text to the next line");
    case TFault::SecondTopic:
      return Say(L, "тема уже указана выше: оставьте одну строку «Тема:»",
                 "the topic is given above already: keep one line 'Тема:'");
    case TFault::EmptyTopic:
      return Say(L, "тема пуста: напишите её после «Тема:» или удалите эту строку",
                 "the topic is empty: write it after 'Тема:' or delete the line");
    // The English wording has no singular: a length over the limit is at least 2 for any limit of
    // 1 or more. Russian still needs RussianCount, since 81 and 85 take different forms.
    case TFault::TopicTooLong:
      return Say(L, "тема слишком длинная (" + RussianCount(F.Value, "символ", "символа", "символов") +
                        ", можно не больше " + Number(MaxTopicLength) +
                        "): сократите её",
                 "the topic is too long (" + V + " characters, at most " + Number(MaxTopicLength) + "): shorten it");
    case TFault::SecondTasksPerRun:
      return Say(L, "число заданий в сеансе уже указано выше: оставьте одну строку «Заданий в сеансе:»",
                 "the tasks a run are given above already: keep one line 'Заданий в сеансе:'");
    case TFault::TasksPerRunNotANumber:
      return Say(L, "после «Заданий в сеансе:» нужно целое число от 1 до " + Number(MaxTasksPerRun),
                 "'Заданий в сеансе:' needs a whole number from 1 to " + Number(MaxTasksPerRun));
    case TFault::TasksPerRunOutOfRange:
      return Say(L, "заданий в сеансе " + V + ", а можно от 1 до " + Number(MaxTasksPerRun) + ": исправьте число",
                 V + " tasks a run, where 1 to " + Number(MaxTasksPerRun) + " are allowed: correct the number");
    case TFault::TooManyExercises:
      return Say(L, "заданий больше " + Number(MaxExercises) + ": разделите их на несколько файлов",
                 "more than " + Number(MaxExercises) + " exercises: split them into several files");
    case TFault::FewerExercisesThanTasks: {
      // Needed is the number of tasks in a run and Value the number of exercises the file holds.
      const std::string Tasks = Number(F.Needed);
      // A line number means that the file sets the number of tasks itself, so the advice can point
      // to "this line". Without one the number is a default that the teacher never wrote.
      if (F.Line)
        return Say(L, "в файле " + Exercises(L, F.Value) + ", а в сеансе их " + Tasks +
                          ": добавьте задания или уменьшите число в этой строке",
                   "the file holds " + Exercises(L, F.Value) + " for " + Tasks +
                       " tasks a run: add exercises or lower the number on this line");
      // The suggested line carries the number of exercises the file has: with 3 exercises and a
      // default of 5 tasks, it proposes «Заданий в сеансе: 3», the largest run the file can fill.
      return Say(L, "в файле " + Exercises(L, F.Value) + ", а в сеансе их " + Tasks +
                        ", если не сказано иначе: добавьте задания или напишите строку «Заданий в сеансе: " + V +
                        "»",
                 "the file holds " + Exercises(L, F.Value) + " for " + Tasks +
                     " tasks a run unless it says otherwise: add exercises or write a line 'Заданий в сеансе: " + V +
                     "'");
    }
    // The number comes from MaxStatementLines, but the advice spells it out as a word, so changing
    // the constant means editing both wordings as well.
    case TFault::TooManyStatementLines:
      return Say(L, "у задания больше " + Number(MaxStatementLines) + " строк условия: оставьте не больше трёх",
                 "more than " + Number(MaxStatementLines) + " statement lines: keep three at most");
    case TFault::StatementTooWide: {
      // The excess width is divided by Needed, the width counted for one letter, and rounded up,
      // so that cutting that many letters is enough: 45 units over at 10 a letter give (45 + 9) /
      // 10 = 5, and 40 over give 49 / 10 = 4. Needed must be above zero, and a line over the limit
      // always comes to at least 1 letter.
      const long long Letters = (F.Value - StatementWidthLimit + F.Needed - 1) / F.Needed;
      return Say(L, "строка условия не помещается в окне: она длиннее примерно на " +
                        RussianCount(Letters, "букву", "буквы", "букв") +
                        ": сократите её или перенесите часть в следующую строку «Условие:»",
                 "the statement line does not fit the window: it is about " +
                     EnglishCount(Letters, "letter", "letters") +
                     " too long: shorten it or move a part to the next line 'Условие:'");
    }
    case TFault::NoStatement:
      return Say(L, "у задания нет условия: добавьте после «Задание» строку «Условие: …»",
                 "the exercise has no statement: add a line 'Условие: …' after 'Задание'");
    case TFault::NoProgram:
      return Say(L, "у задания нет программы: добавьте строку «Программа:» и под ней текст программы",
                 "the exercise has no program: add a line 'Программа:' with the program under it");
    case TFault::ProgramLineTooLong:
      return Say(L, "строка программы не видна целиком: в ней " +
                        RussianCount(F.Value, "символ", "символа", "символов") + ", а в таблице видно " +
                        RussianCount(MaxProgramLineLength, "клетка", "клетки", "клеток") +
                        ": сократите её или перенесите часть на следующую строку",
                 "the program line cannot be seen whole: it has " + V + " characters, and the grid shows " +
                     Number(MaxProgramLineLength) + " cells: shorten it or move a part to the next line");
    case TFault::TooManyProgramLines:
      return Say(L, "программа не видна целиком: в таблице видно " +
                        RussianCount(MaxProgramLines, "строка", "строки", "строк") + ": сократите её",
                 "the program cannot be seen whole: the grid shows " + Number(MaxProgramLines) +
                     " lines: shorten it");
    // The Russian sentence says «нужна», which agrees with «буква», the first item of HideableRu.
    // Putting another item first there may call for a different form here.
    case TFault::NothingToHide:
      return Say(L, "в программе нечего скрыть: хотя бы в одной её строке нужна " + HideableRu +
                        " (строки без них показываются как есть)",
                 "the program has nothing to hide: at least one of its lines needs " + HideableEn +
                     " (lines without one are shown as they are)");
    case TFault::BlankMarkInProgram:
      return Say(L, "знак ^ в программе: ученик увидел бы на его месте «_», как на месте скрытого символа: замените "
                    "его",
                 "a ^ in the program: the pupil would see a '_' in its place, as where a character is hidden: "
                 "replace it");
    case TFault::SecondAskPupilName:
    case TFault::AskPupilNameNotYesOrNo:
      return AskPupilNameFaultText(L, F.Fault);
    // These eight faults share the quoted text and the example of a scale, so their wording is
    // kept together in GradeScaleFaultText.
    case TFault::SecondGradeScale:
    case TFault::GradeScaleEmpty:
    case TFault::GradeScaleUnknownWord:
    case TFault::GradeScaleIncomplete:
    case TFault::GradeThresholdOutOfRange:
    case TFault::GradeThresholdsOutOfOrder:
    case TFault::GradeScaleWithoutOtherwise:
    case TFault::GradeScaleAfterOtherwise:
      return GradeScaleFaultText(L, F);
    case TFault::SecondResultsFolder:
      return Say(L, "папка для итогов уже указана выше: оставьте одну строку «Итоги:»",
                 "the results folder is named above already: keep one line 'Итоги:'");
    case TFault::EmptyResultsFolder:
      return Say(L, "после «Итоги:» нужна папка, куда записывать итоги (например, «Итоги: итоги»), или удалите эту "
                    "строку",
                 "'Итоги:' needs the folder the results go to ('Итоги: итоги', for example), or delete the line");
    case TFault::ResultsFolderTooLong:
      return Say(L, "путь к папке для итогов слишком длинный (" +
                        RussianCount(F.Value, "символ", "символа", "символов") + ", можно не больше " +
                        Number(MaxResultsFolderLength) + "): выберите папку поближе к корню диска",
                 "the results folder's path is too long (" + V + " characters, at most " +
                     Number(MaxResultsFolderLength) + "): choose a folder nearer the root of the disk");
    case TFault::ResultsFolderCharacter:
      return Say(L, "знак «" + Utf8Of(F.Character) + "» в имени папки для итогов невозможен в Windows (двоеточие — "
                    "только после буквы диска, как в D:\\итоги): уберите его",
                 "Windows takes no '" + Utf8Of(F.Character) + "' in the results folder's name (a colon only after a "
                     "drive letter, as in D:\\итоги): remove it");
  }
  // The switch has no default, so that a compiler can report a fault left without a message. At
  // run time such a fault ends here with an empty text.
  return {};
}

// These are the faults that stop the file from being read at all. TooLarge, Empty and NotText are
// not among them, so RefusalHeading speaks of faults in the file for those. A new fault also
// counts as one of the contents until it is added here.
bool CannotBeOpened(TFault Fault) {
  switch (Fault) {
    case TFault::NotFound:
    case TFault::NoPermission:
    case TFault::IsFolder:
    case TFault::NotRegularFile:
    case TFault::ReadFailed:
      return true;
    default:
      return false;
  }
}

// In a program, where the teacher finds the line: "задание 3, строка 2 программы «writeln(“x”);»".
std::string ProgramPlace(TLanguage L, const TFileFault& F) {
  const std::string Quoted = Utf8FromWindows1251(F.Text.data());
  // Exercise is 0 when the line belongs to no numbered exercise, and the place then begins with
  // the program line.
  std::string Text = F.Exercise > 0 ? Say(L, "задание ", "exercise ") + Number(F.Exercise) + ", " : "";
  return Text + Say(L, "строка " + Number(F.ProgramLine) + " программы «" + Quoted + "»",
                    "program line " + Number(F.ProgramLine) + " '" + Quoted + "'");
}

// "строка 12, позиция 3", with the place in the program after it; nothing for a fault of the file as a whole. A
// fault at several places of its line names them in its own words.
std::string Position(TLanguage L, const TFileFault& F) {
  // Line numbers begin at 1, and 0 marks a fault of the whole file. The empty result lets Place
  // and FaultLines leave out their separators.
  if (F.Line == 0) return {};
  std::string Text = Say(L, "строка ", "line ") + Number(F.Line);
  // The column is left out when it is unknown (0) or when the message itself lists several
  // columns.
  if (F.Column > 0 && F.Places <= 1) Text += Say(L, ", позиция ", ", column ") + Number(F.Column);
  if (F.ProgramLine > 0) Text += " (" + ProgramPlace(L, F) + ")";
  return Text;
}

// "FILE, строка 12, позиция 3", or the position alone where the file is named elsewhere (an empty name).
std::string Place(TLanguage L, std::string_view FileName, const TFileFault& F) {
  const std::string At = Position(L, F);
  if (FileName.empty()) return At;
  // A fault of the whole file gives the name alone, with no comma after it. With neither a name
  // nor a position the result is empty, which FaultLines has to allow for.
  return std::string(FileName) + (At.empty() ? "" : ", " + At);
}

}  // namespace

// The faults keep the order in which they are passed. At most MaxFaultsShown of them get a line,
// and one more line counts the rest, so the result can be one longer than that limit. The lines
// carry no newline; the two report functions add it.
std::vector<std::string> FaultLines(TLanguage Language, std::string_view FileName,
                                    const std::vector<TFileFault>& Faults) {
  std::vector<std::string> Lines;
  for (std::size_t I = 0; I < Faults.size() && I < MaxFaultsShown; ++I) {
    const std::string Where = Place(Language, FileName, Faults[I]);
    // The colon is added only when there is a place before it, so a fault of the whole file under
    // an empty name begins straight with its message. The full stop that FaultText leaves out is
    // added here.
    Lines.push_back((Where.empty() ? "" : Where + ": ") + FaultText(Language, Faults[I]) + ".");
  }
  // A list of exactly MaxFaultsShown faults gets no closing line. If the limit were 10, 12 faults
  // would give ten lines and "…and 2 more faults.". The test also keeps the unsigned subtraction
  // from wrapping round.
  if (Faults.size() > MaxFaultsShown) {
    const auto More = static_cast<long long>(Faults.size() - MaxFaultsShown);
    Lines.push_back(Say(Language, "…и ещё " + RussianCount(More, "ошибка", "ошибки", "ошибок") + ".",
                        "…and " + EnglishCount(More, "more fault", "more faults") + "."));
  }
  return Lines;
}

// Each line ends in a newline, the last one too, and an empty list gives an empty report. The
// file's name is repeated in front of every fault.
std::string FaultReport(TLanguage Language, std::string_view FileName, const std::vector<TFileFault>& Faults) {
  std::string Report;
  for (const std::string& Line : FaultLines(Language, FileName, Faults)) Report += Line + "\n";
  return Report;
}

// The name stands once as a heading, and the empty name passed to FaultLines makes each line begin
// with its position. The heading is written even when the list of faults is empty.
std::string FaultReportUnderName(TLanguage Language, std::string_view FileName,
                                 const std::vector<TFileFault>& Faults) {
  std::string Report = std::string(FileName) + ":\n";
  for (const std::string& Line : FaultLines(Language, {}, Faults)) Report += Line + "\n";
  return Report;
}

std::string RefusalHeading(TLanguage Language, const std::vector<TFileFault>& Faults) {
  // The first fault alone decides the heading, so a fault that prevents opening has to come first
  // in the list to be recognised. An empty list gets the second heading; the test for it has to
  // come before front(), which needs an element.
  if (!Faults.empty() && CannotBeOpened(Faults.front().Fault))
    return Say(Language, "Файл заданий тренажёр открыть не может.", "The drill cannot open the exercise file.");
  return Say(Language, "Задания из этого файла тренажёр не может дать: в файле есть ошибки.",
             "The drill cannot give the exercises of this file: it has faults.");
}

namespace {

// "0–1", "3"; the solved tasks that give a grade.
std::string SolvedRange(const TGradeReach& Reach) {
  // Both ends are read without a test, so the caller must know that they are set. ScaleSummary
  // checks FewestSolved before it calls, and counts on MostSolved being set along with it.
  if (*Reach.FewestSolved == *Reach.MostSolved) return Number(*Reach.FewestSolved);
  return Number(*Reach.FewestSolved) + "–" + Number(*Reach.MostSolved);
}

// Which grades a run can give on the set's scale, by the tasks solved: "5 за 4, 4 за 3, 3 за 2, 2 за 0–1", a grade
// the run's tasks cannot reach named with its threshold.
std::string ScaleSummary(TLanguage L, const TGradeScale& Scale, int Tasks) {
  std::string Grades;
  // The grades appear in the order GradesReached returns them, and Tasks has to be the same number
  // that the sentence below names, or the counts would not fit it.
  for (const TGradeReach& Reach : GradesReached(Scale, Tasks)) {
    if (!Grades.empty()) Grades += ", ";
    // An unset FewestSolved marks a grade that no number of solved tasks gives. A run of 2 tasks
    // can score only 0, 50 or 100 %, so on the scale of ScaleExample the 4 from 75 % is listed as
    // "4 (from 75 %) never".
    if (Reach.FewestSolved)
      Grades += Reach.Grade + Say(L, " за ", " for ") + SolvedRange(Reach);
    else
      Grades += Reach.Grade + Say(L, " (от ", " (from ") + Number(Reach.FromPercent) +
                Say(L, " %) не бывает", " %) never");
  }
  // The text begins with a colon because CheckedSummary puts the file's name right before it. The
  // grades are added after Say, as they are already in the chosen language.
  return Say(L, ": оценка по числу решённых из " + Number(Tasks) + " заданий сеанса: ",
             ": grade by the tasks solved of the " + Number(Tasks) + " a run: ") +
         Grades;
}

}  // namespace

// This says "no faults" without checking anything, so it is meant for a set whose file has already
// passed the check. The result is one line, or two when the set has a grading scale, and each ends
// in a newline.
std::string CheckedSummary(TLanguage Language, std::string_view FileName, const TExerciseSet& Set) {
  // The set keeps its topic in Windows-1251, as the faults keep their text, so it has to be
  // converted before it joins the UTF-8 summary.
  const std::string Topic = Utf8FromWindows1251(Set.Topic);
  std::string Summary =
      std::string(FileName) +
      Say(Language,
          ": ошибок нет; " + Exercises(Language, static_cast<long long>(Set.Exercises.size())) + ", в сеансе " +
              Number(Set.TasksPerRun) + ", тема «" + Topic + "»",
          ": no faults; " + Exercises(Language, static_cast<long long>(Set.Exercises.size())) + ", " +
              Number(Set.TasksPerRun) + " per run, topic '" + Topic + "'") +
      "\n";
  // Scale is optional, and a file without one gets no second line. The name is written again
  // because ScaleSummary returns only what follows it.
  if (Set.Scale) Summary += std::string(FileName) + ScaleSummary(Language, *Set.Scale, Set.TasksPerRun) + "\n";
  return Summary;
}

}  // namespace drill::exercise_text
