#pragma once

#include <string>

// Every text the user sees, in one place; the list's markers stay with the
// list file's format, which stores them. The narrow texts are Windows-1251
// bytes (the sources are UTF-8 and the compilers turn their narrow literals
// into Windows-1251); the window layer's texts are wide, as the W functions
// take them. Spacing, spelling and punctuation are the program's own look:
// keep them as they stand.

// The main window.
inline constexpr const wchar_t* kMainCaption = L"Ombrix ";
// Fourteen spaces, then the two words.
inline constexpr const wchar_t* kPrompt = L"              Введите пароль";

// What screen readers call the password field, which has no label of its own,
// and the default action of every drawn button, as Windows names a push
// button's.
inline constexpr const wchar_t* kPasswordFieldName = L"Пароль";
inline constexpr const wchar_t* kPasswordFieldHelp = L"Справка";
inline constexpr const wchar_t* kPressActionName = L"Нажать";

// The menu bar and the items of its menus.
inline constexpr const wchar_t* kMenuFile = L"Файл";
inline constexpr const wchar_t* kMenuList = L"Список";
inline constexpr const wchar_t* kMenuOpen = L"Открыть";
inline constexpr const wchar_t* kItemAddFolder = L"Открыть папку";
inline constexpr const wchar_t* kItemAddFiles = L"Открыть файл";
inline constexpr const wchar_t* kItemHide = L"Скрыть - X";
inline constexpr const wchar_t* kItemShow = L"Показать - Z";
inline constexpr const wchar_t* kItemExit = L"Выход";
inline constexpr const wchar_t* kItemSave = L"Сохранить ";
inline constexpr const wchar_t* kItemDeleteSelected = L"Удалить - Delete";
inline constexpr const wchar_t* kItemDeleteAll = L"Удалить всё";
inline constexpr const wchar_t* kItemUndo = L"Отменить изменения";
inline constexpr const wchar_t* kItemChangePassword = L"Изменить пароль";
inline constexpr const wchar_t* kItemHelp = L"Справка";
inline constexpr const wchar_t* kItemOpenFile = L"Открыть файл - B, Enter";
inline constexpr const wchar_t* kItemOpenContainingFolder = L"Открыть папку с файлом - N";
inline constexpr const wchar_t* kItemOpenFolder = L"Открыть папку - M, Enter";

// The buttons: caption and hint.
inline constexpr const wchar_t* kShowButton = L"ПОКАЗАТЬ";
inline constexpr const wchar_t* kShowHint = L"Отменить скрытие \"Z\"";
inline constexpr const wchar_t* kHideButton = L"СКРЫТЬ";
inline constexpr const wchar_t* kHideHint = L"Скрыть папку, файл \"X\"";
inline constexpr const wchar_t* kOpenButton = L"ОТКРЫТЬ";
inline constexpr const wchar_t* kOpenHint = L"Открыть файл, папку \"Enter\"";
inline constexpr const wchar_t* kDeleteButton = L"УДАЛИТЬ";
inline constexpr const wchar_t* kDeleteHint = L"Удалить строку списка\"Delete\"";
inline constexpr const wchar_t* kUndoButton = L"ОТМЕНИТЬ";
inline constexpr const wchar_t* kUndoHint = L"Отменить изменения в списке";
inline constexpr const wchar_t* kSaveButton = L"СОХРАНИТЬ";
inline constexpr const wchar_t* kSaveHint = L"Сохранить список \"F5\"";
inline constexpr const wchar_t* kUnlockButton = L"Открыть";
inline constexpr const wchar_t* kUnlockHint = L"Нажмите клавишу \"Enter\"";

// The help window. Line 4 and line 8 end with a space and line 10 begins
// with one: the lines were broken by hand to fit the box.
inline constexpr const wchar_t* kHelpCaption = L"Ombrix - Справка";
inline constexpr const wchar_t* kHelpCloseButton = L"Закрыть";
inline constexpr const wchar_t* kHelpLines[] = {
    L"Поместите программу в папку и выведите ярлык.",
    L"Если необходимо переместить программу, то перемещайте",
    L"папку с программой.",
    L"Скрытые папки или файлы размещайте прямо на диске, чтобы ",
    L"их случайно не удалить.",
    L"Программа предназназначена для скрытия папок, файлов.",
    L"Папкам файлам присваивается атрибут СИСТЕМНАЯ, СКРЫТАЯ.",
    L"После открытия программы введите пароль не более 100 символов, ",
    L"откроется список, откройте или перетащите в окно папки, файлы,",
    L" которые вы намерены скрывать. Скрытые файлы или папки",
    L"можно открыть, не делая их видимыми, пункт меню \"Открыть\".",
    L"",
};

// The commands' messages.
inline constexpr const char* kWrongPassword = "Не правильно ввели пароль";
inline constexpr const char* kPasswordFileDamaged = "Файл с паролем испорчен, введите новый пароль";
inline constexpr const char* kNoList = "Нет списка";
inline constexpr const char* kChooseARow = "Выберите строку списка";
inline constexpr const char* kChooseAFolder = "Выберите папку";
inline constexpr const char* kNothingThere = "Нечего нет";
inline constexpr const char* kNoSuchFile = "Этого файла нет";
inline constexpr const char* kNoSuchFolder = "Этой папки нет";
inline constexpr const char* kNoSuchFolderWithStop = "Этой папки нет.";
// Above the names it left out, one to a line.
inline constexpr const char* kRefusedNamesLine =
    "Эти имена нельзя внести в список: в них есть знаки вне кодировки Windows-1251.";
// What the system shows while the program holds up the session's end.
inline constexpr const char* kListNotSavedReason = "Список скрытых папок и файлов не сохранён.";

// The program's own lines for failures that are not file errors; the
// technical detail follows on a second line.
inline constexpr const char* kListNotLoadedLine = "Список не загружен: файл списка не изменён.";
inline constexpr const char* kCommandAbortedLine = "Внутренняя ошибка программы: команда прервана.";
// Added below kCommandAbortedLine when the failure left the list view short
// of entries (ProgramState::ListIncomplete), and shown by Сохранить then.
inline constexpr const char* kListIncompleteLine =
    "Список в окне неполон и не будет сохранён: файл списка останется прежним.";
// The box of a start that failed before the window could show anything, and
// its first line; the technical detail follows.
inline constexpr const wchar_t* kStartFailedCaption = L"Ombrix";
inline constexpr const wchar_t* kStartFailedLine = L"Ombrix не удалось запустить: ";

// A file error: the operation's line around the file's name, then the
// system's own reason as Windows words it, then its code.
struct FileErrorLine {
  const wchar_t* before;
  const wchar_t* after;
};
inline constexpr FileErrorLine kCannotCreateFile{L"Не удаётся создать файл \"", L"\"."};
inline constexpr FileErrorLine kCannotOpenFile{L"Не удаётся открыть файл \"", L"\"."};
inline constexpr FileErrorLine kCannotReadFile{L"Ошибка чтения файла \"", L"\"."};
inline constexpr FileErrorLine kCannotWriteFile{L"Ошибка записи в файл \"", L"\"."};
inline constexpr FileErrorLine kCannotMakeFolder{L"Не удаётся создать папку \"", L"\"."};
inline constexpr FileErrorLine kCannotDeleteFile{L"Не удаётся удалить файл \"", L"\"."};
inline constexpr FileErrorLine kCannotSaveFile{L"Не удаётся сохранить файл \"", L"\"."};
inline constexpr FileErrorLine kCannotListFolder{L"Не удаётся прочитать папку \"", L"\"."};
inline constexpr FileErrorLine kFileFailed{L"Ошибка файла \"", L"\"."};
// Around the number of a system error, in a file error and after a failed call.
inline constexpr const char* kErrorCodeBefore = "(код ошибки ";
inline constexpr const char* kErrorCodeAfter = ")";

// The technical second lines of internal errors, below kCommandAbortedLine or
// kStartFailedLine. A call of the system that failed is named by the call
// (and what it was for), then its error code when there is one.
inline constexpr const char* kCallFailed = "Сбой системного вызова ";
inline std::string CallFailedText(const char* call, unsigned long code = 0) {
  std::string text = std::string(kCallFailed) + call;
  if (code != 0) text += std::string(" ") + kErrorCodeBefore + std::to_string(code) + kErrorCodeAfter;
  return text;
}
inline constexpr const char* kCallHelpIcon = "LoadImageW: значок справки";
inline constexpr const char* kCallHelpText = "SetWindowTextW: текст справки";
inline constexpr const char* kCallTooltip = "CreateWindowExW: окно подсказок";
inline constexpr const char* kCallHint = "TTM_ADDTOOLW: подсказка кнопки";
inline constexpr const char* kCallControl = "CreateWindowExW: элемент окна";
inline constexpr const char* kOutOfMemory = "Не хватает памяти.";
inline constexpr const char* kUnknownException = "Исключение неизвестного типа.";
inline constexpr const char* kFileErrorWhat = "Ошибка файла.";
inline constexpr const char* kListBoxFull = "Список в окне не принимает больше строк.";
inline constexpr const char* kNoSuchRow = "В списке в окне нет такой строки.";
inline constexpr const char* kRowsNotAscending = "Удаляемые строки должны идти по возрастанию и быть в списке.";
inline constexpr const char* kNoScreenToMeasure = "Нет контекста экрана, чтобы измерить текст.";
inline constexpr const char* kTextTooLong = "Текст слишком длинный для перекодировки.";
inline constexpr const char* kNoSystemFolderFor = "Нет системной папки для ";
inline constexpr const char* kCannotLoadLibrary = "Не удаётся загрузить ";
// "<library>: нет функции <name>"
inline constexpr const char* kNoSuchFunction = ": нет функции ";
inline constexpr const char* kEmptyPassword = "Пустой пароль нельзя сохранить.";
inline constexpr const char* kPasswordLengthOutOfRange = "Длина пароля вне допустимых пределов.";
inline constexpr const char* kScrambleKeyLength = "Ключ перемешивания должен состоять из 100 цифр.";
inline constexpr const char* kScrambleKeyDigits = "Ключ перемешивания должен состоять из десятичных цифр.";
inline constexpr const char* kNotFolderOrFile = "Пометка есть только у папок и файлов.";
inline constexpr const char* kCommandWithoutRow = "У команды нет строки в таблице команд.";
inline constexpr const char* kRowsTheListLacks = "Проходу даны строки, которых нет в списке.";
inline constexpr const char* kNotAPanel = "Этот элемент окна не кнопка и не панель.";
inline constexpr const char* kControlNotDescribed = "Элемента окна нет в описании окна.";
