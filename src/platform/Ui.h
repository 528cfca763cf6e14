#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/FileError.h"
#include "platform/ShellNames.h"

enum class MouseCursor { Default, Hourglass };

// What the commands need of the user interface besides the list view.
// Texts are Windows-1251 bytes.
class Ui {
 public:
  virtual ~Ui() = default;

  // A modal box with one line and OK, titled with the program's name.
  virtual void ShowMessage(const std::string& text) = 0;
  // The error box for a failed file operation: the file and the system's reason.
  virtual void ShowFileError(const FileError& error) = 0;
  virtual void SetCursor(MouseCursor cursor) = 0;
  // The shell's "open" of a file or folder; its result is not examined.
  virtual void ShellOpen(const std::string& target) = 0;
  // The shell's folder browser; nullopt when cancelled, else the chosen
  // folder's full path, an empty path for a folder with none, or the refused name.
  virtual std::optional<ShellNames> SelectDirectory(const std::string& caption) = 0;
  // The multi-select file dialog; nullopt when cancelled, else full paths in
  // the dialog's order.
  virtual std::optional<ShellNames> OpenFiles() = 0;

  // Names that cannot go into the list, in one box: the fixed `line`, then each
  // of `names` (UTF-8, as ShellNames::refused holds them) on a line of its own.
  virtual void ShowRefusedNames(const std::string& line, const std::vector<std::string>& names) = 0;

  // Called between the entries of a long pass or load. When enough time has
  // gone by since the last time, lets the system deliver the messages sent to
  // the window and paint it, so that it is never taken for hung; nothing
  // else: keys, clicks, drops and close requests wait for the command's end.
  virtual void StayResponsive() = 0;
  // Tells the system why the session should not end now; shown to the user
  // at logoff or shutdown until withdrawn.
  virtual void BlockShutdown(const std::string& reason) = 0;
  // Withdraws that reason, if one was given.
  virtual void UnblockShutdown() = 0;

  // True while the user has the system's high-contrast mode on: the windows
  // then draw in the system's colours instead of their own.
  virtual bool HighContrast() = 0;
};
