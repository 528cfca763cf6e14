#pragma once

// Every text the user sees, in one place. The narrow texts are Windows-1251
// bytes (the sources are UTF-8 and the compilers turn their literals into
// Windows-1251); the window layer widens them at its boundary.

// The program's own lines for failures that are not file errors; the
// technical detail follows on a second line.
inline constexpr const char* kListNotLoadedLine = "Список не загружен: файл списка не изменён.";
inline constexpr const char* kCommandAbortedLine = "Внутренняя ошибка программы: команда прервана.";
// Added below kCommandAbortedLine when the failure left the list view short
// of entries (ProgramState::ListIncomplete), and shown by Сохранить then.
inline constexpr const char* kListIncompleteLine =
    "Список в окне неполон и не будет сохранён: файл списка останется прежним.";
