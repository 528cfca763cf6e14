#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>

#include "app/ControlId.h"
#include "toolkit/Anchors.h"

// The main window as data, at 96 dots per inch: every control with its
// parent, place, anchors, look and texts. The window is built from this table
// and its tests check the built window against it.

enum class ControlKind {
  ListBox,  // the list view of entries
  Bar,      // a plain bevelled panel that holds other controls
  Button,   // a panel used as a button
  Edit,     // the password field
};

enum class FontRole {
  Form,      // the button bar and its buttons
  Entry,     // the list view (and the widths of its entries), the entry panel, the prompt
  Password,  // the password field once the prompt has gone
};
inline constexpr size_t kFontRoleCount = static_cast<size_t>(FontRole::Password) + 1;

struct FontDescription {
  FontRole role;
  const wchar_t* face;
  int designPixels;  // character height at 96 dpi
};

// The system's own colour: the list box keeps the window colours, the
// buttons' captions the window-text colour.
inline constexpr COLORREF kSystemColour = CLR_INVALID;

struct ControlDescription {
  ControlId id;
  const char* name;
  ControlKind kind;
  std::optional<ControlId> parent;  // none: the window itself
  RECT rect;                        // in the parent's client area
  unsigned anchors;
  COLORREF colour;      // background, or kSystemColour
  COLORREF textColour;  // or kSystemColour
  FontRole font;
  const wchar_t* text;
  const wchar_t* hint;
};

struct FormLook {
  const wchar_t* className;
  const wchar_t* caption;
  SIZE clientSize;   // the client area at the design size
  COLORREF colour;
};

inline constexpr int kListItemHeight = 16;
inline constexpr int kButtonBevelWidth = 2;
inline constexpr int kBarBevelWidth = 1;

const FormLook& MainFormLook();

const FontDescription& DescriptionOf(FontRole role);

// Parents come before their children, in the order the controls are created:
// the entry panel is made after the button bar so that it lies above it.
std::span<const ControlDescription> MainFormControls();

const ControlDescription& DescriptionOf(ControlId id);

// The parent's client size at the design size.
SIZE DesignParentSize(const ControlDescription& control);
