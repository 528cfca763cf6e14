#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "support/ModalCatcher.h"
#include "support/ScratchFolder.h"

// The real main window, created in-process in a scratch current directory and
// shown, with a catcher answering its message boxes. Input goes in as the
// messages a user produces and through the program's own per-message path
// (ProcessMessage), so the key router sees exactly what it sees in use.
class FormHarness {
 public:
  FormHarness();
  ~FormHarness();
  FormHarness(const FormHarness&) = delete;
  FormHarness& operator=(const FormHarness&) = delete;

  TForm1& Form() { return *form_; }
  HWND Window() const { return form_->Handle(); }
  HWND Control(ControlId id) const { return form_->ControlHandle(id); }
  ModalCatcher& Catcher() { return catcher_; }
  const ScratchFolder& Folder() const { return folder_; }
  std::wstring DataFolder() const { return folder_ / L"Latent list"; }
  std::wstring ListFile() const { return DataFolder() + L"\\Latent list OX.ini"; }
  std::wstring PasswordFile() const { return DataFolder() + L"\\Password OX.ini"; }

  // A new run of the program in the same folder: the window is destroyed
  // without closing (nothing saved) and made again.
  void Restart();
  // The close box: WM_CLOSE through the loop.
  void Close();

  // Runs every message waiting on this thread through the program's path.
  void Pump();
  // Pumps until `done` holds or the time is up; returns `done()`.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

  // The prompt timer's message, delivered now instead of after 3 s.
  void FirePromptTimer();
  enum Modifier : unsigned { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };
  // One key-down (auto-repeat count 1) and its key-up, sent to the focused
  // control (or the window), with the modifiers held as the keyboard state;
  // with Alt, Alt's own key-down and key-up come around them.
  void PressKey(WORD virtualKey, unsigned modifiers = kNone);
  // Letters and digits typed as their keys (lower case).
  void TypeKeys(const std::string& keys);
  // The prompt timer, the keys of `password`, Enter.
  void Unlock(const std::string& password);
  void MenuCommand(UINT command);
  // A left press at `down` and its release at `up`, both in the control's
  // client coordinates.
  void Click(ControlId button, POINT down, POINT up);
  void Click(ControlId button);
  void PressLeft(ControlId button, POINT at);
  void ReleaseLeft(ControlId button, POINT at);
  // A drop of `names` on the window, built as the shell builds one.
  void Drop(const std::vector<std::wstring>& names);

  std::vector<std::wstring> ListLines() const;
  int ListSelection() const;

 private:
  void Deliver(MSG message);
  void SendKey(UINT message, WORD virtualKey, bool alt);
  void Start();

  ScratchFolder folder_;
  ModalCatcher catcher_;
  std::unique_ptr<TForm1> form_;
  HRESULT ole_;
};

// The rectangle of a window in its parent's client coordinates.
RECT RectInParent(HWND hwnd);
SIZE ClientSize(HWND hwnd);
POINT CentreOf(HWND hwnd);
