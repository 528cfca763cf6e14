// Lets the end-to-end scenarios look at the program as Windows sees it, from
// another process: file attributes, top-level windows, a message box's text,
// the main window's controls and list. Output is UTF-8, one item per line.
//   probe attr PATH...        attributes (decimal, -1 unreadable) and size
//   probe windows             class, title, enabled, rect of visible top-level windows
//   probe children CLASS      class, id, visible, rect (screen), text and (for
//                             edits) whether editable, of the first visible
//                             top-level CLASS window's controls
//   probe lines               the main window's list box lines, then "selected N"
//   probe message             text of the visible message box, if any
//   probe close CLASS         asks every visible top-level CLASS window to close
//   probe minimize CLASS      minimises the first visible top-level CLASS window
//   probe iconic CLASS        1 when that window is minimised, else 0
//   probe foreground          class of the foreground window
//   probe prompt-timing       prints "waiting", then waits for the main window
//                             to appear and prints how long after that the
//                             prompt was last seen and the masked field first
//                             seen: "prompt-until MS masked-at MS"
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return name;
}

std::wstring TextOf(HWND hwnd) {
  LRESULT length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(wcslen(text.c_str()));
  return text;
}

std::vector<HWND> TopLevel() {
  std::vector<HWND> found;
  EnumWindows(
      [](HWND hwnd, LPARAM param) -> BOOL {
        if (IsWindowVisible(hwnd)) reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND FindTop(const std::wstring& className) {
  for (HWND hwnd : TopLevel())
    if (ClassOf(hwnd) == className) return hwnd;
  return nullptr;
}

void PrintRect(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  std::printf("%ld %ld %ld %ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
}

std::vector<HWND> Descendants(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM param) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}


// The main window's password field, once the main window shows.
HWND VisiblePasswordField() {
  HWND top = FindTop(L"TForm1");
  if (top == nullptr) return nullptr;
  for (HWND child : Descendants(top)) {
    if (_wcsicmp(ClassOf(child).c_str(), L"Edit") == 0) return child;
  }
  return nullptr;
}

// Watches the password field from the moment the window shows, every few
// milliseconds, on the program's real timer.
int PromptTiming() {
  using Clock = std::chrono::steady_clock;
  std::printf("waiting\n");
  std::fflush(stdout);
  const auto giveUp = Clock::now() + std::chrono::seconds(30);
  HWND field = nullptr;
  while ((field = VisiblePasswordField()) == nullptr) {
    if (Clock::now() > giveUp) return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  const auto shown = Clock::now();
  auto since = [&] { return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - shown).count(); };
  long long promptUntil = -1;
  while (since() < 10000) {
    const bool readOnly = (GetWindowLongPtrW(field, GWL_STYLE) & ES_READONLY) != 0;
    const LRESULT mask = SendMessageW(field, EM_GETPASSWORDCHAR, 0, 0);
    const std::wstring text = TextOf(field);
    if (readOnly && mask == 0 && !text.empty()) {
      promptUntil = since();
    } else if (!readOnly && mask == L'*') {
      std::printf("prompt-until %lld masked-at %lld\n", promptUntil, since());
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::printf("prompt-until %lld masked-at never\n", promptUntil);
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  std::wstring command = argv[1];
  if (command == L"attr") {
    for (int i = 2; i < argc; ++i) {
      WIN32_FILE_ATTRIBUTE_DATA data{};
      if (!GetFileAttributesExW(argv[i], GetFileExInfoStandard, &data)) {
        std::printf("-1 -1\n");
        continue;
      }
      unsigned long long size = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
      std::printf("%lu %llu\n", data.dwFileAttributes, size);
    }
  } else if (command == L"windows") {
    for (HWND hwnd : TopLevel()) {
      std::printf("%s\t%s\t%d\t", Utf8(ClassOf(hwnd)).c_str(), Utf8(TextOf(hwnd)).c_str(), IsWindowEnabled(hwnd) ? 1 : 0);
      PrintRect(hwnd);
      std::printf("\n");
    }
  } else if (command == L"children" && argc > 2) {
    HWND top = FindTop(argv[2]);
    if (top == nullptr) return 1;
    for (HWND child : Descendants(top)) {
      std::printf("%s\t%d\t%d\t", Utf8(ClassOf(child)).c_str(), GetDlgCtrlID(child), IsWindowVisible(child) ? 1 : 0);
      PrintRect(child);
      const bool edit = _wcsicmp(ClassOf(child).c_str(), L"Edit") == 0;
      const bool editable = edit && (GetWindowLongPtrW(child, GWL_STYLE) & ES_READONLY) == 0;
      std::printf("\t%s\t%s\n", Utf8(TextOf(child)).c_str(), edit ? (editable ? "editable" : "read-only") : "-");
    }
  } else if (command == L"lines") {
    HWND top = FindTop(L"TForm1");
    if (top == nullptr) return 1;
    for (HWND child : Descendants(top)) {
      if (_wcsicmp(ClassOf(child).c_str(), L"ListBox") != 0) continue;
      LRESULT count = SendMessageW(child, LB_GETCOUNT, 0, 0);
      for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = SendMessageW(child, LB_GETTEXTLEN, i, 0);
        std::wstring line(static_cast<size_t>(length) + 1, L'\0');
        SendMessageW(child, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
        line.resize(static_cast<size_t>(length));
        std::printf("%s\n", Utf8(line).c_str());
      }
      std::printf("selected %ld\n", static_cast<long>(SendMessageW(child, LB_GETCURSEL, 0, 0)));
      return 0;
    }
    return 1;
  } else if (command == L"message") {
    for (HWND hwnd : TopLevel()) {
      if (ClassOf(hwnd) != L"#32770") continue;
      HWND text = GetDlgItem(hwnd, 0xFFFF);
      if (text != nullptr) std::printf("%s\n", Utf8(TextOf(text)).c_str());
      return 0;
    }
    return 1;
  } else if (command == L"close" && argc > 2) {
    for (HWND hwnd : TopLevel())
      if (ClassOf(hwnd) == argv[2]) PostMessageW(hwnd, WM_CLOSE, 0, 0);
  } else if ((command == L"minimize" || command == L"iconic") && argc > 2) {
    HWND top = FindTop(argv[2]);
    if (top == nullptr) return 1;
    if (command == L"minimize") {
      ShowWindowAsync(top, SW_MINIMIZE);
    } else {
      std::printf("%d\n", IsIconic(top) ? 1 : 0);
    }
  } else if (command == L"foreground") {
    HWND foreground = GetForegroundWindow();
    if (foreground == nullptr) return 1;
    std::printf("%s\n", Utf8(ClassOf(foreground)).c_str());
  } else if (command == L"prompt-timing") {
    return PromptTiming();
  } else {
    return 2;
  }
  return 0;
}
