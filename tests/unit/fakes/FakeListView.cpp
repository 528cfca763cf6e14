/*
 * Keeps a list box's rows in a vector and adjusts the selected index as rows leave. Methods that
 * alter rows, selection or extent pass through Changed first, which counts edits made with no
 * update open. Rows going in pass through MayTakeARow, whose injected exception can stop an
 * operation part-way.
 */
#include "fakes/FakeListView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/ListText.h"

void FakeListView::SetWidth(const std::string& text, int pixels) { widths_.emplace_back(text, pixels); }

std::string FakeListView::Line(int index) { return lines.at(static_cast<size_t>(index)); }

void FakeListView::Changed() {
  if (updateDepth == 0) ++changesWhileDrawing;
}

// The count is tested before the row enters: with a limit of 2, two rows go in and the third
// attempt throws.
void FakeListView::MayTakeARow() {
  if (thrower_ && failAtRow_ >= 0 && Count() >= failAtRow_) thrower_();
}

void FakeListView::SetLine(int index, const std::string& text) {
  Changed();
  std::string& line = lines.at(static_cast<size_t>(index));
  // The old row still counts here, and a throw leaves its text unchanged.
  MayTakeARow();
  line = text;
}

void FakeListView::Append(const std::string& text) {
  Changed();
  MayTakeARow();
  lines.push_back(text);
}

void FakeListView::CallBetweenRows(const BetweenRows& betweenRows) {
  ++betweenRowsCalls;
  if (betweenRows) betweenRows();
}

void FakeListView::Delete(int index) {
  Changed();
  ++deleteCalls;
  if (index < 0 || index >= Count()) throw std::out_of_range("FakeListView::Delete");
  lines.erase(lines.begin() + index);
  if (index == selected)
    selected = -1;
  else if (index < selected)
    --selected;
}

void FakeListView::DeleteRows(const std::vector<int>& rows, const BetweenRows& betweenRows) {
  Changed();
  ++deleteCalls;
  // Checking everything before the first change leaves the list intact on bad input; the single
  // cursor below relies on strictly ascending rows.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] < 0 || rows[i] >= Count() || (i > 0 && rows[i] <= rows[i - 1]))
      throw std::out_of_range("FakeListView::DeleteRows wants ascending rows of the list");
  }
  if (rows.empty()) return;
  std::vector<std::string> kept;
  int keptSelection = -1;
  size_t next = 0;
  for (int row = 0; row < Count(); ++row) {
    if (row > 0) CallBetweenRows(betweenRows);
    if (next < rows.size() && rows[next] == row) {
      ++next;
      continue;
    }
    // Rows kept so far give the new index: deleting 1 and 3 moves selection 4 to 2.
    if (row == selected) keptSelection = static_cast<int>(kept.size());
    kept.push_back(lines[static_cast<size_t>(row)]);
  }
  // As the list box's adapter does: the rows that stay go back one by one.
  lines.clear();
  // If a row is refused below, the list stays partly refilled with nothing selected.
  selected = -1;
  for (std::string& line : kept) {
    MayTakeARow();
    lines.push_back(std::move(line));
  }
  selected = keptSelection;
}

void FakeListView::Clear() {
  Changed();
  lines.clear();
  selected = -1;
}

std::string FakeListView::Text() { return JoinListText(lines); }

void FakeListView::FailAtRow(int rows, std::function<void()> thrower) {
  failAtRow_ = rows;
  thrower_ = std::move(thrower);
}

void FakeListView::SetText(const std::string& text, const BetweenRows& betweenRows) {
  Changed();
  std::vector<std::string> split = SplitListText(text);
  // Clear calls Changed again, so outside an update one SetText counts as two changes.
  Clear();
  for (size_t i = 0; i < split.size(); ++i) {
    if (i > 0) CallBetweenRows(betweenRows);
    MayTakeARow();
    lines.push_back(std::move(split[i]));
  }
}

void FakeListView::Select(int index) {
  Changed();
  if (index < -1 || index >= Count()) throw std::out_of_range("FakeListView::Select");
  selected = index;
}

int FakeListView::TextWidth(const std::string& text) {
  // The first match wins, so setting a second width for the same text has no effect.
  for (const auto& [known, pixels] : widths_)
    if (known == text) return pixels;
  return 7 * static_cast<int>(text.size());
}

int FakeListView::WidestLineWidth(const BetweenRows& betweenRows) {
  int widest = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) CallBetweenRows(betweenRows);
    widest = std::max(widest, TextWidth(lines[i]));
  }
  return widest;
}

void FakeListView::SetHorizontalExtent(int pixels) {
  Changed();
  extent = pixels;
  extentWrites.push_back(pixels);
}
