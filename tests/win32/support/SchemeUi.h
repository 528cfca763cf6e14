#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"

// Wine cannot switch high contrast on (SPI_SETHIGHCONTRAST fails, and
// SPI_GETHIGHCONTRAST reports no flags), so the windows' question reaches the
// test through this: it answers as the test says and passes everything else
// on to the real user interface.
class SchemeUi final : public Ui {
 public:
  explicit SchemeUi(Ui& system) : system_(system) {}

  bool highContrast = false;

  bool HighContrast() override { return highContrast; }

  void ShowMessage(const std::string& text) override { system_.ShowMessage(text); }
  void ShowFileError(const FileError& error) override { system_.ShowFileError(error); }
  void SetCursor(MouseCursor cursor) override { system_.SetCursor(cursor); }
  void ShellOpen(const std::string& target) override { system_.ShellOpen(target); }
  std::optional<ShellNames> SelectDirectory(const std::string& caption) override {
    return system_.SelectDirectory(caption);
  }
  std::optional<ShellNames> OpenFiles() override { return system_.OpenFiles(); }
  void ShowRefusedNames(const std::string& line, const std::vector<std::string>& names) override {
    system_.ShowRefusedNames(line, names);
  }
  void StayResponsive() override { system_.StayResponsive(); }
  void BlockShutdown(const std::string& reason) override { system_.BlockShutdown(reason); }
  void UnblockShutdown() override { system_.UnblockShutdown(); }

 private:
  Ui& system_;
};
