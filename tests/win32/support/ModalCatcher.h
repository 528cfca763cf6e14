#pragma once

#include <windows.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

// Answers the modal windows that a command opens on this thread while their
// own loops run: a hidden window's timer fires inside those loops, reads each
// new message box (class #32770: the title, the text of the static with id
// 0xFFFF) and presses its OK (id 1). Windows of the classes given to
// CloseClass are recorded and closed with WM_CLOSE. A menu that has taken the
// keyboard is recorded as kMenuMode and ended.
class ModalCatcher {
 public:
  static constexpr const wchar_t* kMenuMode = L"menu mode";

  struct Caught {
    std::wstring className;
    std::wstring title;
    std::wstring text;
    HWND owner = nullptr;
    bool ownerEnabled = true;
  };

  ModalCatcher();
  ~ModalCatcher();
  ModalCatcher(const ModalCatcher&) = delete;
  ModalCatcher& operator=(const ModalCatcher&) = delete;

  void CloseClass(const std::wstring& className) { closeClasses_.insert(className); }
  // Runs for every caught window before it is answered.
  void OnCaught(std::function<void(HWND)> callback) { onCaught_ = std::move(callback); }

  const std::vector<Caught>& Windows() const { return caught_; }
  // The texts of the caught message boxes, in order.
  std::vector<std::wstring> Messages() const;
  void Clear() { caught_.clear(); }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Poll();
  void Answer(HWND window);

  HWND hwnd_ = nullptr;
  std::set<std::wstring> closeClasses_;
  std::set<HWND> answered_;
  std::vector<Caught> caught_;
  std::function<void(HWND)> onCaught_;
};
