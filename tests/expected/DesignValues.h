#pragma once

// The windows as they are designed: every caption, hint, colour, font, box,
// anchor and time of their descriptions, written down here once and on their
// own. The tests check what the program builds against these values, never
// against the program's own tables and texts: a wrong value there must fail a
// test, not be copied into the expectation. Sizes and places are pixels at
// 96 dots per inch in the parent's client area.
//
// No windows.h and nothing of the program: the native tests read it too.
// Texts keep their spaces and typos exactly; add new ones (messages, markers)
// as DESIGN_TEXT entries of a namespace of their own.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace design {

// A text as the program holds it (Windows-1251 bytes: the narrow literal
// goes through the build's execution character set) and as a window shows
// it (wide). One spelling gives both, so the two cannot drift apart.
struct Text {
  const char* bytes;
  const wchar_t* wide;
};
#define DESIGN_TEXT(literal) ::design::Text{literal, L"" literal}

struct Rgb {
  std::uint8_t r, g, b;
  // The value of Windows' RGB(r, g, b).
  constexpr std::uint32_t ColorRef() const {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
  }
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

struct Box {
  int left, top, width, height;
};

struct Size {
  int width, height;
};

// The parent's edges whose distance a control keeps when the parent is
// resized; anchored to both opposite edges, it stretches.
enum Edge : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };
inline constexpr unsigned kAllEdges = kLeft | kTop | kRight | kBottom;

// Character height in pixels at 96 dpi of a size given in points.
constexpr int PixelsOfPoints(int points) { return points * 96 / 72; }

struct Font {
  const wchar_t* face;
  int pixels;  // character height at 96 dpi (the cell is taller)
  // Where the face is missing, the one drawn instead is the program's choice.
  bool standInAllowed = false;
};

enum class Bevel { None, Lowered, Raised, Space };

struct Frame {
  Bevel outer;
  Bevel inner;
  int width;  // of each ring
};


namespace main_window {

inline constexpr Text kClassName = DESIGN_TEXT("TForm1");
inline constexpr Text kCaption = DESIGN_TEXT("Ombrix ");
// The outer size at creation, and the smallest the user can make it.
inline constexpr Size kOuterSize{580, 430};
inline constexpr Size kClientSize{564, 372};
// 14276864 in the designer.
inline constexpr Rgb kColour{0, 217, 217};
inline constexpr Rgb kAqua{0, 255, 255};
inline constexpr Rgb kNavy{0, 0, 128};

inline constexpr Font kFormFont{L"MS Sans Serif", 11, true};                    // 8 pt
inline constexpr Font kEntryFont{L"MS Sans Serif", 13, true};                   // 10 pt
inline constexpr Font kPasswordFont{L"MS Sans Serif", PixelsOfPoints(18), true};  // 18 pt once the prompt has gone

inline constexpr int kListItemHeight = 16;
inline constexpr Frame kBarFrame{Bevel::Raised, Bevel::None, 1};
inline constexpr Frame kButtonFrame{Bevel::Raised, Bevel::Space, 2};

// Fourteen spaces, then the two words.
inline constexpr Text kPrompt = DESIGN_TEXT("              Введите пароль");
inline constexpr int kPromptLength = 28;
// The prompt shows from the window's creation until this much later.
inline constexpr int kPromptMilliseconds = 3000;
inline constexpr wchar_t kPasswordMask = L'*';
// What screen readers are told of the password field, and the default action
// of every drawn button.
inline constexpr Text kPasswordFieldName = DESIGN_TEXT("Пароль");
inline constexpr Text kPasswordFieldHelp = DESIGN_TEXT("Справка");
inline constexpr Text kPressAction = DESIGN_TEXT("Нажать");

enum class Kind { ListBox, Bar, Button, Edit };

struct Control {
  const char* name;
  Kind kind;
  const char* parent;  // nullptr: the window itself
  Box box;
  unsigned anchors;
  std::optional<Rgb> colour;      // background; none: the system's window colour
  std::optional<Rgb> textColour;  // none: the system's window-text colour
  Font font;
  Text caption;
  Text hint;
};

// In the order of creation: the entry panel comes after the button bar and
// lies above it.
inline constexpr std::array<Control, 11> kControls{{
    {"ListBox1", Kind::ListBox, nullptr, {4, 4, 564, 330}, kAllEdges, std::nullopt, std::nullopt, kEntryFont,
     DESIGN_TEXT(""), DESIGN_TEXT("")},
    {"Panel1", Kind::Bar, nullptr, {-96, 340, 664, 33}, kRight | kBottom, kColour, std::nullopt, kFormFont,
     DESIGN_TEXT(""), DESIGN_TEXT("")},
    {"Panel6", Kind::Button, "Panel1", {112, 4, 80, 25}, kLeft | kTop, kAqua, std::nullopt, kFormFont,
     DESIGN_TEXT("ПОКАЗАТЬ"), DESIGN_TEXT("Отменить скрытие \"Z\"")},
    {"Panel7", Kind::Button, "Panel1", {200, 4, 80, 25}, kLeft | kTop, kAqua, std::nullopt, kFormFont,
     DESIGN_TEXT("СКРЫТЬ"), DESIGN_TEXT("Скрыть папку, файл \"X\"")},
    {"Panel9", Kind::Button, "Panel1", {298, 4, 80, 25}, kLeft | kTop, kAqua, std::nullopt, kFormFont,
     DESIGN_TEXT("ОТКРЫТЬ"), DESIGN_TEXT("Открыть файл, папку \"Enter\"")},
    // No space before the first quote.
    {"Panel5", Kind::Button, "Panel1", {396, 4, 80, 25}, kLeft | kTop, kAqua, std::nullopt, kFormFont,
     DESIGN_TEXT("УДАЛИТЬ"), DESIGN_TEXT("Удалить строку списка\"Delete\"")},
    {"Panel8", Kind::Button, "Panel1", {484, 4, 80, 25}, kLeft | kTop, kAqua, std::nullopt, kFormFont,
     DESIGN_TEXT("ОТМЕНИТЬ"), DESIGN_TEXT("Отменить изменения в списке")},
    {"Panel4", Kind::Button, "Panel1", {572, 4, 80, 25}, kLeft | kTop, kAqua, std::nullopt, kFormFont,
     DESIGN_TEXT("СОХРАНИТЬ"), DESIGN_TEXT("Сохранить список \"F5\"")},
    {"Panel2", Kind::Bar, nullptr, {4, 340, 564, 33}, kLeft | kRight | kBottom, kColour, std::nullopt, kEntryFont,
     DESIGN_TEXT(""), DESIGN_TEXT("")},
    {"Edit1", Kind::Edit, "Panel2", {4, 4, 457, 24}, kAllEdges, std::nullopt, kNavy, kEntryFont, DESIGN_TEXT(""),
     DESIGN_TEXT("")},
    // The entry panel's font, not the window's.
    {"Panel3", Kind::Button, "Panel2", {468, 4, 90, 25}, kTop | kRight | kBottom, kAqua, std::nullopt, kEntryFont,
     DESIGN_TEXT("Открыть"), DESIGN_TEXT("Нажмите клавишу \"Enter\"")},
}};

constexpr const Control& ControlNamed(std::string_view name) {
  for (const Control& control : kControls) {
    if (name == control.name) return control;
  }
  throw std::invalid_argument("no control of the design has that name");
}

// The bar's buttons as they stand in the window, left to right: the bar
// begins 96 px left of it.
struct ButtonInWindow {
  const char* name;
  int windowLeft;
};
inline constexpr std::array<ButtonInWindow, 6> kButtonsLeftToRight{{
    {"Panel6", 16}, {"Panel7", 104}, {"Panel9", 202}, {"Panel5", 300}, {"Panel8", 388}, {"Panel4", 476}}};

// The menu bar, left to right. An item of the bar itself has no items; a
// separator is an item without a caption.
struct MenuItem {
  const char* name;
  std::optional<Text> caption;  // none: a separator
};
struct Menu {
  const char* name;
  Text caption;
  bool enabledWhileLocked;
  std::array<std::optional<MenuItem>, 5> items;  // unused slots are empty
};
inline constexpr std::array<Menu, 4> kMenuBar{{
    {"mmf",
     DESIGN_TEXT("Файл"),
     false,
     {MenuItem{"mmop", DESIGN_TEXT("Открыть папку")}, MenuItem{"mmof", DESIGN_TEXT("Открыть файл")},
      MenuItem{"mmc", DESIGN_TEXT("Скрыть - X")}, MenuItem{"mmp", DESIGN_TEXT("Показать - Z")},
      MenuItem{"mmv", DESIGN_TEXT("Выход")}}},
    {"mmc2",
     DESIGN_TEXT("Список"),
     false,
     {MenuItem{"mms", DESIGN_TEXT("Сохранить ")}, MenuItem{"mmu", DESIGN_TEXT("Удалить - Delete")},
      MenuItem{"mmuv", DESIGN_TEXT("Удалить всё")}, MenuItem{"mmo", DESIGN_TEXT("Отменить изменения")},
      MenuItem{"mmi", DESIGN_TEXT("Изменить пароль")}}},
    {"mmc3", DESIGN_TEXT("Справка"), true, {}},
    {"mmo2",
     DESIGN_TEXT("Открыть"),
     false,
     {MenuItem{"mmb1", DESIGN_TEXT("Открыть файл - B, Enter")},
      MenuItem{"mmn1", DESIGN_TEXT("Открыть папку с файлом - N")}, MenuItem{"N4", std::nullopt},
      MenuItem{"mmm1", DESIGN_TEXT("Открыть папку - M, Enter")}}},
}};

}  // namespace main_window

namespace help_window {

inline constexpr Text kClassName = DESIGN_TEXT("TForm2");
inline constexpr Text kCaption = DESIGN_TEXT("Ombrix - Справка");
inline constexpr Size kClientSize{495, 283};
inline constexpr Rgb kColour{1, 254, 203};
inline constexpr Font kFont{L"MS Sans Serif", 11, true};

inline constexpr Box kMemoBox{4, 8, 486, 233};
inline constexpr Font kMemoFont{L"Times New Roman", 16};
inline constexpr Rgb kMemoTextColour{0, 0, 0};

inline constexpr Box kCloseBox{360, 248, 90, 25};
inline constexpr Text kCloseCaption = DESIGN_TEXT("Закрыть");
inline constexpr Rgb kCloseColour{128, 255, 255};
inline constexpr Font kCloseFont{L"MS Sans Serif", 13, true};
// At rest a raised ring inside a sunken one; pressed, the two swap.
inline constexpr Frame kCloseFrame{Bevel::Lowered, Bevel::Raised, 2};

// One item per line; lines 4 and 8 end with a space, line 10 begins with one,
// and the last is empty.
inline constexpr std::array<Text, 12> kLines{{
    DESIGN_TEXT("Поместите программу в папку и выведите ярлык."),
    DESIGN_TEXT("Если необходимо переместить программу, то перемещайте"),
    DESIGN_TEXT("папку с программой."),
    DESIGN_TEXT("Скрытые папки или файлы размещайте прямо на диске, чтобы "),
    DESIGN_TEXT("их случайно не удалить."),
    DESIGN_TEXT("Программа предназназначена для скрытия папок, файлов."),
    DESIGN_TEXT("Папкам файлам присваивается атрибут СИСТЕМНАЯ, СКРЫТАЯ."),
    DESIGN_TEXT("После открытия программы введите пароль не более 100 символов, "),
    DESIGN_TEXT("откроется список, откройте или перетащите в окно папки, файлы,"),
    DESIGN_TEXT(" которые вы намерены скрывать. Скрытые файлы или папки"),
    DESIGN_TEXT("можно открыть, не делая их видимыми, пункт меню \"Открыть\"."),
    DESIGN_TEXT(""),
}};

}  // namespace help_window

namespace messages {

inline constexpr Text kWrongPassword = DESIGN_TEXT("Не правильно ввели пароль");
inline constexpr Text kPasswordFileDamaged = DESIGN_TEXT("Файл с паролем испорчен, введите новый пароль");
// The guard of every command on the selected entry.
inline constexpr Text kNoList = DESIGN_TEXT("Нет списка");
inline constexpr Text kChooseARow = DESIGN_TEXT("Выберите строку списка");
// The folder browser's caption.
inline constexpr Text kChooseAFolder = DESIGN_TEXT("Выберите папку");
// An entry whose item has gone: Enter, then B and N, then hide and show (no
// final period), then M and the folder browser's choice (with one).
inline constexpr Text kNothingThere = DESIGN_TEXT("Нечего нет");
inline constexpr Text kNoSuchFile = DESIGN_TEXT("Этого файла нет");
inline constexpr Text kNoSuchFolder = DESIGN_TEXT("Этой папки нет");
inline constexpr Text kNoSuchFolderWithStop = DESIGN_TEXT("Этой папки нет.");
// Above the names left out, one to a line.
inline constexpr Text kRefusedNames =
    DESIGN_TEXT("Эти имена нельзя внести в список: в них есть знаки вне кодировки Windows-1251.");
// What the system is told while the program holds up the session's end.
inline constexpr Text kListNotSaved = DESIGN_TEXT("Список скрытых папок и файлов не сохранён.");

// The first lines of a failure that is not a file error; the technical
// detail follows on the last line.
inline constexpr Text kListNotLoaded = DESIGN_TEXT("Список не загружен: файл списка не изменён.");
inline constexpr Text kCommandAborted = DESIGN_TEXT("Внутренняя ошибка программы: команда прервана.");
inline constexpr Text kListIncomplete =
    DESIGN_TEXT("Список в окне неполон и не будет сохранён: файл списка останется прежним.");

// Technical details, in the program's language like everything else.
inline constexpr Text kOutOfMemory = DESIGN_TEXT("Не хватает памяти.");
inline constexpr Text kUnknownException = DESIGN_TEXT("Исключение неизвестного типа.");
inline constexpr Text kListBoxFull = DESIGN_TEXT("Список в окне не принимает больше строк.");

// A file error's first line: the operation's words, then the file's name in
// quotes and a period; the system's reason and "(код ошибки N)" follow on
// the second line.
inline constexpr Text kCannotCreateFile = DESIGN_TEXT("Не удаётся создать файл ");
inline constexpr Text kCannotOpenFile = DESIGN_TEXT("Не удаётся открыть файл ");
inline constexpr Text kCannotReadFile = DESIGN_TEXT("Ошибка чтения файла ");
inline constexpr Text kCannotWriteFile = DESIGN_TEXT("Ошибка записи в файл ");
inline constexpr Text kCannotMakeFolder = DESIGN_TEXT("Не удаётся создать папку ");
inline constexpr Text kCannotDeleteFile = DESIGN_TEXT("Не удаётся удалить файл ");
inline constexpr Text kCannotSaveFile = DESIGN_TEXT("Не удаётся сохранить файл ");
inline constexpr Text kCannotListFolder = DESIGN_TEXT("Не удаётся прочитать папку ");
inline constexpr Text kErrorCode = DESIGN_TEXT("(код ошибки ");

// A call of the system that failed, by its name (and what it was for), then
// its code when there is one; a system DLL that cannot be loaded, or lacks a
// function.
inline constexpr Text kCallFailed = DESIGN_TEXT("Сбой системного вызова ");
inline constexpr Text kCannotLoadLibrary = DESIGN_TEXT("Не удаётся загрузить ");
inline constexpr Text kNoSuchFunction = DESIGN_TEXT(": нет функции ");

}  // namespace messages

}  // namespace design
