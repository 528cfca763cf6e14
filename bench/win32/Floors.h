#pragma once

#include <windows.h>

#include <string>

// The floors: the program's essential work written as plainly as Win32
// allows.

// The whole content of a file, read in one transfer, and a file made to hold
// `bytes`; both throw std::runtime_error on failure.
std::string ReadWholeFile(const std::wstring& path);
void WriteWholeFile(const std::wstring& path, const std::string& bytes);

// A plain window of the main window's shape: the same list box, password
// field, bars and buttons with their captions, colours and fonts, made with
// nothing but CreateWindowEx from the window's description, and the same menu
// (the program's own, built from its command table); locked (the entry panel
// over the button bar, the menus disabled). Created hidden.
class FloorWindow {
 public:
  explicit FloorWindow(HINSTANCE instance);
  ~FloorWindow();
  FloorWindow(const FloorWindow&) = delete;
  FloorWindow& operator=(const FloorWindow&) = delete;

  HWND Window() const { return form_; }
  HWND List() const { return list_; }
  HFONT ListFont() const { return entryFont_; }
  // Shows the window and paints it whole.
  void Show(int showCommand);
  // What the unlock shows first: the entry panel hidden, the menus enabled.
  void ShowOpenState();

 private:
  HWND form_ = nullptr;
  HWND list_ = nullptr;
  HWND entryPanel_ = nullptr;
  HFONT formFont_ = nullptr;
  HFONT entryFont_ = nullptr;
};

// The unlock: switches the window to its open state, reads the password file
// and the list file of `programFolder`, splits the list, makes one attribute
// read per entry and the writes its marker asks for, fills the list box with
// the rows whose item is there, and sets the scroll width: from the list
// file's header, or, when rows were left out, by measuring the rest once.
// Returns the rows in the list box.
int FloorUnlock(FloorWindow& window, const std::wstring& programFolder);

// The save: reads the rows back from the list box, writes the width header
// and the rows in 12288-byte blocks to a new file, flushes it and renames it
// over `target`.
void FloorSave(HWND listBox, const std::wstring& target);
