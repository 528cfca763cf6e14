#pragma once

#include <utility>

#include "app/ProgramState.h"
#include "platform/Ui.h"

// The program's own lines for failures that are not file errors; the
// technical detail follows on a second line.
inline constexpr const char* kListNotLoadedLine = "Список не загружен: файл списка не изменён.";
inline constexpr const char* kCommandAbortedLine = "Внутренняя ошибка программы: команда прервана.";
// Added below kCommandAbortedLine when the failure left the list view short
// of entries (ProgramState::ListIncomplete), and shown by Сохранить then.
inline constexpr const char* kListIncompleteLine =
    "Список в окне неполон и не будет сохранён: файл списка останется прежним.";

// Tells the user about the exception being handled, so call it only inside a
// catch block: a FileError in the error box that names the file and the
// system's reason, anything else as `line` (and `secondLine` below it, when
// given) with the exception's own text below them. Never throws: when even
// the box cannot be shown (no memory left for it), the failure goes untold
// rather than out through the window system.
void ReportCurrentFailure(Ui& ui, const char* line, const char* secondLine = nullptr) noexcept;

// Runs one command at the window's event boundary. Whatever it throws stops
// it where it was and is reported; nothing escapes, so the window goes on to
// the next command and can still close. A failure that left the list view
// incomplete (the command set state.ListIncomplete) also says that the list
// will not be saved. True when the command ran to its end.
template <typename Command>
bool RunGuarded(Ui& ui, const ProgramState& state, Command&& command) noexcept {
  const bool wasIncomplete = state.ListIncomplete;
  try {
    std::forward<Command>(command)();
    return true;
  } catch (...) {
    const bool leftIncomplete = state.ListIncomplete && !wasIncomplete;
    ReportCurrentFailure(ui, kCommandAbortedLine, leftIncomplete ? kListIncompleteLine : nullptr);
    return false;
  }
}
