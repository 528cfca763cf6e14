#pragma once

#include <windows.h>

#include <string>

// One tooltip window that shows the hints of any number of tools: a window
// with many hinted controls makes one popup for all of them instead of one
// each, which is most of what its controls cost to create.
class Hints {
 public:
  // Creates the tooltip window, owned by `owner`'s top-level window. Throws
  // WindowError when the system refuses it.
  explicit Hints(HWND owner);
  // Destroys the tooltip window unless its owner took it along already.
  ~Hints();
  Hints(const Hints&) = delete;
  Hints& operator=(const Hints&) = delete;

  HWND Handle() const { return tooltip_; }
  // Shows `text` while the mouse rests on `tool`; the text is copied.
  // Notifications go to `tool`. Throws WindowError when the tooltip refuses it.
  void Add(HWND tool, const std::wstring& text);
  // Forgets `tool`: its window is about to go, and a later window could get
  // its handle.
  void Remove(HWND tool);

 private:
  HWND tooltip_;
};
