#include "win32/Win32Ui.h"

#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <memory>

#include "win32/Cp1251.h"
#include "win32/FileErrorText.h"
#include "win32/OpenFileNames.h"
#include "win32/ProcessPaths.h"
#include "win32/ShellNameText.h"

namespace {

std::wstring TitleFromProgramPath(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind(L'.');
  if (dot != std::wstring::npos && dot > 0) name.resize(dot);
  return name;
}

struct PidlFree {
  void operator()(ITEMIDLIST* pidl) const { ::CoTaskMemFree(pidl); }
};
using ScopedPidl = std::unique_ptr<ITEMIDLIST, PidlFree>;

// The longest path the system can name, in characters (UNICODE_STRING's limit).
constexpr size_t kLongestPath = 32768;

// Room for thousands of names picked at once.
constexpr size_t kFileNamesCapacity = 1 << 18;

// Often enough that a window being uncovered is repainted without a visible
// wait, well within the 5 s after which Windows takes a window for hung.
constexpr ULONGLONG kLetInEveryMs = 50;
// A window that keeps asking to be painted must not hold the pass up.
constexpr int kMostPaintsAtOnce = 64;

}  // namespace

Win32Ui::Win32Ui(HWND owner) : owner_(owner), title_(TitleFromProgramPath(ProgramFilePathWide())) {}

void Win32Ui::ShowMessage(const std::string& text) {
  // The box has only OK; which button closed it tells nothing.
  ::MessageBoxW(owner_, Widen(text).c_str(), title_.c_str(), MB_OK);
}

void Win32Ui::ShowFileError(const FileError& error) {
  // As above: OK is the only answer.
  ::MessageBoxW(owner_, FileErrorText(error).c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
}

void Win32Ui::SetCursor(MouseCursor cursor) {
  // Shared system cursors: nothing to free. The previous cursor is not needed.
  ::SetCursor(::LoadCursorW(nullptr, cursor == MouseCursor::Hourglass ? IDC_WAIT : IDC_ARROW));
}

void Win32Ui::ShellOpen(const std::string& target) {
  // What the shell does with the item, failure included, is the shell's to
  // show; the program does not look at the result.
  ::ShellExecuteW(owner_, L"open", Widen(target).c_str(), L"", nullptr, SW_SHOW);
}

std::optional<ShellNames> Win32Ui::SelectDirectory(const std::string& caption) {
  const std::wstring title = Widen(caption);
  BROWSEINFOW browse{};
  browse.hwndOwner = owner_;
  browse.pidlRoot = nullptr;
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  ScopedPidl chosen(::SHBrowseForFolderW(&browse));
  if (!chosen) return std::nullopt;

  // Room for the longest path Windows has, so that no folder is cut off at
  // MAX_PATH; a folder without a file-system path gives no name.
  std::wstring buffer(kLongestPath, L'\0');
  std::wstring path;
  if (::SHGetPathFromIDListEx(chosen.get(), buffer.data(), static_cast<DWORD>(buffer.size()), GPFIDL_DEFAULT)) {
    path = buffer.c_str();
  }
  return ToShellNames({path});
}

std::optional<ShellNames> Win32Ui::OpenFiles() {
  std::wstring buffer(kFileNamesCapacity, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner_;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = static_cast<DWORD>(buffer.size());
  // No trace in the shell's recent items: the user picks things to conceal.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_ENABLESIZING | OFN_DONTADDTORECENT;
  // A failure of the dialog itself (CommDlgExtendedError) leaves the user
  // where a cancel does: nothing was chosen, so nothing is added.
  const auto getOpenFileName = dialogs_.Find<decltype(&::GetOpenFileNameW)>("GetOpenFileNameW");
  if (!getOpenFileName(&dialog)) return std::nullopt;

  return ToShellNames(SplitOpenFileNames(buffer));
}

void Win32Ui::ShowRefusedNames(const std::string& line, const std::vector<std::string>& names) {
  // As ShowMessage: OK is the only answer.
  ::MessageBoxW(owner_, RefusalText(line, names).c_str(), title_.c_str(), MB_OK);
}

void Win32Ui::StayResponsive() {
  const ULONGLONG now = ::GetTickCount64();
  if (now - lastLetIn_ < kLetInEveryMs) return;
  lastLetIn_ = now;
  lettingMessagesIn_ = true;
  // Whatever the messages let in do, the flag must not outlive this call.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{lettingMessagesIn_};
  MSG message{};
  // Asking for sent messages alone delivers them and returns none; posted
  // messages and input are not looked at and stay queued.
  ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  for (int i = 0; i < kMostPaintsAtOnce; ++i) {
    if (!::PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE | PM_QS_PAINT)) break;
    ::DispatchMessageW(&message);
  }
}

void Win32Ui::BlockShutdown(const std::string& reason) {
  // The answer to the session's end is what holds it up; a reason the system
  // does not take (Wine has none to show) changes nothing about that.
  (void)::ShutdownBlockReasonCreate(owner_, Widen(reason).c_str());
  shutdownBlocked_ = true;
}

void Win32Ui::UnblockShutdown() {
  if (!shutdownBlocked_) return;
  shutdownBlocked_ = false;
  // As above: nothing else depends on the system having taken it.
  (void)::ShutdownBlockReasonDestroy(owner_);
}

bool Win32Ui::HighContrast() {
  HIGHCONTRASTW settings{};
  settings.cbSize = sizeof settings;
  // A system that cannot say has no high-contrast mode to follow.
  if (!::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof settings, &settings, 0)) return false;
  return (settings.dwFlags & HCF_HIGHCONTRASTON) != 0;
}
