#pragma once

#include <functional>
#include <string>
#include <vector>

// What an operation over many rows calls between two rows, so that the window
// can keep answering the system meanwhile (Ui::StayResponsive). May be empty.
using BetweenRows = std::function<void()>;

// The list view of entries (the main window's list box). It is the only store
// of entries while the program runs. Lines are Windows-1251 bytes.
class ListView {
 public:
  virtual ~ListView() = default;

  virtual int Count() = 0;
  virtual std::string Line(int index) = 0;
  // Replaces one line; a selected row stays selected. Throws when the new
  // line cannot be added, with the old one still in place.
  virtual void SetLine(int index, const std::string& text) = 0;
  virtual void Append(const std::string& text) = 0;
  virtual void Delete(int index) = 0;
  // Deletes the given rows (ascending, each once) in one go, as deleting them
  // one by one from the last would: a deleted selected row leaves none
  // selected, a selected row below deleted ones moves up with its entry.
  // The rows that stay may be put back one by one: throws when one cannot
  // be, with only some of them in.
  virtual void DeleteRows(const std::vector<int>& rows, const BetweenRows& betweenRows) = 0;
  virtual void Clear() = 0;
  // Every line followed by CR LF.
  virtual std::string Text() = 0;
  // Replaces all lines by `text`, split as SplitListText does; all that the
  // rows need is made ready before the first one goes in. Throws when a row
  // cannot be added, with the rows before it in.
  virtual void SetText(const std::string& text, const BetweenRows& betweenRows) = 0;
  // The selected row, or -1.
  virtual int Selected() = 0;
  virtual void Select(int index) = 0;
  // Width in pixels of `text` in the measuring font.
  virtual int TextWidth(const std::string& text) = 0;
  // The largest TextWidth of all lines; 0 for an empty list.
  virtual int WidestLineWidth(const BetweenRows& betweenRows) = 0;
  virtual void SetHorizontalExtent(int pixels) = 0;
  virtual void Focus() = 0;
  // Between the two, changes are not drawn; the list is drawn once, whole,
  // when the last EndUpdate comes. Pairs may nest.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
};

// Holds the list view's drawing off for one scope, also when it ends by an
// exception.
class ListUpdate {
 public:
  explicit ListUpdate(ListView& list) : list_(list) { list_.BeginUpdate(); }
  ~ListUpdate() { list_.EndUpdate(); }
  ListUpdate(const ListUpdate&) = delete;
  ListUpdate& operator=(const ListUpdate&) = delete;

 private:
  ListView& list_;
};
