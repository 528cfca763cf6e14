#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>

#include "toolkit/Anchors.h"

// The main window as data, at 96 dots per inch: every control with its
// parent, place, anchors, look and texts. The window is built from this table
// and its tests check the built window against it.

enum class ControlId { ListBox1, Panel1, Panel6, Panel7, Panel9, Panel5, Panel8, Panel4, Panel2, Edit1, Panel3 };
inline constexpr size_t kControlCount = static_cast<size_t>(ControlId::Panel3) + 1;

enum class ControlKind {
  ListBox,  // the list view of entries
  Bar,      // a plain bevelled panel that holds other controls
  Button,   // a panel used as a button
  Edit,     // the password field
};

enum class FontRole {
  Form,   // "MS Sans Serif", 11 px: the window's own font
  Entry,  // "MS Sans Serif", 13 px (10 pt): list view, entry panel, password field
};

struct ControlDescription {
  ControlId id;
  const char* name;
  ControlKind kind;
  std::optional<ControlId> parent;  // none: the window itself
  RECT rect;                        // in the parent's client area
  unsigned anchors;
  COLORREF colour;
  COLORREF textColour;
  FontRole font;
  const wchar_t* text;
  const wchar_t* hint;
};

struct FormLook {
  const wchar_t* className;
  const wchar_t* caption;
  SIZE clientSize;   // the client area at the design size
  COLORREF colour;
  FontRole font;
};

inline constexpr COLORREF kFormColour = RGB(0, 217, 217);
inline constexpr COLORREF kButtonColour = RGB(0, 255, 255);
inline constexpr COLORREF kNavy = RGB(0, 0, 128);
inline constexpr COLORREF kPasswordBackground = RGB(255, 255, 255);
inline constexpr int kListItemHeight = 16;
inline constexpr int kButtonBevelWidth = 2;
inline constexpr int kBarBevelWidth = 1;
// Longer passwords could be typed but not stored whole, which would lock the
// user out at the next unlock.
inline constexpr int kPasswordMaxLength = 100;

const FormLook& MainFormLook();

// Parents come before their children, in the order the controls are created:
// the entry panel is made after the button bar so that it lies above it.
std::span<const ControlDescription> MainFormControls();

const ControlDescription& DescriptionOf(ControlId id);

// The parent's client size at the design size.
SIZE DesignParentSize(const ControlDescription& control);
