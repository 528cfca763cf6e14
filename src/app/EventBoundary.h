#pragma once

#include <utility>

#include "platform/Ui.h"

// The program's own lines for failures that are not file errors; the
// technical detail follows on a second line.
inline constexpr const char* kListNotLoadedLine = "Список не загружен: файл списка не изменён.";
inline constexpr const char* kCommandAbortedLine = "Внутренняя ошибка программы: команда прервана.";

// Tells the user about the exception being handled, so call it only inside a
// catch block: a FileError in the error box that names the file and the
// system's reason, anything else as `line` with the exception's own text
// below it. Never throws: when even the box cannot be shown (no memory left
// for it), the failure goes untold rather than out through the window system.
void ReportCurrentFailure(Ui& ui, const char* line) noexcept;

// Runs one command at the window's event boundary. Whatever it throws stops
// it where it was and is reported; nothing escapes, so the window goes on to
// the next command and can still close. True when the command ran to its end.
template <typename Command>
bool RunGuarded(Ui& ui, Command&& command) noexcept {
  try {
    std::forward<Command>(command)();
    return true;
  } catch (...) {
    ReportCurrentFailure(ui, kCommandAbortedLine);
    return false;
  }
}
