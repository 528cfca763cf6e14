#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ListView.h"

// A list box in memory. Widths are 7 px per byte unless a test sets a width
// for a whole text. Selection follows the list box: deleting the selected row
// leaves none selected, deleting a row above it moves it up. Operations over
// many rows call back between every two rows, as the real one does.
class FakeListView : public ListView {
 public:
  std::vector<std::string> lines;
  int selected = -1;
  int extent = 0;
  int focusCount = 0;
  std::vector<int> extentWrites;
  int deleteCalls = 0;      // Delete and DeleteRows calls
  int betweenRowsCalls = 0;  // how often an operation over many rows called back
  int updateDepth = 0;       // open BeginUpdate calls
  // Changes to the rows, the selection or the extent made while drawing was on.
  int changesWhileDrawing = 0;

  void SetWidth(const std::string& text, int pixels);
  // Failure injection, as a list box out of room: once it holds `rows` rows,
  // every row put in calls `thrower` (which throws what the test needs: the
  // list box refusing a row, std::bad_alloc, ...) instead of going in. Rows
  // go in one by one in SetText and when DeleteRows puts back the rows that
  // stay; SetLine puts its new row in before the old one leaves, and Append
  // adds one.
  void FailAtRow(int rows, std::function<void()> thrower);

  int Count() override { return static_cast<int>(lines.size()); }
  std::string Line(int index) override;
  void SetLine(int index, const std::string& text) override;
  void Append(const std::string& text) override;
  void Delete(int index) override;
  void DeleteRows(const std::vector<int>& rows, const BetweenRows& betweenRows) override;
  void Clear() override;
  std::string Text() override;
  void SetText(const std::string& text, const BetweenRows& betweenRows) override;
  int Selected() override { return selected; }
  void Select(int index) override;
  int TextWidth(const std::string& text) override;
  int WidestLineWidth(const BetweenRows& betweenRows) override;
  void SetHorizontalExtent(int pixels) override;
  void Focus() override { ++focusCount; }
  void BeginUpdate() override { ++updateDepth; }
  void EndUpdate() override { --updateDepth; }

 private:
  void CallBetweenRows(const BetweenRows& betweenRows);
  void Changed();
  // Calls the thrower when a row may not go in now (FailAtRow).
  void MayTakeARow();

  std::vector<std::pair<std::string, int>> widths_;
  int failAtRow_ = -1;
  std::function<void()> thrower_;
};
