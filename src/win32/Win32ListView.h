#pragma once

#include <windows.h>

#include <string>

#include "platform/ListView.h"

// The main window's list box as the logic's list view. The list box must not
// sort (no LBS_SORT) and allow one selected row. Neither handle is owned.
class Win32ListView final : public ListView {
 public:
  // `measuringFont` is the font in which widths are measured; it should be
  // the one the list box draws with.
  Win32ListView(HWND listBox, HFONT measuringFont) : listBox_(listBox), font_(measuringFont) {}

  // The main window sets the measuring font when it is first shown.
  void SetMeasuringFont(HFONT font) { font_ = font; }

  int Count() override;
  std::string Line(int index) override;
  void SetLine(int index, const std::string& text) override;
  void Append(const std::string& text) override;
  void Delete(int index) override;
  void DeleteRows(const std::vector<int>& rows, const BetweenRows& betweenRows) override;
  void Clear() override;
  std::string Text() override;
  void SetText(const std::string& text, const BetweenRows& betweenRows) override;
  int Selected() override;
  void Select(int index) override;
  int TextWidth(const std::string& text) override;
  int WidestLineWidth(const BetweenRows& betweenRows) override;
  void SetHorizontalExtent(int pixels) override;
  void Focus() override;
  void BeginUpdate() override;
  void EndUpdate() override;

 private:
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void CheckIndex(int index) const;
  void Insert(int index, const std::string& text);
  // Row `index` into `text`, which keeps its room from row to row.
  void ReadRow(int index, std::wstring& text) const;
  void AddRow(const std::wstring& text) const;
  HFONT MeasuringFont() const;

  HWND listBox_;
  HFONT font_;
  int updateDepth_ = 0;
};
