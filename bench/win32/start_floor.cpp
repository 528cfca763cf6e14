// The floor of the start: a plain Win32 window of the main window's shape
// (the same menu, list box, password field, bars and buttons with their
// captions and fonts), shown up to its first complete paint. Prints that
// moment on the performance counter and ends. Started by start_bench.
#include <windows.h>

#include <cstdio>

#include "BenchClock.h"
#include "forms/FormDescription.h"
#include "forms/MainMenu.h"

namespace {

LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETFONT:
      ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = ::BeginPaint(hwnd, &paint);
      RECT rect{};
      ::GetClientRect(hwnd, &rect);
      ::DrawEdge(dc, &rect, BDR_RAISEDOUTER, BF_RECT | BF_ADJUST);
      wchar_t caption[64] = {};
      if (::GetWindowTextW(hwnd, caption, 64) > 0) {
        ::DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
        HGDIOBJ previous = ::SelectObject(dc, reinterpret_cast<HFONT>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
        ::SetBkMode(dc, TRANSPARENT);
        ::DrawTextW(dc, caption, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        ::SelectObject(dc, previous);
      }
      ::EndPaint(hwnd, &paint);
      return 0;
    }
    default:
      return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

HFONT Font(int pixels) {
  return ::CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

HMENU Menu() {
  HMENU bar = ::CreateMenu();
  HMENU current = nullptr;
  for (const MenuEntry& entry : MainMenuEntries()) {
    const UINT enabled = entry.enabled ? MF_ENABLED : MF_GRAYED;
    switch (entry.kind) {
      case MenuEntryKind::Menu:
        current = ::CreatePopupMenu();
        ::AppendMenuW(bar, MF_POPUP | enabled, reinterpret_cast<UINT_PTR>(current), entry.caption);
        break;
      case MenuEntryKind::Item:
        ::AppendMenuW(current, MF_STRING | enabled, entry.command, entry.caption);
        break;
      case MenuEntryKind::Separator:
        ::AppendMenuW(current, MF_SEPARATOR, 0, nullptr);
        break;
      case MenuEntryKind::BarItem:
        ::AppendMenuW(bar, MF_STRING | enabled, entry.command, entry.caption);
        break;
    }
  }
  return bar;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  const FormLook& look = MainFormLook();
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = ::CreateSolidBrush(look.colour);
  windowClass.lpszClassName = L"FloorForm";
  ::RegisterClassW(&windowClass);
  windowClass.lpfnWndProc = PanelProc;
  windowClass.hbrBackground = ::CreateSolidBrush(kButtonColour);
  windowClass.lpszClassName = L"FloorPanel";
  ::RegisterClassW(&windowClass);

  const HFONT formFont = Font(11);
  const HFONT entryFont = Font(13);
  const HFONT passwordFont = Font(24);
  RECT outer{0, 0, look.clientSize.cx, look.clientSize.cy};
  ::AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, TRUE, 0);
  HWND form = ::CreateWindowExW(0, L"FloorForm", look.caption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr, Menu(),
                                instance, nullptr);
  if (form == nullptr || passwordFont == nullptr) return 1;

  HWND made[kControlCount] = {};
  for (const ControlDescription& control : MainFormControls()) {
    HWND parent = control.parent ? made[static_cast<size_t>(*control.parent)] : form;
    const RECT& r = control.rect;
    const wchar_t* windowClassName = control.kind == ControlKind::ListBox ? L"LISTBOX"
                                     : control.kind == ControlKind::Edit  ? L"EDIT"
                                                                          : L"FloorPanel";
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    if (control.kind == ControlKind::ListBox) {
      style |= WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
      exStyle = WS_EX_CLIENTEDGE;
    } else if (control.kind == ControlKind::Edit) {
      style |= ES_AUTOHSCROLL | ES_READONLY;
      exStyle = WS_EX_CLIENTEDGE;
    }
    HWND hwnd = ::CreateWindowExW(exStyle, windowClassName, control.text, style, r.left, r.top, r.right - r.left,
                                  r.bottom - r.top, parent, nullptr, instance, nullptr);
    made[static_cast<size_t>(control.id)] = hwnd;
    ::SendMessageW(hwnd, WM_SETFONT,
                   reinterpret_cast<WPARAM>(control.font == FontRole::Form ? formFont : entryFont), FALSE);
  }
  ::SetWindowPos(made[static_cast<size_t>(ControlId::Panel2)], HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::SetWindowTextW(made[static_cast<size_t>(ControlId::Edit1)], L"              Введите пароль");

  ::ShowWindow(form, showCommand);
  ::UpdateWindow(form);
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  char line[32];
  std::snprintf(line, sizeof line, "%.3f", NowMs());
  WriteOut(line);
  return 0;
}
