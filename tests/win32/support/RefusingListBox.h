#pragma once

#include <windows.h>

// Makes a real list box answer LB_ERRSPACE to every row added once it holds
// `rows` rows, as a list box does when its memory runs out. The list box is
// itself again when this is destroyed.
class RefusingListBox {
 public:
  RefusingListBox(HWND listBox, int rows);
  ~RefusingListBox();
  RefusingListBox(const RefusingListBox&) = delete;
  RefusingListBox& operator=(const RefusingListBox&) = delete;

  // How many rows were refused so far.
  int Refused() const { return refused_; }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self);

  HWND listBox_;
  int rows_;
  int refused_ = 0;
};
