// SPDX-License-Identifier: MIT
#pragma once

#include <array>

// The main window as data: texts, colours, fonts, positions and sizes in pixels of the client area.
// Every text is UTF-8. Toolkit-free, so that any front end can lay the window out from it.
namespace drill::layout {

struct TRgb {
  int Red, Green, Blue;
};

struct TFontSpec {
  const char* Family;
  int PixelHeight;  // the character height
  TRgb Color;
};

struct TBounds {
  int Left, Top, Width, Height;
};

struct TPoint {
  int Left, Top;
};

constexpr TRgb clTeal{0, 128, 128};
constexpr TRgb clLime{0, 255, 0};
constexpr TRgb clWhite{255, 255, 255};
constexpr TRgb clYellow{255, 255, 0};
constexpr TRgb clWindowText{0, 0, 0};

// The caption with the built-in exercises; with a teacher's set, the prefix and the set's topic.
constexpr const char* FormCaption = "Исправление ошибок. Паскаль: линейные алгоритмы.";
constexpr const char* FormCaptionPrefix = "Исправление ошибок. ";
constexpr TRgb FormColor = clTeal;
constexpr TFontSpec FormFont{"MS Sans Serif", 11, clWindowText};
// Where the window goes when it is restored from its maximised start.
constexpr TBounds FormRestoredBounds{191, 100, 544, 375};

constexpr const char* Label1Caption = "Исправьте ошибки в предложенной программе";
constexpr TBounds Label1Bounds{160, 8, 559, 29};
constexpr TFontSpec Label1Font{"MS Sans Serif", 24, clLime};

// The statement lines; they become the result lines at the end of a run.
constexpr TPoint Label2Position{72, 56};
constexpr TPoint Label3Position{72, 80};
constexpr TPoint Label4Position{72, 104};
constexpr TFontSpec StatementFont{"MS Sans Serif", 19, clWhite};

// The line the result screen adds under the three of the result when the run's record could not be saved.
constexpr TPoint NotSavedPosition{300, 290};

constexpr TPoint Label5Position{639, 296};
constexpr TFontSpec VerdictFont{"MS Sans Serif", 19, clYellow};

constexpr TBounds GridBounds{8, 128, 550, 400};
constexpr int GridColWidth = 20;
constexpr int GridRowHeight = 24;
constexpr TRgb GridColor = clTeal;
constexpr TFontSpec GridFont{"Times New Roman Cyr", 21, clWhite};

constexpr TBounds MemoBounds{168, 312, 329, 145};
constexpr std::array<const char*, 10> HelpLines = {
    "Для работы с данной программой",
    "нужно установить курсор с помошью клавиш ",
    "управления",
    "или с помощью мыши на место пропущеного символа,",
    "который обозначен знаком подчеркивания и исправить ",
    "ошибку.",
    "Для экстренного выхода из задачи можно нажать ",
    "клавишу  ESC.",
    "",
    "Для удаления справки еще раз щелкните по пунккту Справка",
};

constexpr const char* HelpMenuCaption = "Справка";
constexpr int PauseMilliseconds = 1000;

// What a screen reader is told besides the captions, which are the labels' names. A cell's name is its character,
// a space said as a word, since readers drop a name that is only blank and a space would sound like an empty cell
// past the end of a line; its description its position, said as "строка 3, столбец 5", counted from 1 like the
// lines and characters of the program. Every accepted key is read out as the current cell's new character, also
// when that stays "_" (a wrong key on a blank); a key the engine ignores is not read out.
constexpr const char* GridAccessibleName = "Текст программы";
constexpr const char* GridSpaceName = "пробел";
constexpr const char* GridRowWord = "строка";
constexpr const char* GridColumnWord = "столбец";
constexpr const char* GridPositionSeparator = ", ";
constexpr const char* VerdictAccessibleDescription = "Итог проверки ответа";

}  // namespace drill::layout
