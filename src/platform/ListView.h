#pragma once

#include <string>

// The list view of entries (the main window's list box). It is the only store
// of entries while the program runs. Lines are Windows-1251 bytes.
class ListView {
 public:
  virtual ~ListView() = default;

  virtual int Count() = 0;
  virtual std::string Line(int index) = 0;
  // Replaces one line; a selected row stays selected.
  virtual void SetLine(int index, const std::string& text) = 0;
  virtual void Append(const std::string& text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  // Every line followed by CR LF.
  virtual std::string Text() = 0;
  // Replaces all lines by `text`, split as SplitListText does; the lines are
  // all built before the first one goes in. Throws when a row cannot be
  // added, with the rows before it in.
  virtual void SetText(const std::string& text) = 0;
  // The selected row, or -1.
  virtual int Selected() = 0;
  virtual void Select(int index) = 0;
  // Width in pixels of `text` in the measuring font.
  virtual int TextWidth(const std::string& text) = 0;
  virtual void SetHorizontalExtent(int pixels) = 0;
  virtual void Focus() = 0;
};
