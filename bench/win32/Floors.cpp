/*
 * Does by direct Win32 calls the work that the benches time as their lower bound: building and
 * painting a window, unlocking a list and saving it. A FloorWindow is created locked from the
 * form's description; FloorUnlock then opens it, reads and splits the list file, adjusts item
 * attributes and fills the list box. FloorSave goes the other way, from list box rows back to a
 * file that replaces the target. Both directions share the same layout: a 4-byte width, then
 * Windows-1251 rows ended by CR LF.
 */
#include "Floors.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Form1Description.h"
#include "Form1Menu.h"

namespace {

constexpr UINT kCodePage = 1251;
// The bytes at the end of a row that are not part of its path. The kind byte (12th from the end)
// and the state byte (4th from the end) both lie inside this tail.
constexpr size_t kMarker = 14;
constexpr DWORD kBlock = 12288;


// Draws both bars and buttons. A window without text gets the outer raised edge only; one with
// text gets a second, inner edge and the centred caption. BF_ADJUST shrinks the rectangle after
// each edge, so the inner edge and the text fall inside what was drawn before.
LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // DefWindowProcW keeps no font for a window class of our own, so the handle is stored in the
    // window's user data for WM_PAINT to fetch. The panel doesn't own it; FloorWindow deletes it.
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

HFONT Font(FontRole role) {
  const FontDescription& font = DescriptionOf(role);
  // A negative height asks for the character height without internal leading; a positive one would
  // mean the whole cell and give smaller letters.
  return ::CreateFontW(-font.designPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.face);
}

// The background brush belongs to the class, so a single colour serves every panel: that of the
// first button described, or the form's own when there is no button.
COLORREF ButtonColour() {
  for (const ControlDescription& control : MainFormControls()) {
    if (control.kind == ControlKind::Button) return control.colour;
  }
  return MainFormLook().colour;
}

}  // namespace

std::string ReadWholeFile(const std::wstring& path) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("floor: cannot open a file");
  LARGE_INTEGER size{};
  ::GetFileSizeEx(file, &size);
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  DWORD got = 0;
  const BOOL ok = ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
  ::CloseHandle(file);
  // Checked after the handle is closed, so neither failure leaks it. A short read counts as an
  // error, as the callers expect the whole content.
  if (!ok || got != bytes.size()) throw std::runtime_error("floor: cannot read a file");
  return bytes;
}

void WriteWholeFile(const std::wstring& path, const std::string& bytes) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create a file");
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
  if (!ok || written != bytes.size()) throw std::runtime_error("cannot write a file");
}

FloorWindow::FloorWindow(HINSTANCE instance) {
  const FormLook& look = MainFormLook();
  // One set of classes serves every floor window of the process.
  WNDCLASSW windowClass{};
  // Both classes are registered together, so finding the first one means the second is there as
  // well.
  if (!::GetClassInfoW(instance, L"FloorForm", &windowClass)) {
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = ::CreateSolidBrush(look.colour);
    windowClass.lpszClassName = L"FloorForm";
    ::RegisterClassW(&windowClass);
    // The structure is reused: instance and cursor carry over from the form's class, and only the
    // procedure, brush and name change.
    windowClass.lpfnWndProc = PanelProc;
    windowClass.hbrBackground = ::CreateSolidBrush(ButtonColour());
    windowClass.lpszClassName = L"FloorPanel";
    ::RegisterClassW(&windowClass);
  }

  formFont_ = Font(FontRole::Form);
  entryFont_ = Font(FontRole::Entry);
  // Grows the wanted client area to the outer size by adding frame, caption and a menu bar of one
  // line (the TRUE), because CreateWindowExW takes outer measures.
  RECT outer{0, 0, look.clientSize.cx, look.clientSize.cy};
  ::AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, TRUE, 0);
  form_ = ::CreateWindowExW(0, L"FloorForm", look.caption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                            CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr, BuildMainMenu(),
                            instance, nullptr);
  if (form_ == nullptr || formFont_ == nullptr || entryFont_ == nullptr) throw std::runtime_error("floor: no window");

  // Windows made so far, indexed by control id. A control's parent must come earlier in
  // MainFormControls: otherwise its slot is still null, and a child window can't be created
  // without a parent.
  HWND made[kControlCount] = {};
  for (const ControlDescription& control : MainFormControls()) {
    HWND parent = control.parent ? made[static_cast<size_t>(*control.parent)] : form_;
    const RECT& r = control.rect;
    const wchar_t* className = control.kind == ControlKind::ListBox ? L"LISTBOX"
                               : control.kind == ControlKind::Edit  ? L"EDIT"
                                                                    : L"FloorPanel";
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    DWORD exStyle = 0;
    if (control.kind == ControlKind::ListBox) {
      // Without LBS_NOINTEGRALHEIGHT the list box would shrink itself to a whole number of rows
      // and no longer match the described rectangle.
      style |= WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
      exStyle = WS_EX_CLIENTEDGE;
    } else if (control.kind == ControlKind::Edit) {
      style |= ES_AUTOHSCROLL | ES_READONLY;
      exStyle = WS_EX_CLIENTEDGE;
    }
    HWND hwnd = ::CreateWindowExW(exStyle, className, control.text, style, r.left, r.top, r.right - r.left,
                                  r.bottom - r.top, parent, nullptr, instance, nullptr);
    if (hwnd == nullptr) throw std::runtime_error("floor: no control");
    made[static_cast<size_t>(control.id)] = hwnd;
    ::SendMessageW(hwnd, WM_SETFONT,
                   reinterpret_cast<WPARAM>(control.font == FontRole::Form ? formFont_ : entryFont_), FALSE);
  }
  list_ = made[static_cast<size_t>(ControlId::ListBox1)];
  // The entry panel is raised above its siblings without being moved, resized or activated.
  // ShowOpenState later only has to hide it to uncover what lies beneath.
  entryPanel_ = made[static_cast<size_t>(ControlId::Panel2)];
  ::SetWindowPos(entryPanel_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::SetWindowTextW(made[static_cast<size_t>(ControlId::Edit1)], L"              Введите пароль");
}

// The form goes first and takes its child windows and its menu with it, so no control still uses
// the fonts when they are deleted.
FloorWindow::~FloorWindow() {
  ::DestroyWindow(form_);
  ::DeleteObject(formFont_);
  ::DeleteObject(entryFont_);
}

void FloorWindow::Show(int showCommand) {
  ::ShowWindow(form_, showCommand);
  ::UpdateWindow(form_);
  MSG message{};
  // Handles what is already queued, such as paints still due for the child windows, and returns
  // once the queue is empty instead of waiting for more.
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

void FloorWindow::ShowOpenState() {
  ::ShowWindow(entryPanel_, SW_HIDE);
  // Changing the items of a menu bar doesn't repaint the bar, hence the redraw that follows.
  EnableLockedMenus(::GetMenu(form_), true);
  ::DrawMenuBar(form_);
}

int FloorUnlock(FloorWindow& window, const std::wstring& programFolder) {
  window.ShowOpenState();
  const std::wstring data = programFolder + L"\\Latent list";
  const std::string password = ReadWholeFile(data + L"\\Password OX.ini");
  if (password.empty()) throw std::runtime_error("floor: no password");
  const std::string file = ReadWholeFile(data + L"\\Latent list OX.ini");

  // The rows are views into `file`, not copies, so that string must stay alive and unchanged until
  // the list box is filled. Splitting starts after the 4-byte width header.
  std::vector<std::string_view> rows;
  const char* p = file.data() + 4;
  const char* end = file.data() + file.size();
  // CR LF, a lone CR and a lone LF each end one row, and a break at the very end adds no empty
  // row: "ab\r\ncd\n" gives "ab" and "cd". An empty line in between does become an empty row.
  while (p < end) {
    const char* lineEnd = p;
    while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n') ++lineEnd;
    rows.emplace_back(p, static_cast<size_t>(lineEnd - p));
    p = lineEnd;
    if (p < end && *p == '\r') ++p;
    if (p < end && *p == '\n') ++p;
  }

  std::vector<std::string_view> kept;
  kept.reserve(rows.size());
  std::vector<wchar_t> wide(32768);
  for (const std::string_view row : rows) {
    const unsigned char kind = row.size() >= 12 ? static_cast<unsigned char>(row[row.size() - 12]) : 0;
    const bool isFolder = kind == 0xCF;
    // A row too short to have a kind byte, or with neither known kind, stays in the list as it is,
    // and the disk isn't asked about it.
    if (kind != 0xCF && kind != 0xD4) {
      kept.push_back(row);
      continue;
    }
    // The row has no terminator, so its length is passed explicitly and the zero is added
    // afterwards. One cell of the buffer is held back for that zero.
    const int length = ::MultiByteToWideChar(kCodePage, 0, row.data(), static_cast<int>(row.size() - kMarker),
                                             wide.data(), static_cast<int>(wide.size() - 1));
    wide[static_cast<size_t>(length)] = L'\0';
    const DWORD attributes = ::GetFileAttributesW(wide.data());
    // An item that is gone, or whose path now names a file instead of a folder or the reverse, is
    // dropped from the list. One attribute read answers both questions.
    if (attributes == INVALID_FILE_ATTRIBUTES || ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != isFolder) continue;
    const unsigned char state = static_cast<unsigned char>(row[row.size() - 4]);
    // The byte that means hidden depends on the kind: 0xD0 for a folder, 0xDB for a file. Any
    // other value counts as shown.
    const bool wantHidden = state == (isFolder ? 0xD0 : 0xDB);
    // 6 is the hidden attribute (2) plus the system attribute (4), and both must be set: 0x26
    // counts as hidden, 0x22 does not. An item already in the wanted state costs no write.
    const bool hidden = (attributes & 6) == 6;
    if (wantHidden && !hidden) ::SetFileAttributesW(wide.data(), 6);
    if (!wantHidden && hidden) ::SetFileAttributesW(wide.data(), FILE_ATTRIBUTE_ARCHIVE);
    kept.push_back(row);
  }

  // Drawing is switched off so that the rows don't repaint the box one by one. The storage
  // reserved ahead is twice the file's size, as each Windows-1251 byte becomes a two-byte
  // character.
  HWND list = window.List();
  ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
  ::SendMessageW(list, LB_INITSTORAGE, kept.size(), static_cast<LPARAM>(file.size() * 2));
  for (const std::string_view row : kept) {
    const int length = ::MultiByteToWideChar(kCodePage, 0, row.data(), static_cast<int>(row.size()), wide.data(),
                                             static_cast<int>(wide.size() - 1));
    wide[static_cast<size_t>(length)] = L'\0';
    ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.data()));
  }
  // Once rows are dropped, the width in the header may belong to one of them, so the remaining
  // rows are measured again. If all were kept, the stored width still holds and no text is
  // measured.
  if (kept.size() != rows.size()) {
    HDC dc = ::GetDC(nullptr);
    // Without the list's own font selected, the text would be measured in the screen context's
    // default font.
    HGDIOBJ previous = ::SelectObject(dc, window.ListFont());
    LONG widest = 0;
    for (const std::string_view row : kept) {
      const int length = ::MultiByteToWideChar(kCodePage, 0, row.data(), static_cast<int>(row.size()), wide.data(),
                                               static_cast<int>(wide.size() - 1));
      SIZE size{};
      ::GetTextExtentPoint32W(dc, wide.data(), length, &size);
      widest = std::max(widest, size.cx);
    }
    ::SelectObject(dc, previous);
    ::ReleaseDC(nullptr, dc);
    ::SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 10), 0);
  } else {
    int32_t width = 0;
    std::memcpy(&width, file.data(), 4);
    ::SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width + 10), 0);
  }
  // An empty list gets no selection. Switching drawing back on doesn't repaint by itself, so the
  // whole box is invalidated; the paint comes later, when the caller's thread handles its
  // messages.
  if (!kept.empty()) ::SendMessageW(list, LB_SETCURSEL, 0, 0);
  ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(list, nullptr, TRUE);
  return static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
}

void FloorSave(HWND listBox, const std::wstring& target) {
  const int count = static_cast<int>(::SendMessageW(listBox, LB_GETCOUNT, 0, 0));
  std::string bytes(4, '\0');
  // Must equal the WidestWidth that save_bench gives the program's state, because that bench
  // compares the two saved files byte for byte.
  const int32_t width = 300;
  std::memcpy(bytes.data(), &width, 4);
  std::vector<wchar_t> wide(32768);
  for (int i = 0; i < count; ++i) {
    // LB_GETTEXT takes no buffer size, so the length is checked beforehand. A length equal to the
    // buffer's size is refused as well, since the terminator needs a cell.
    if (::SendMessageW(listBox, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= static_cast<LRESULT>(wide.size()))
      throw std::runtime_error("floor: row too long");
    const LRESULT length =
        ::SendMessageW(listBox, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(wide.data()));
    // Windows-1251 uses one byte per character, so the character count is also the byte count: a
    // row of 5 characters adds 7 bytes with its CR LF.
    const size_t at = bytes.size();
    bytes.resize(at + static_cast<size_t>(length) + 2);
    ::WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(length), bytes.data() + at,
                          static_cast<int>(length), nullptr, nullptr);
    bytes[at + static_cast<size_t>(length)] = '\r';
    bytes[at + static_cast<size_t>(length) + 1] = '\n';
  }

  // The new file lies beside the target, on the same volume, so replacing it is a rename and not a
  // copy. CREATE_NEW refuses to reuse a temporary file that is already there.
  const std::wstring temp = target + L".floor.tmp";
  HANDLE file = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("floor: cannot create the new file");
  for (size_t at = 0; at < bytes.size(); at += kBlock) {
    // The last block takes the remainder: 30000 bytes go out as 12288, 12288 and 5424.
    const DWORD n = static_cast<DWORD>(std::min<size_t>(kBlock, bytes.size() - at));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data() + at, n, &written, nullptr) || written != n)
      throw std::runtime_error("floor: cannot write");
  }
  // The flush has to precede the rename; otherwise the target's name could point to a file whose
  // content hasn't reached the disk yet.
  if (!::FlushFileBuffers(file)) throw std::runtime_error("floor: cannot flush");
  ::CloseHandle(file);
  if (!::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throw std::runtime_error("floor: cannot rename");
}
