#include "fakes/FakeListView.h"

#include <stdexcept>
#include <utility>

#include "platform/ListText.h"

void FakeListView::SetWidth(const std::string& text, int pixels) { widths_.emplace_back(text, pixels); }

std::string FakeListView::Line(int index) { return lines.at(static_cast<size_t>(index)); }

void FakeListView::SetLine(int index, const std::string& text) { lines.at(static_cast<size_t>(index)) = text; }

void FakeListView::Delete(int index) {
  lines.erase(lines.begin() + index);
  if (index == selected)
    selected = -1;
  else if (index < selected)
    --selected;
}

void FakeListView::Clear() {
  lines.clear();
  selected = -1;
}

std::string FakeListView::Text() { return JoinListText(lines); }

void FakeListView::FailAtRow(int rows, std::function<void()> thrower) {
  failAtRow_ = rows;
  thrower_ = std::move(thrower);
}

void FakeListView::SetText(const std::string& text) {
  std::vector<std::string> split = SplitListText(text);
  Clear();
  for (std::string& line : split) {
    if (Count() == failAtRow_ && thrower_) thrower_();
    lines.push_back(std::move(line));
  }
}

void FakeListView::Select(int index) {
  if (index < -1 || index >= Count()) throw std::out_of_range("FakeListView::Select");
  selected = index;
}

int FakeListView::TextWidth(const std::string& text) {
  for (const auto& [known, pixels] : widths_)
    if (known == text) return pixels;
  return 7 * static_cast<int>(text.size());
}

void FakeListView::SetHorizontalExtent(int pixels) {
  extent = pixels;
  extentWrites.push_back(pixels);
}
