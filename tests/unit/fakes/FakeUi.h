#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/LockView.h"
#include "platform/Ui.h"

// Records what the commands show and answers the dialogs from queues.
class FakeUi : public Ui {
 public:
  std::vector<std::string> messages;
  std::vector<FileError> fileErrors;
  std::vector<MouseCursor> cursors;
  std::vector<std::string> shellOpens;
  std::vector<std::string> browseCaptions;
  int fileDialogs = 0;
  int stayResponsiveCalls = 0;
  // "block <reason>" and "unblock", in order.
  std::vector<std::string> shutdownCalls;
  // Answers; an empty queue cancels.
  std::deque<std::optional<ShellNames>> folderAnswers;
  std::deque<std::optional<ShellNames>> fileAnswers;

  struct Refusal {
    std::string line;
    std::vector<std::string> names;
    friend bool operator==(const Refusal&, const Refusal&) = default;
  };
  std::vector<Refusal> refusals;
  // Called as a message or an error box shows, for what a test must see then.
  std::function<void()> onShow;

  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    if (onShow) onShow();
  }
  void ShowFileError(const FileError& error) override {
    fileErrors.push_back(error);
    if (onShow) onShow();
  }
  void SetCursor(MouseCursor cursor) override { cursors.push_back(cursor); }
  void ShellOpen(const std::string& target) override { shellOpens.push_back(target); }
  std::optional<ShellNames> SelectDirectory(const std::string& caption) override {
    browseCaptions.push_back(caption);
    if (folderAnswers.empty()) return std::nullopt;
    auto answer = folderAnswers.front();
    folderAnswers.pop_front();
    return answer;
  }
  std::optional<ShellNames> OpenFiles() override {
    ++fileDialogs;
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  }
  void ShowRefusedNames(const std::string& line, const std::vector<std::string>& names) override {
    refusals.push_back({line, names});
  }
  void StayResponsive() override { ++stayResponsiveCalls; }
  void BlockShutdown(const std::string& reason) override { shutdownCalls.push_back("block " + reason); }
  void UnblockShutdown() override { shutdownCalls.push_back("unblock"); }
  // Only the windows ask, and the logic has none.
  bool HighContrast() override { return false; }
};

// The window's lock-state controls as plain values.
class FakeLockView : public LockView {
 public:
  std::string password;
  bool ready = true;
  bool locked = true;
  int passwordFocusCount = 0;
  std::vector<std::string> calls;  // "open", "locked", "clear", "focus" in order

  std::string PasswordText() override { return password; }
  bool PasswordFieldReady() override { return ready; }
  void ShowOpenState() override {
    locked = false;
    calls.push_back("open");
  }
  void ShowLockedState() override {
    locked = true;
    calls.push_back("locked");
  }
  void ClearPassword() override {
    password.clear();
    calls.push_back("clear");
  }
  void FocusPassword() override {
    ++passwordFocusCount;
    calls.push_back("focus");
  }
};
