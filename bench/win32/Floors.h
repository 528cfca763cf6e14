#pragma once

#include <windows.h>

#include <string>

// The floors: the program's essential work written as plainly as Win32
// allows, with nothing of the program's own code.

// A plain window holding a list box of the main window's size, drawn and
// measured in the program's list font.
class FloorWindow {
 public:
  FloorWindow();
  ~FloorWindow();
  FloorWindow(const FloorWindow&) = delete;
  FloorWindow& operator=(const FloorWindow&) = delete;

  HWND Window() const { return window_; }
  HWND List() const { return list_; }
  HFONT Font() const { return font_; }

 private:
  HWND window_ = nullptr;
  HWND list_ = nullptr;
  HFONT font_ = nullptr;
};

// The unlock: reads the password file and the list file of `programFolder`,
// splits the list, makes one attribute read per entry and the writes its
// marker asks for, fills the list box with the rows whose item is there, and
// when rows were left out measures the rest once for the scroll width.
// Returns the rows in the list box.
int FloorUnlock(const FloorWindow& window, const std::wstring& programFolder);

// The save: reads the rows back from the list box, writes the width header
// and the rows in 12288-byte blocks to a new file, flushes it and renames it
// over `target`.
void FloorSave(HWND listBox, const std::wstring& target);
