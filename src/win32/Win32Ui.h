#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "win32/SystemLibrary.h"

// Message boxes, the cursor, the shell and the two dialogs, owned by the main
// window. The thread must have COM initialised (apartment-threaded) for the
// folder browser and the shell's open.
class Win32Ui final : public Ui {
 public:
  explicit Win32Ui(HWND owner);

  void ShowMessage(const std::string& text) override;
  void ShowFileError(const FileError& error) override;
  void SetCursor(MouseCursor cursor) override;
  void ShellOpen(const std::string& target) override;
  std::optional<ShellNames> SelectDirectory(const std::string& caption) override;
  std::optional<ShellNames> OpenFiles() override;

  void ShowRefusedNames(const std::string& line, const std::vector<std::string>& names) override;
  void StayResponsive() override;
  void BlockShutdown(const std::string& reason) override;
  void UnblockShutdown() override;
  bool HighContrast() override;

  // True while StayResponsive lets the system's messages in: what they ask
  // for arrives in the middle of a command.
  bool LettingMessagesIn() const { return lettingMessagesIn_; }

  // The title of every box: the program file's name without its extension.
  const std::wstring& Title() const { return title_; }

 private:
  HWND owner_;
  std::wstring title_;
  // Only the file dialog needs it, and as an import it would cost the start
  // more than anything else the program loads.
  SystemLibrary dialogs_{L"comdlg32.dll"};
  ULONGLONG lastLetIn_ = 0;
  bool lettingMessagesIn_ = false;
  bool shutdownBlocked_ = false;
};
