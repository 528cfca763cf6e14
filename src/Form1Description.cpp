/*
 * Holds the main window's layout in constant tables and answers lookups on them. Fonts are found
 * by using the role as an index, controls by searching for their id, and a parent's size comes
 * from its own row or, for top-level controls, from the form. The tables live for the whole run,
 * so the references and the span handed out stay valid.
 */
#include "Form1Description.h"

#include <array>
#include <stdexcept>

#include "texts/Texts.h"
#include "toolkit/Fonts.h"

namespace {

// Takes a width and a height where RECT wants right and bottom edges: Box(112, 4, 80, 25) ends at
// right 192, bottom 29.
constexpr RECT Box(long left, long top, long width, long height) { return RECT{left, top, left + width, top + height}; }

constexpr COLORREF kFormColour = RGB(0, 217, 217);
constexpr COLORREF kButtonColour = RGB(0, 255, 255);
// COLORREF keeps red in the lowest byte, so this is 0x00800000, not 0x00000080.
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kPasswordBackground = RGB(255, 255, 255);

// The client size also serves as the parent size of controls that have no parent.
constexpr FormLook kForm{L"TForm1", kMainCaption, SIZE{564, 372}, kFormColour};

// In the order of the roles.
constexpr std::array<FontDescription, kFontRoleCount> kFonts{{
    {FontRole::Form, kFormFace, 11},  // 8 pt
    {FontRole::Entry, kFormFace, PointsToDesignPixels(10)},
    {FontRole::Password, kFormFace, PointsToDesignPixels(18)},
}};

// Compares each row's role with its index at compile time. A role added before Password without a
// row of its own leaves a zeroed last entry, whose role reads as Form, and that fails as well.
constexpr bool FontsInRoleOrder() {
  for (size_t i = 0; i < kFonts.size(); ++i) {
    if (kFonts[i].role != static_cast<FontRole>(i)) return false;
  }
  return true;
}
// Password must stay the last role, because kFontRoleCount is derived from it.
static_assert(FontsInRoleOrder(), "DescriptionOf(FontRole) reads the fonts by their role");

// The button bar is wider than the window: its first 96 px lie left of it, so
// its buttons appear at x = 16, 104, 202, 300, 388 and 476.
constexpr std::array<ControlDescription, kControlCount> kControls{{
    {ControlId::ListBox1, "ListBox1", ControlKind::ListBox, std::nullopt, Box(4, 4, 564, 330), kAnchorAll,
     kSystemColour, kSystemColour, FontRole::Entry, L"", L""},
    {ControlId::Panel1, "Panel1", ControlKind::Bar, std::nullopt, Box(-96, 340, 664, 33), kAnchorRight | kAnchorBottom,
     kFormColour, kSystemColour, FontRole::Form, L"", L""},
    {ControlId::Panel6, "Panel6", ControlKind::Button, ControlId::Panel1, Box(112, 4, 80, 25), kAnchorLeft | kAnchorTop,
     kButtonColour, kSystemColour, FontRole::Form, kShowButton, kShowHint},
    {ControlId::Panel7, "Panel7", ControlKind::Button, ControlId::Panel1, Box(200, 4, 80, 25), kAnchorLeft | kAnchorTop,
     kButtonColour, kSystemColour, FontRole::Form, kHideButton, kHideHint},
    {ControlId::Panel9, "Panel9", ControlKind::Button, ControlId::Panel1, Box(298, 4, 80, 25), kAnchorLeft | kAnchorTop,
     kButtonColour, kSystemColour, FontRole::Form, kOpenButton, kOpenHint},
    {ControlId::Panel5, "Panel5", ControlKind::Button, ControlId::Panel1, Box(396, 4, 80, 25), kAnchorLeft | kAnchorTop,
     kButtonColour, kSystemColour, FontRole::Form, kDeleteButton, kDeleteHint},
    {ControlId::Panel8, "Panel8", ControlKind::Button, ControlId::Panel1, Box(484, 4, 80, 25), kAnchorLeft | kAnchorTop,
     kButtonColour, kSystemColour, FontRole::Form, kUndoButton, kUndoHint},
    {ControlId::Panel4, "Panel4", ControlKind::Button, ControlId::Panel1, Box(572, 4, 80, 25), kAnchorLeft | kAnchorTop,
     kButtonColour, kSystemColour, FontRole::Form, kSaveButton, kSaveHint},
    {ControlId::Panel2, "Panel2", ControlKind::Bar, std::nullopt, Box(4, 340, 564, 33),
     kAnchorLeft | kAnchorRight | kAnchorBottom, kFormColour, kSystemColour, FontRole::Entry, L"", L""},
    {ControlId::Edit1, "Edit1", ControlKind::Edit, ControlId::Panel2, Box(4, 4, 457, 24), kAnchorAll,
     kPasswordBackground, kNavy, FontRole::Entry, L"", L""},
    {ControlId::Panel3, "Panel3", ControlKind::Button, ControlId::Panel2, Box(468, 4, 90, 25),
     kAnchorTop | kAnchorRight | kAnchorBottom, kButtonColour, kSystemColour, FontRole::Entry, kUnlockButton,
     kUnlockHint},
}};

}  // namespace

const FormLook& MainFormLook() { return kForm; }

// The index is not range-checked, so the role must be one of the enumerators.
const FontDescription& DescriptionOf(FontRole role) { return kFonts[static_cast<size_t>(role)]; }

std::span<const ControlDescription> MainFormControls() { return kControls; }

const ControlDescription& DescriptionOf(ControlId id) {
  for (const ControlDescription& control : kControls) {
    if (control.id == id) return control;
  }
  throw std::logic_error(kControlNotDescribed);
}

// Panel6 gets 664 x 33 from Panel1, whose left edge of -96 and right edge of 568 still give the
// full width; ListBox1 has no parent and gets 564 x 372. Throws like DescriptionOf if the named
// parent has no row.
SIZE DesignParentSize(const ControlDescription& control) {
  if (!control.parent) return kForm.clientSize;
  const RECT& parent = DescriptionOf(*control.parent).rect;
  return SIZE{parent.right - parent.left, parent.bottom - parent.top};
}
