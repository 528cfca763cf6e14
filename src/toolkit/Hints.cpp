#include "toolkit/Hints.h"

#include <commctrl.h>

#include "texts/Texts.h"
#include "toolkit/WindowError.h"

namespace {

TTTOOLINFOW ToolInfo(HWND tool) {
  TTTOOLINFOW info{};
  // The version-2 size is accepted by every common controls version.
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = tool;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  return info;
}

HWND CreateTooltip(HWND owner) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
  // Its result adds nothing: a tooltip class that is missing shows as the
  // failure of CreateWindowExW just below.
  ::InitCommonControlsEx(&controls);
  HWND tooltip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
  if (tooltip == nullptr) throw WindowError(kCallTooltip);
  return tooltip;
}

}  // namespace

Hints::Hints(HWND owner) : tooltip_(CreateTooltip(owner)) {}

Hints::~Hints() {
  // Destroying the owner destroys the tooltip first; nothing to do then.
  if (::IsWindow(tooltip_)) ::DestroyWindow(tooltip_);
}

void Hints::Add(HWND tool, const std::wstring& text) {
  TTTOOLINFOW info = ToolInfo(tool);
  // The tooltip keeps a copy; it never writes through the pointer.
  info.lpszText = const_cast<wchar_t*>(text.c_str());
  if (::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) == FALSE) {
    throw WindowError(kCallHint, 0);
  }
}

void Hints::Remove(HWND tool) {
  if (!::IsWindow(tooltip_)) return;
  TTTOOLINFOW info = ToolInfo(tool);
  ::SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}
