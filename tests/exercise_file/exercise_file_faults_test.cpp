// SPDX-License-Identifier: MIT
// Every rule a teacher's file must meet, each broken by a small file, with the exact words the teacher reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset.h"
#include "exercise_file.h"
#include "exercise_file_text.h"
#include "exercise_files.h"

namespace {

using drill::TFileOrigin;
using drill::TLanguage;

// Four lines of a file: the keyword and three lines of program text. The expected line numbers
// below rest on that count, so a line added or removed here shifts them. It stands above Exercise
// because strings at namespace scope are built in the order they are written, and Exercise copies
// this one.
const std::string Program = "Программа:\nprogram p;\nBEGIN\nEND.\n";
// Six lines in all: two of its own and the four of Program. It says nothing of the tasks a run, so
// a file of it alone is at fault, having 1 exercise for the 2 tasks assumed. Cases about some
// other fault put One in front or give a count themselves.
const std::string Exercise = "Задание\nУсловие: Найдите x.\n" + Program;
// A run of one task, so that a file of one exercise is whole.
const std::string One = "Заданий в сеансе: 1\n";

// Takes the text of a file, not a path, and returns the lines a teacher would read, in the order
// the faults are reported. With the defaults it stands for a file the user named and a Russian
// reader. Tests pass TFileOrigin::Default where a file without exercises may be treated
// differently.
std::vector<std::string> Said(const std::string& File, TLanguage Language = TLanguage::Russian,
                              TFileOrigin Origin = TFileOrigin::Named) {
  const drill::TExerciseFile Read = drill::ReadExerciseFile(File, Origin);
  // Checks for every caller that faults and a set do not come together. EXPECT rather than ASSERT,
  // because ASSERT returns without a value and so cannot be used in a function that returns a
  // vector. The wording is still compared after a failure here.
  EXPECT_FALSE(Read.Set.has_value()) << "a faulty file gave a set";
  // "f.txt" is just the label the messages begin with, and no such file is opened. The same name
  // stands at the head of the expected lines, so the two must change together.
  return drill::exercise_text::FaultLines(Language, "f.txt", Read.Faults);
}

// Joins Times copies end to end with nothing between them, so a text meant as lines must bring its
// own "\n". It builds files that pass a limit by a known count, such as 21 program lines where 20
// are visible. Zero or a negative count gives an empty string.
std::string Repeated(const std::string& Text, int Times) {
  std::string Result;
  for (int I = 0; I < Times; ++I) Result += Text;
  return Result;
}

// The bytes of a UTF-8 text read as Windows-1251, each as its own character, and saved again as UTF-8.
std::string MisreadAsWindows1251(const std::string& Utf8) {
  std::string Misread;
  // The cast to an unsigned byte matters where char is signed: 0xD0 would otherwise reach
  // UnicodeOf as a negative value. One letter becomes two characters here: "а" is the bytes D0 B0
  // in UTF-8, which read as Windows-1251 are "Р" and "°", the very pair the Mixed message shows.
  for (const char Byte : Utf8) Misread += drill::Utf8Of(drill::UnicodeOf(static_cast<std::uint8_t>(Byte)));
  return Misread;
}

// A UTF-8 text as Notepad's "Unicode" saves it: UTF-16, little-endian, with a byte order mark.
std::string Utf16(const std::string& Utf8) {
  // The mark comes first, so an empty text still yields two bytes. The case of a mark and nothing
  // else writes those same two bytes out by hand.
  std::string Bytes = "\xFF\xFE";
  // Appends one 16-bit unit, low byte first, to match the FF FE mark. U must be below 0x10000,
  // since anything above its second byte would be lost in the cast to char. The caller splits
  // larger code points before they get here.
  const auto Unit = [&](char32_t U) { Bytes += {static_cast<char>(U & 0xFF), static_cast<char>(U >> 8)}; };
  for (std::size_t I = 0; I < Utf8.size();) {
    const auto Lead = static_cast<std::uint8_t>(Utf8[I]);
    // The first byte alone tells the length: below 0x80 one byte, below 0xE0 two, below 0xF0
    // three, otherwise four. A Russian letter starts with D0 or D1 and so takes two.
    const std::size_t Length = Lead < 0x80 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
    // Keeps the payload bits of the first byte. The mask is 0x1F for two bytes, 0x0F for three and
    // 0x07 for four. For "Ж", bytes D0 96, it leaves 0x10.
    char32_t C = Length == 1 ? Lead : Lead & (0x7F >> Length);
    // Every following byte adds its low six bits. "Ж" goes on from 0x10: shifted by six it is
    // 0x400, and with 0x16 from the byte 0x96 it becomes U+0416.
    for (std::size_t K = 1; K < Length; ++K) C = (C << 6) | (static_cast<std::uint8_t>(Utf8[I + K]) & 0x3F);
    I += Length;
    // Code points below 0x10000 fit one unit. The rest need a surrogate pair, which the case of an
    // emoji in UTF-16 depends on: the reader must put the two halves together to report one
    // character at one position.
    if (C < 0x10000) {
      Unit(C);
    } else {
      // The high half carries the top ten bits of what remains after 0x10000 is taken off, the low
      // half the bottom ten. For U+1F600 the remainder is 0xF600, which gives 0xD83D and then
      // 0xDE00. The high half must be written first.
      Unit(0xD800 + ((C - 0x10000) >> 10));
      Unit(0xDC00 + ((C - 0x10000) & 0x3FF));
    }
  }
  return Bytes;
}

// A file of one exercise with this as its program's second line, which is line 6 of the file.
std::string InProgram(const std::string& Line) {
  return One + "Задание\nУсловие: x\nПрограмма:\nprogram p;\n" + Line + "\n";
}

// Shared by the cases with zero bytes, with a PDF header and with control bytes. The refusal
// concerns the file as a whole, so it names no line, and it replaces whatever the separate lines
// would have been blamed for.
const std::string NotText =
    "f.txt: это не текстовый файл (а, например, документ PDF или Word, картинка, программа): сохраните задания в "
    "текстовом редакторе, таком как Блокнот, как обычный текст.";
// Shared by three ways a file gets mixed: raw bytes of both encodings side by side, UTF-8 read as
// Windows-1251 and saved again, and that same damage saved as UTF-16. All three must end in the
// same advice.
const std::string Mixed =
    "f.txt: в файле смешаны две кодировки, UTF-8 и Windows-1251 (русские буквы части текста выглядят как «Р°» или "
    "«С‚»): исправьте такие строки и сохраните файл заново в одной кодировке, UTF-8.";

// One row of the table below: a whole file as a string and the messages it must give. It is an
// aggregate, so the rows fill it by position and the order of the fields matters.
struct TBadFile {
  const char* Rule;
  std::string File;
  // The full list of Russian lines, not a sample: an additional fault found in the file fails the
  // case just as a missing one does. Several entries are in the order of report, so the scale with
  // four faults lists four lines.
  std::vector<std::string> Said;
  // Left empty, it means that the English wording is not compared for this row, not that no
  // English lines are expected. The default lets a row stop after the Russian lines.
  std::vector<std::string> English = {};  // where the English words are checked too
};

// Adds nothing to the gtest base. It exists so that the table can be bound to it by name and the
// test body can reach its row through GetParam.
class BadFile : public ::testing::TestWithParam<TBadFile> {};

// Runs once for each row. Said as a bare name is the helper that reads the file, while
// GetParam().Said is the expected list of the row. The helper also checks that no set came out, so
// a row tests the refusal and its wording together.
TEST_P(BadFile, IsRefusedWithItsOwnMessage) {
  EXPECT_EQ(Said(GetParam().File), GetParam().Said);
  if (!GetParam().English.empty()) {
    // The file is read afresh for the second language, so a row with English lines also shows that
    // the same faults are found in the same order on both readings.
    EXPECT_EQ(Said(GetParam().File, TLanguage::English), GetParam().English);
  }
}

// The Russian list of characters that count as something to hide, kept apart from its row for
// length; the English row spells out its own. The program in that row is built to miss the list:
// braces, Cyrillic letters, the apostrophe and the capitals W, O, R, S and T are all absent from
// it.
const std::string Hideable =
    "строчная латинская буква, цифра, заглавная A, B, D, E, G, I или N, или знак из ! \" # $ % & ( ) * + , - . / : ; "
    "< = > ? @";

INSTANTIATE_TEST_SUITE_P(
    EveryRule, BadFile,
    ::testing::Values(
        TBadFile{"a program line wider than the grid's view",
                 One + "Задание\nУсловие: x\nПрограмма:\nprogram p;\n" + std::string(41, 'x') + "\n",
                 {"f.txt, строка 6 (задание 1, строка 2 программы «xxxxxxxxxxxxxxxxxxxxxxxx...»): строка программы не видна целиком: в ней 41 символ, а в таблице видно 40 "
                  "клеток: сократите её или перенесите часть на следующую строку."},
                 {"f.txt, line 6 (exercise 1, program line 2 'xxxxxxxxxxxxxxxxxxxxxxxx...'): the program line cannot be seen whole: it has 41 characters, and the grid shows 40 cells: "
                  "shorten it or move a part to the next line."}},
        TBadFile{"more program lines than the grid's view has rows",
                 One + "Задание\nУсловие: x\nПрограмма:\n" + Repeated("x:=1;\n", 21),
                 {"f.txt, строка 25 (задание 1, строка 21 программы «x:=1;»): программа не видна целиком: в таблице видно 20 строк: сократите её."},
                 {"f.txt, line 25 (exercise 1, program line 21 'x:=1;'): the program cannot be seen whole: the grid shows 20 lines: shorten it."}},
        TBadFile{"an exercise without a program", One + "Задание\nУсловие: x\n",
                 {"f.txt, строка 2: у задания нет программы: добавьте строку «Программа:» и под ней текст программы."}},
        TBadFile{"an exercise without a statement", One + "Задание\nУсловие:\n" + Program,
                 {"f.txt, строка 2: у задания нет условия: добавьте после «Задание» строку «Условие: …»."}},
        TBadFile{"a statement line wider than the window", One + "Задание\nУсловие: " + Repeated("Ж", 50) + "\n" + Program,
                 {"f.txt, строка 3: строка условия не помещается в окне: она длиннее примерно на 21 букву: "
                  "сократите её или перенесите часть в следующую строку «Условие:»."},
                 {"f.txt, line 3: the statement line does not fit the window: it is about 21 letters too long: shorten it or "
                  "move a part to the next line 'Условие:'."}},
        TBadFile{"more than three statement lines", One + "Задание\n" + Repeated("Условие: x\n", 4) + Program,
                 {"f.txt, строка 6: у задания больше 3 строк условия: оставьте не больше трёх."}},
        TBadFile{"a character outside Windows-1251", One + "Задание\nУсловие: Найдите 😀\n" + Program,
                 {"f.txt, строка 3, позиция 18: символ «😀» (U+1F600) тренажёр показать не может: замените его "
                  "русской или латинской буквой, цифрой или знаком."}},
        TBadFile{"a Chinese character in a program", One + "Задание\nУсловие: x\nПрограмма:\nprogram 中;\n",
                 {"f.txt, строка 5, позиция 9 (задание 1, строка 1 программы «program ?;»): символ «中» (U+4E2D) тренажёр показать не может: замените его "
                  "русской или латинской буквой, цифрой или знаком."}},
        TBadFile{"a tab", One + "Задание\nУсловие: x\nПрограмма:\nprogram p;\n\tx:=1;\n",
                 {"f.txt, строка 6, позиция 1 (задание 1, строка 2 программы «x:=1;»): знак табуляции: замените его пробелами (в программе — столькими, "
                  "сколько нужно для отступа)."}},
        TBadFile{"a control character", One + "Задание\nУсловие: x\a\n" + Program,
                 {"f.txt, строка 3, позиция 11: управляющий символ U+0007: удалите его."}},
        TBadFile{"a program with nothing to hide in any line",
                 One + "Задание\nУсловие: x\nПрограмма:\n{ ввод }\n\n  'ДА' WORST\n",
                 {"f.txt, строка 4: в программе нечего скрыть: хотя бы в одной её строке нужна " + Hideable +
                  " (строки без них показываются как есть)."},
                 {"f.txt, line 4: the program has nothing to hide: at least one of its lines needs "
                  "a lower-case Latin letter, a digit, a capital A, B, D, E, G, I or N, or one of ! \" # $ % & ( ) * + , - . / : ; < = > ? @ (lines without one are shown as they are)."}},
        TBadFile{"the blank mark in a program", One + "Задание\nУсловие: x\nПрограмма:\nprogram p;\np^:=1;\n",
                 {"f.txt, строка 6, позиция 2 (задание 1, строка 2 программы «p^:=1;»): знак ^ в программе: ученик увидел бы на его месте «_», как на месте "
                  "скрытого символа: замените его."},
                 {"f.txt, line 6, column 2 (exercise 1, program line 2 'p^:=1;'): a ^ in the program: the pupil would see a '_' in its place, as where a "
                  "character is hidden: replace it."}},
        TBadFile{"fewer exercises than the two tasks a run has unless it says otherwise", Exercise,
                 {"f.txt: в файле 1 задание, а в сеансе их 2, если не сказано иначе: добавьте задания или напишите "
                  "строку «Заданий в сеансе: 1»."}},
        TBadFile{"fewer exercises than the tasks a run it asks for", "Заданий в сеансе: 3\n" + Exercise + Exercise,
                 {"f.txt, строка 1: в файле 2 задания, а в сеансе их 3: добавьте задания или уменьшите число в этой "
                  "строке."}},
        TBadFile{"no task a run", "Заданий в сеансе: 0\n" + Exercise,
                 {"f.txt, строка 1: заданий в сеансе 0, а можно от 1 до 50: исправьте число."}},
        TBadFile{"more tasks a run than the limit", "Заданий в сеансе: 51\n" + Exercise,
                 {"f.txt, строка 1: заданий в сеансе 51, а можно от 1 до 50: исправьте число."}},
        TBadFile{"tasks a run in words", "Заданий в сеансе: три\n" + Exercise,
                 {"f.txt, строка 1: после «Заданий в сеансе:» нужно целое число от 1 до 50."}},
        TBadFile{"more exercises than the limit", Repeated(Exercise, 51),
                 {"f.txt, строка 301: заданий больше 50: разделите их на несколько файлов."}},
        TBadFile{"an empty file", "", {"f.txt: файл пуст: запишите в него задания."}},
        TBadFile{"a byte order mark and nothing else", "\xEF\xBB\xBF", {"f.txt: файл пуст: запишите в него задания."}},
        TBadFile{"a program's zero bytes", std::string("\x7F" "ELF\x01\x00\x00", 7), {NotText}},
        TBadFile{"an uncompressed PDF", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n", {NotText},
                 {"f.txt: this is not a text file (but a PDF or Word document, a picture, a program or the like): save the "
                  "exercises from a text editor such as Notepad as plain text."}},
        TBadFile{"control bytes no text has", "Задание\x01\x02\x03\x04\x05\x06\nУсловие: x\n", {NotText}},
        TBadFile{"Windows-1251 with UTF-8 inside",
                 drill::Windows1251FromUtf8("Заданий в сеансе: 1\nЗадание\n") + "Условие: Найдите x.\n" +
                     drill::Windows1251FromUtf8(Program),
                 {Mixed},
                 {"f.txt: the file mixes two encodings, UTF-8 and Windows-1251 (Russian letters of a part of it look like "
                  "'Р°' or 'С‚'): correct those lines and save the file again in one encoding, UTF-8."}},
        TBadFile{"UTF-8 once read as Windows-1251 and saved again", MisreadAsWindows1251(One + Exercise), {Mixed}},
        TBadFile{"UTF-16 once read as Windows-1251", Utf16(MisreadAsWindows1251(One + Exercise)), {Mixed}},
        TBadFile{"KOI8-R", "\xFA\xC1\xC4\xC1\xCE\xC9\xC5\n\xF5\xD3\xCC\xCF\xD7\xC9\xC5: \xEE\xC1\xCA\xC4\xC9\xD4\xC5 x.\n"
                         "\xF0\xD2\xCF\xC7\xD2\xC1\xCD\xCD\xC1:\nprogram p;\n",
                 {"f.txt: русские буквы файла записаны в кодировке KOI8-R: сохраните его заново в кодировке UTF-8 или "
                  "Windows-1251 (в Блокноте — «ANSI»)."},
                 {"f.txt: the file's Russian letters are in the KOI8-R encoding: save it again as UTF-8 or Windows-1251 "
                  "(Notepad's 'ANSI')."}},
        TBadFile{"CP866", "\x87\xA0\xA4\xA0\xAD\xA8\xA5\n\x93\xE1\xAB\xAE\xA2\xA8\xA5: \x8D\xA0\xA9\xA4\xA8\xE2\xA5 x.\n"
                        "\x8F\xE0\xAE\xA3\xE0\xA0\xAC\xAC\xA0:\nprogram p;\n",
                 {"f.txt: русские буквы файла записаны в кодировке DOS (CP866): сохраните его заново в кодировке UTF-8 "
                  "или Windows-1251 (в Блокноте — «ANSI»)."},
                 {"f.txt: the file's Russian letters are in the DOS encoding (CP866): save it again as UTF-8 or "
                  "Windows-1251 (Notepad's 'ANSI')."}},
        TBadFile{"lines the drill mostly cannot read, said once",
                 "My exercises\nfor the loops\nand the arrays\nby the teacher\nof the 8th form\n" + One + Exercise,
                 {"f.txt: тренажёр не понимает 5 строк из 9 вне программ: если в редакторе они выглядят правильно, "
                  "файл, скорее всего, в другой кодировке — сохраните его заново в кодировке UTF-8; иначе проверьте, "
                  "что это файл заданий."},
                 {"f.txt: the drill does not understand 5 of the 9 lines outside programs: if they look right in an editor, "
                  "the file is most likely in another encoding, so save it again as UTF-8; if not, check that this is a "
                  "file of exercises."}},
        TBadFile{"a byte with no letter in Windows-1251",
                 drill::Windows1251FromUtf8(One + "Задание\nУсловие: Найдите") + "\x98x\n" +
                     drill::Windows1251FromUtf8(Program),
                 {"f.txt, строка 3, позиция 17: байт 0x98 не буква и не знак в кодировке Windows-1251: удалите его; "
                  "если таких много, сохраните файл заново в кодировке UTF-8."},
                 {"f.txt, line 3, column 17: the byte 0x98 stands for no letter or sign in Windows-1251: delete it; if there "
                  "are many, save the file again as UTF-8."}},
        TBadFile{"an emoji in UTF-16", Utf16(One + "Задание\nУсловие: Найдите 😀\n" + Program),
                 {"f.txt, строка 3, позиция 18: символ «😀» (U+1F600) тренажёр показать не может: замените его "
                  "русской или латинской буквой, цифрой или знаком."}},
        TBadFile{"a byte order mark of UTF-16 and nothing else", "\xFF\xFE",
                 {"f.txt: файл пуст: запишите в него задания."}},
        TBadFile{"a curly apostrophe in a program", InProgram("writeln(’x’);"),
                 {"f.txt, строка 6 (задание 1, строка 2 программы «writeln(’x’);»): кавычки ’ (позиция 9), ’ "
                  "(позиция 11) в программе: строки Паскаля пишутся в прямых апострофах, наберите '."},
                 {"f.txt, line 6 (exercise 1, program line 2 'writeln(’x’);'): the quotation marks ’ (column 9), ’ "
                  "(column 11) in a program: Pascal's strings are written between straight apostrophes, type '."}},
        TBadFile{"a curly double quote in a program", InProgram("writeln(“x”);"),
                 {"f.txt, строка 6 (задание 1, строка 2 программы «writeln(“x”);»): кавычки “ (позиция 9), ” "
                  "(позиция 11) в программе: строки Паскаля пишутся в прямых апострофах, наберите '."}},
        TBadFile{"guillemets as quotes in a program", InProgram("writeln(«да»);"),
                 {"f.txt, строка 6 (задание 1, строка 2 программы «writeln(«да»);»): кавычки « (позиция 9), » "
                  "(позиция 12) в программе: строки Паскаля пишутся в прямых апострофах, наберите '."}},
        TBadFile{"a no-break space in a program", InProgram("x:=\u00A01;"),
                 {"f.txt, строка 6, позиция 4 (задание 1, строка 2 программы «x:=\u00A01;»): неразрывный пробел в программе: наберите обычный пробел."},
                 {"f.txt, line 6, column 4 (exercise 1, program line 2 'x:=\u00A01;'): a no-break space in a program: type an ordinary space."}},
        TBadFile{"an en dash in a program", InProgram("x:=a–1;"),
                 {"f.txt, строка 6, позиция 5 (задание 1, строка 2 программы «x:=a–1;»): тире – в программе: наберите минус -."},
                 {"f.txt, line 6, column 5 (exercise 1, program line 2 'x:=a–1;'): the dash – in a program: type a minus, -."}},
        TBadFile{"an em dash in a program", InProgram("x:=—1;"),
                 {"f.txt, строка 6, позиция 4 (задание 1, строка 2 программы «x:=—1;»): тире — в программе: наберите минус -."}},
        TBadFile{"every typographic character of a line, and its tab, in one check",
                 InProgram("\tw(“С:”,\u00A0s–1,\u00A0«a»—b);"),
                 {"f.txt, строка 6, позиция 1 (задание 1, строка 2 программы «w(“С:”,\u00A0s–1,\u00A0«a»—b);»): знак "
                  "табуляции: замените его пробелами (в программе — столькими, сколько нужно для отступа).",
                  "f.txt, строка 6 (задание 1, строка 2 программы «w(“С:”,\u00A0s–1,\u00A0«a»—b);»): кавычки “ "
                  "(позиция 4), ” (позиция 7), « (позиция 15), » (позиция 17) в программе: строки Паскаля пишутся в "
                  "прямых апострофах, наберите '.",
                  "f.txt, строка 6 (задание 1, строка 2 программы «w(“С:”,\u00A0s–1,\u00A0«a»—b);»): неразрывные "
                  "пробелы в позициях 9, 14 в программе: наберите обычные пробелы.",
                  "f.txt, строка 6 (задание 1, строка 2 программы «w(“С:”,\u00A0s–1,\u00A0«a»—b);»): тире – (позиция "
                  "11), — (позиция 18) в программе: наберите минусы -."},
                 {"f.txt, line 6, column 1 (exercise 1, program line 2 'w(“С:”,\u00A0s–1,\u00A0«a»—b);'): a tab: "
                  "replace it with spaces (in a program, as many as the indent needs).",
                  "f.txt, line 6 (exercise 1, program line 2 'w(“С:”,\u00A0s–1,\u00A0«a»—b);'): the quotation marks “ "
                  "(column 4), ” (column 7), « (column 15), » (column 17) in a program: Pascal's strings are written "
                  "between straight apostrophes, type '.",
                  "f.txt, line 6 (exercise 1, program line 2 'w(“С:”,\u00A0s–1,\u00A0«a»—b);'): no-break spaces at "
                  "columns 9, 14 in a program: type ordinary spaces.",
                  "f.txt, line 6 (exercise 1, program line 2 'w(“С:”,\u00A0s–1,\u00A0«a»—b);'): the dashes – (column "
                  "11), — (column 18) in a program: type minuses, -."}},
        TBadFile{"a fault in the third exercise's program", One + Exercise + Exercise +
                     "Задание\nУсловие: x\nПрограмма:\nprogram p;\nx:=a—1;\n",
                 {"f.txt, строка 18, позиция 5 (задание 3, строка 2 программы «x:=a—1;»): тире — в программе: "
                  "наберите минус -."}},
        TBadFile{"more quotes in a line than a fault names", InProgram("w(" + Repeated("“", 14) + ");"),
                 {"f.txt, строка 6 (задание 1, строка 2 программы «w(" + Repeated("“", 14) + ");»): кавычки “ "
                  "(позиция 3), “ (позиция 4), “ (позиция 5), “ (позиция 6), “ (позиция 7), “ (позиция 8), “ (позиция "
                  "9), “ (позиция 10), “ (позиция 11), “ (позиция 12), “ (позиция 13), “ (позиция 14) и ещё 2 в "
                  "программе: строки Паскаля пишутся в прямых апострофах, наберите '."}},
        TBadFile{"UTF-16 cut in half", "\xFF\xFE\x20", {"f.txt: файл в кодировке UTF-16 обрывается посреди символа: "
                                                        "сохраните его заново."}},
        TBadFile{"marked as UTF-8 but not UTF-8", "\xEF\xBB\xBF\xC7\xE0\xE4\xE0\xED\xE8\xE5\n",
                 {"f.txt: файл помечен как UTF-8, но в нём есть байты не из UTF-8: сохраните его заново в кодировке "
                  "UTF-8."}},
        TBadFile{"only comments", "# задания будут позже\n\n",
                 {"f.txt: в файле нет ни одного задания: каждое задание начинается строкой «Задание»."}},
        TBadFile{"a line like a keyword, quoted, with the keyword it resembles", "Задача 1\n" + One + Exercise,
                 {"f.txt, строка 1: непонятная строка «Задача 1»: может быть, имелось в виду «Задание»? Комментарий "
                  "начинается с #."},
                 {"f.txt, line 1: a line the drill does not understand, 'Задача 1': was 'Задание' meant? A comment begins "
                  "with #."}},
        TBadFile{"a keyword misspelt", One + "Задание\nУслвие: x\nУсловие: y\n" + Program,
                 {"f.txt, строка 3: непонятная строка «Услвие: x»: может быть, имелось в виду «Условие:»? "
                  "Комментарий начинается с #."}},
        TBadFile{"a line like no keyword, its long start quoted", "Привет всем, это мои задания на циклы\n" + One + Exercise,
                 {"f.txt, строка 1: непонятная строка «Привет всем, это мои зад...»: вне программы строка "
                  "начинается с одного из слов «Задание», «Тема:», «Заданий в сеансе:», «Оценки:», «Условие:», "
                  "«Программа:», «Спрашивать имя:», «Итоги:», а комментарий — с #."},
                 {"f.txt, line 1: a line the drill does not understand, 'Привет всем, это мои зад...': outside a program a "
                  "line begins with one of 'Задание', 'Тема:', 'Заданий в сеансе:', 'Оценки:', 'Условие:', "
                  "'Программа:', 'Спрашивать имя:', 'Итоги:', and a comment with #."}},
        TBadFile{"a keyword without its colon", "Заданий в сеансе: 1\nЗадание\nУсловие Найдите x.\n" + Program,
                 {"f.txt, строка 2: у задания нет условия: добавьте после «Задание» строку «Условие: …».",
                  "f.txt, строка 3: после «Условие» нужно двоеточие: «Условие: …»."}},
        TBadFile{"a keyword whose colon is further on", One + "Задание\nУсловие: x\nУсловие Найдите: x\n" + Program,
                 {"f.txt, строка 4: после «Условие» нужно двоеточие: «Условие: …»."},
                 {"f.txt, line 4: 'Условие' needs a colon right after it: 'Условие: …'."}},
        TBadFile{"a keyword followed by another sign", "Тема - циклы\n" + One + Exercise,
                 {"f.txt, строка 1: после «Тема» нужно двоеточие: «Тема: …»."}},
        TBadFile{"a program without its keyword, said once",
                 One + "Задание\nУсловие: x\nprogram p;\nBEGIN\nwriteln(1)\nEND.\n",
                 {"f.txt, строка 4 (задание 1, строка 1 программы «program p;»): над текстом программы нет строки «Программа:»: напишите её перед первой строкой "
                  "программы."},
                 {"f.txt, line 4 (exercise 1, program line 1 'program p;'): the program has no line 'Программа:' above it: write one before the program's first "
                  "line."}},
        TBadFile{"tasks a run of twenty digits", "Заданий в сеансе: 99999999999999999999\n" + Exercise,
                 {"f.txt, строка 1: после «Заданий в сеансе:» нужно целое число от 1 до 50."}},
        TBadFile{"a statement before any exercise", "Заданий в сеансе: 1\nУсловие: x\n" + Exercise,
                 {"f.txt, строка 2: условие вне задания: напишите перед ним строку «Задание»."}},
        TBadFile{"a program before any exercise", "Заданий в сеансе: 1\n" + Program + Exercise,
                 {"f.txt, строка 2: программа вне задания: начните задание строкой «Задание» и условием."}},
        TBadFile{"a statement after the program", "Заданий в сеансе: 1\n" + Exercise + "Условие: y\n",
                 {"f.txt, строка 8: условие после программы: строки «Условие:» пишутся перед «Программа:»; новое "
                  "задание начинается строкой «Задание»."}},
        TBadFile{"two programs in one exercise", "Заданий в сеансе: 1\n" + Exercise + Program,
                 {"f.txt, строка 8: вторая программа в одном задании: начните новое задание строкой «Задание»."}},
        TBadFile{"text after the program's keyword",
                 "Заданий в сеансе: 1\nЗадание\nУсловие: x\nПрограмма: program p;\nBEGIN\n",
                 {"f.txt, строка 4: после «Программа:» на той же строке ничего не пишется: перенесите текст на "
                  "следующую строку."}},
        TBadFile{"two topics", "Тема: А\nТема: Б\nЗаданий в сеансе: 1\n" + Exercise,
                 {"f.txt, строка 2: тема уже указана выше: оставьте одну строку «Тема:»."}},
        TBadFile{"an empty topic", "Тема:\nЗаданий в сеансе: 1\n" + Exercise,
                 {"f.txt, строка 1: тема пуста: напишите её после «Тема:» или удалите эту строку."}},
        TBadFile{"a topic too long for the caption", "Тема: " + std::string(81, 'x') + "\nЗаданий в сеансе: 1\n" + Exercise,
                 {"f.txt, строка 1: тема слишком длинная (81 символ, можно не больше 80): сократите её."}},
        TBadFile{"two grading scales", "Оценки: 5 от 90, иначе 2\nОценки: 5 от 80, иначе 2\n" + One + Exercise,
                 {"f.txt, строка 2: шкала оценок уже указана выше: оставьте одну строку «Оценки:»."}},
        TBadFile{"a grading scale left empty", "Оценки:\n" + One + Exercise,
                 {"f.txt, строка 1: после «Оценки:» нужна шкала, например «Оценки: 5 от 90, 4 от 75, 3 от 50, иначе "
                  "2», или удалите эту строку."}},
        TBadFile{"a grading scale without its colon", "Оценки 5 от 90, иначе 2\n" + One + Exercise,
                 {"f.txt, строка 1: после «Оценки» нужно двоеточие: «Оценки: …»."}},
        TBadFile{"a grading scale with every fault at once", One + Exercise + "оценки: 5 от 110, 4 с 75, 3 от 80, 3 от 90, иначе",
                 {"f.txt, строка 8: порог 110 % вне шкалы от 0 до 100 %: исправьте его.",
                  "f.txt, строка 8: непонятное слово «с» в шкале оценок: она пишется так: «5 от 90, 4 от 75, 3 от 50, "
                  "иначе 2» — оценка числом, «от» и процент, а в конце «иначе» и самая низкая оценка.",
                  "f.txt, строка 8: порог 90 % не ниже порога 80 % перед ним: пороги пишутся от большего к меньшему, "
                  "как в «5 от 90, 4 от 75».",
                  "f.txt, строка 8: неполная часть шкалы оценок «иначе»: пишется оценка, «от» и процент («4 от 75»), "
                  "а в конце — «иначе» и оценка («иначе 2»)."},
                 {"f.txt, line 8: the threshold 110 % lies outside 0 to 100 %: correct it.",
                  "f.txt, line 8: the word 'с' of the grading scale is not understood: the scale is written as '5 от "
                  "90, 4 от 75, 3 от 50, иначе 2': a grade in digits, 'от' (from) and a percentage, and at the end "
                  "'иначе' (otherwise) with the lowest grade.",
                  "f.txt, line 8: the threshold 90 % is not below the 80 % before it: thresholds go from the highest "
                  "down, as in '5 от 90, 4 от 75'.",
                  "f.txt, line 8: the part 'иначе' of the grading scale is incomplete: write a grade, 'от' and a "
                  "percentage ('4 от 75'), and at the end 'иначе' and a grade ('иначе 2')."}},
        TBadFile{"a grading scale with nothing below its thresholds", "Оценки: 5 от 90, 4 от 75\n" + One + Exercise,
                 {"f.txt, строка 1: в шкале оценок нет оценки ниже всех порогов: допишите в конце «иначе» и оценку, "
                  "например «, иначе 2»."}},
        TBadFile{"a grading scale going on after its last grade", "Оценки: 5 от 90, иначе 2, 1 от 10\n" + One + Exercise,
                 {"f.txt, строка 1: «1 от 10» после «иначе»: «иначе» с самой низкой оценкой пишется в шкале "
                  "последним."},
                 {"f.txt, line 1: '1 от 10' after 'иначе': 'иначе' with the lowest grade comes last in the scale."}},
        TBadFile{"the tasks a run twice", "Заданий в сеансе: 1\nЗаданий в сеансе: 1\n" + Exercise,
                 {"f.txt, строка 2: число заданий в сеансе уже указано выше: оставьте одну строку «Заданий в "
                  "сеансе:»."}}),
    [](const ::testing::TestParamInfo<TBadFile>& Info) { return "Rule" + std::to_string(Info.index); });

// These faults are made by hand, since finding them would take a real file system. What is tested
// is the wording alone: with no line given, the message runs straight from the file's name to the
// fault.
TEST(FileFaults, TheFileAsAWholeIsNamedWithoutALine) {
  using drill::TFault;
  const std::vector<drill::TFileFault> Faults = {{TFault::NotFound},      {TFault::NoPermission},
                                                 {TFault::IsFolder},      {TFault::NotRegularFile},
                                                 {TFault::TooLarge, 0, 0, 300000}};
  EXPECT_EQ(drill::exercise_text::FaultLines(TLanguage::Russian, "/home/учитель/задания.txt", Faults),
            (std::vector<std::string>{
                "/home/учитель/задания.txt: файл не найден: проверьте его имя и папку.",
                "/home/учитель/задания.txt: нет права читать этот файл: попросите администратора открыть его для "
                "чтения.",
                "/home/учитель/задания.txt: это папка, а не файл: укажите файл заданий в ней.",
                "/home/учитель/задания.txt: это не обычный файл: укажите текстовый файл с заданиями.",
                "/home/учитель/задания.txt: файл слишком большой (293 КБ, можно не больше 128 КБ): разделите "
                "задания на несколько файлов.",
            }));
}

// A window shows the faults under the file's name, given once: the lines carry only where in the file, a fault of
// the file as a whole nothing, and the count of the rest stays.
TEST(FileFaults, UnderTheFilesNameCarryOnlyTheirPlace) {
  using drill::TFault;
  // A path with a drive colon, backslashes, Cyrillic letters and a space, all of which must come
  // through unchanged. Its own colon is also why the checks compare the whole name and do not cut
  // at the first colon.
  const std::string Name = "C:\\Учитель\\урок 1.txt";
  // Fixes the name for all checks in this test, so they differ in language and faults alone.
  const auto Under = [&](TLanguage Language, const std::vector<drill::TFileFault>& Faults) {
    return drill::exercise_text::FaultReportUnderName(Language, Name, Faults);
  };
  const drill::TExerciseFile Read =
      drill::ReadExerciseFile(One + "Задание\nУсловие: x\nПрограмма:\nprogram p;\n\tx:=1;\n", TFileOrigin::Named);
  // The name stands once, with a colon, on a line of its own, and the fault begins directly with
  // its place. The quoted program line appears without its leading tab, though the position still
  // counts from the start of the line in the file.
  EXPECT_EQ(Under(TLanguage::Russian, Read.Faults),
            Name + ":\nстрока 6, позиция 1 (задание 1, строка 2 программы «x:=1;»): знак табуляции: замените его пробелами (в программе — столькими, сколько "
                   "нужно для отступа).\n");
  // Worded from the same Read.Faults as the Russian check: a fault holds no words, so the language
  // is chosen when the report is made.
  EXPECT_EQ(Under(TLanguage::English, Read.Faults),
            Name + ":\nline 6, column 1 (exercise 1, program line 2 'x:=1;'): a tab: replace it with spaces (in a program, as many as the indent needs).\n");
  // A fault of the whole file has no place to show, so its line starts with the message itself,
  // without a separator left over from the missing name.
  EXPECT_EQ(Under(TLanguage::Russian, {{TFault::NotFound}}),
            Name + ":\nфайл не найден: проверьте его имя и папку.\n");
  // 23 faults are three more than the 20 that are listed, so the report must end with a count of
  // 3. They are identical, which is enough because the checks below look at the name and the
  // count, not at the single lines.
  const std::string Many = Under(TLanguage::Russian, std::vector<drill::TFileFault>(23, {TFault::UnknownLine, 4}));
  EXPECT_EQ(Many.find(Name), 0u);
  // Searching from position 1 skips the heading found just above, so any hit would be a second
  // mention of the name, for instance in front of a fault.
  EXPECT_EQ(Many.find(Name, 1), std::string::npos);
  // The line breaks on both sides are part of the search: the count must stand on its own line and
  // end the same way as the lines before it.
  EXPECT_NE(Many.find("\n…и ещё 3 ошибки.\n"), std::string::npos);
}

TEST(FileFaults, AFileOverTheLimitIsRefusedWithoutBeingRead) {
  // One byte over the limit, the smallest size that must be refused. The content is a single long
  // line that no keyword begins, so it would draw a message of its own if the lines were examined.
  const std::string Large(drill::MaxExerciseFileBytes + 1, 'x');
  // The list has one entry, so the size check ends the matter. The size is rounded up to whole
  // kilobytes: one byte over 128 KB is shown as 129, where rounding to the nearest would print 128
  // KB as too large for a limit of 128 KB.
  EXPECT_EQ(Said(Large), (std::vector<std::string>{"f.txt: файл слишком большой (129 КБ, можно не больше "
                                                   "128 КБ): разделите задания на несколько файлов."}));
  EXPECT_EQ(Said(Large, TLanguage::English),
            (std::vector<std::string>{"f.txt: the file is too large (129 KB, at most 128 KB): split the exercises into "
                                      "several files."}));
}

TEST(FileFaults, AllAreReportedInTheOrderOfTheirLinesTwentyAtMost) {
  // No exercise has begun, so all 26 lines are statements out of place, one fault each. The
  // missing exercise adds one more for the whole file, which makes 27.
  std::string File = Repeated("Условие: x\n", 26);
  const std::vector<std::string> Lines = Said(File);
  // 20 faults and one line with the count of the rest. ASSERT, because the checks below index up
  // to Lines[20] and must not run on a shorter list.
  ASSERT_EQ(Lines.size(), 21u);
  for (int I = 0; I < 20; ++I)
    EXPECT_EQ(Lines[I].substr(0, Lines[I].find(':')), "f.txt, строка " + std::to_string(1 + I));
  // 27 faults less the 20 shown leave 7. The fault of the whole file is among those counted, not
  // among those shown.
  EXPECT_EQ(Lines[20], "…и ещё 7 ошибок.");

  // Brings the file to 40 lines and so to 41 faults, of which 21 are left over. That number is
  // chosen for its grammar: 21 takes the singular "ошибка", where 7 took "ошибок".
  File += Repeated("Условие: x\n", 14);
  EXPECT_EQ(Said(File).back(), "…и ещё 21 ошибка.");
}

TEST(FileFaults, AreInEnglishForAnEnglishUser) {
  // The widest line the grid shows is 40 characters, and the message must give the real length,
  // 45, even though the quote of the line is cut short.
  EXPECT_EQ(Said(One + "Задание\nУсловие: x\nПрограмма:\nprogram p;\n" + std::string(45, 'x') + "\n", TLanguage::English),
            (std::vector<std::string>{"f.txt, line 6 (exercise 1, program line 2 'xxxxxxxxxxxxxxxxxxxxxxxx...'): the "
                                      "program line cannot be seen whole: it has 45 characters, and the grid shows 40 "
                                      "cells: shorten it or move a part to the next line."}));
  // Exercise comes without One, so the assumed 2 tasks a run apply and one exercise is too few.
  // The line to add is quoted in Russian in the English message as well, because the keywords of a
  // file are Russian whatever the user's language.
  EXPECT_EQ(Said(Exercise, TLanguage::English),
            (std::vector<std::string>{"f.txt: the file holds 1 exercise for 2 tasks a run unless it says otherwise: "
                                      "add exercises or write a line 'Заданий в сеансе: 1'."}));
}

// For a file in the default place, having nothing in it is a normal state: neither a set nor a
// fault comes back, and a caller must be ready for both to be missing. The same kind of content in
// a file the user named is a fault, as the rows for an empty file and for comments alone show.
TEST(FileFaults, ADefaultFileOfCommentsAloneStandsForNoSet) {
  // Three ways of holding nothing: no bytes, a byte order mark alone, and a comment followed by
  // blank lines. The last has Windows line ends and a line of two spaces, so "\r" and spaces must
  // not be taken for content.
  for (const std::string& File : {std::string(), std::string("\xEF\xBB\xBF"), std::string("# Пусто.\r\n\r\n  \r\n")}) {
    const drill::TExerciseFile Read = drill::ReadExerciseFile(File, TFileOrigin::Default);
    EXPECT_TRUE(Read.Faults.empty()) << File;
    EXPECT_FALSE(Read.Set.has_value()) << File;
  }
  // One line that is neither blank nor a comment is enough to end this leniency. A topic shows
  // that the file is meant to be used, so the missing exercise is reported just as for a named
  // file.
  EXPECT_EQ(Said("Тема: Ветвления\n", TLanguage::Russian, TFileOrigin::Default),
            (std::vector<std::string>{"f.txt: в файле нет ни одного задания: каждое задание начинается строкой "
                                      "«Задание»."}));
}

// Russian has three forms after a number. Those ending in 1 take the first and in 2 to 4 the
// second, but 11 to 14 take the third, so the last two digits decide: 21 gives "символ", while 11,
// 14 and 114 give "символов".
TEST(FileFaults, CountsAreSaidInTheRightRussianForm) {
  const struct {
    long long Count;
    const char* Said;
  } Cases[] = {{1, "1 символ"},    {2, "2 символа"},   {5, "5 символов"},  {11, "11 символов"},
               {14, "14 символов"}, {21, "21 символ"}, {114, "114 символов"}};
  // The fault is built directly with its count, so the forms can be tried with numbers no file
  // would produce: a topic of 1 or 5 characters is well within the 80 allowed.
  for (const auto& Case : Cases)
    EXPECT_EQ(drill::exercise_text::FaultLines(TLanguage::Russian, "f.txt",
                                               {{drill::TFault::TopicTooLong, 1, 0, Case.Count}}),
              std::vector<std::string>{"f.txt, строка 1: тема слишком длинная (" + std::string(Case.Said) +
                                       ", можно не больше 80): сократите её."});
}

TEST(FileFaults, TwentyFaultsAreAllShownAndTheTwentyFirstIsCounted) {
  // 19 misplaced statements and the fault of having no exercise make exactly 20, the most that is
  // listed. No line with a count may follow.
  const std::vector<std::string> Twenty = Said(Repeated("Условие: x\n", 19));
  ASSERT_EQ(Twenty.size(), 20u);
  // Also fixes the order: the fault of the whole file has no line number, yet it comes after those
  // that have one.
  EXPECT_EQ(Twenty.back(), "f.txt: в файле нет ни одного задания: каждое задание начинается строкой «Задание».");
  // One statement more makes 21 faults. The list is again 20 faults long, and the fault about
  // missing exercises, last in order, gives way to the count.
  const std::vector<std::string> TwentyOne = Said(Repeated("Условие: x\n", 20));
  ASSERT_EQ(TwentyOne.size(), 21u);
  // The list is not stretched to fit a single fault in place of its count, although both would
  // take one line.
  EXPECT_EQ(TwentyOne.back(), "…и ещё 1 ошибка.");
}

TEST(FileFaults, AFileThatCannotBeOpenedIsNotSaidToHoldFaults) {
  using drill::TFault;
  namespace text = drill::exercise_text;
  // The five faults that mean the content was never obtained. ReadFailed belongs here too: the
  // file may have been opened, but nothing can be said of what is in it.
  for (const TFault Fault : {TFault::NotFound, TFault::NoPermission, TFault::IsFolder, TFault::NotRegularFile,
                             TFault::ReadFailed}) {
    EXPECT_EQ(text::RefusalHeading(TLanguage::Russian, {{Fault}}), "Файл заданий тренажёр открыть не может.");
    EXPECT_EQ(text::RefusalHeading(TLanguage::English, {{Fault}}), "The drill cannot open the exercise file.");
  }
  // TooLarge also names no line, yet it gets the other heading. The choice follows the kind of
  // fault, not the missing line: the file was found, and its owner can mend it by splitting it.
  EXPECT_EQ(text::RefusalHeading(TLanguage::Russian, {{TFault::TooLarge, 0, 0, 200000}}),
            "Задания из этого файла тренажёр не может дать: в файле есть ошибки.");
}

TEST(FileFaults, TheSummaryOfAGoodFileReadsNaturallyInBothLanguages) {
  // A copy of its own, so the count of tasks can be changed on the next line. Three differs from
  // the five exercises, so a summary that swapped the two numbers would fail.
  drill::TExerciseSet Set = drill::BuiltInExercises();
  Set.TasksPerRun = 3;
  namespace text = drill::exercise_text;
  // The set has no scale of its own, so the summary is a single line. The topic is quoted with its
  // full stop, and the line ends in "\n", ready to be printed as it is.
  EXPECT_EQ(text::CheckedSummary(TLanguage::English, "f.txt", Set),
            "f.txt: no faults; 5 exercises, 3 per run, topic 'Паскаль: линейные алгоритмы.'\n");
  EXPECT_EQ(text::CheckedSummary(TLanguage::Russian, "f.txt", Set),
            "f.txt: ошибок нет; 5 заданий, в сеансе 3, тема «Паскаль: линейные алгоритмы.»\n");
}

// A scale the run's tasks cannot reach whole is said with the check, before a pupil finds out.
TEST(FileFaults, TheSummaryOfAFileWithItsOwnScaleSaysWhichGradesARunCanGive) {
  namespace text = drill::exercise_text;
  // Ends with a line break so that it can stand before the exercises. A threshold belongs to the
  // grade it names, so exactly 75 % earns a 4.
  const std::string Scale = "Оценки: 5 от 90, 4 от 75, 3 от 50, иначе 2\n";
  // With 4 tasks the shares are 100, 75, 50, 25 and 0 %. They give 5, 4 and 3 for the first three,
  // and the last two both fall to 2, which the summary joins as "0–1". The file names no topic,
  // and the summary shows the same one as for the built-in exercises.
  EXPECT_EQ(text::CheckedSummary(TLanguage::Russian, "f.txt", SetOf("Заданий в сеансе: 4\n" + Scale +
                                                                    Repeated(Exercise, 4))),
            "f.txt: ошибок нет; 4 задания, в сеансе 4, тема «Паскаль: линейные алгоритмы.»\n"
            "f.txt: оценка по числу решённых из 4 заданий сеанса: 5 за 4, 4 за 3, 3 за 2, 2 за 0–1\n");
  // No count of tasks is written, so 2 are assumed and two exercises fill the run. Solving 2 is
  // 100 % and gives 5, solving 1 is 50 % and gives 3, and 0 gives 2. No result lies from 75 to
  // below 90 %, so the grade 4 is listed with its threshold and the word "never".
  EXPECT_EQ(text::CheckedSummary(TLanguage::English, "f.txt", SetOf(Scale + Repeated(Exercise, 2))),
            "f.txt: no faults; 2 exercises, 2 per run, topic 'Паскаль: линейные алгоритмы.'\n"
            "f.txt: grade by the tasks solved of the 2 a run: 5 for 2, 4 (from 75 %) never, 3 for 1, 2 for 0\n");
}

}  // namespace
