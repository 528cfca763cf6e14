#include "support/Dialogs.h"

#include <shlobj.h>

bool IsMessageBox(HWND dialog) { return ::GetDlgItem(dialog, 0xFFFF) != nullptr; }

void TypeIntoFileDialog(HWND dialog, const std::wstring& names) {
  // The name box is edt1 in the classic dialog and cmb13 in the newer one.
  constexpr int kNameEdit = 0x480;
  constexpr int kNameCombo = 0x47C;
  if (::GetDlgItem(dialog, kNameEdit) != nullptr) {
    ::SetDlgItemTextW(dialog, kNameEdit, names.c_str());
  } else {
    ::SetDlgItemTextW(dialog, kNameCombo, names.c_str());
  }
}

namespace {

void ListFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW item{};
  HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &item);
  if (search == INVALID_HANDLE_VALUE) return;
  while (::FindNextFileW(search, &item)) {
  }
  ::FindClose(search);
}

}  // namespace

void SelectInFolderBrowser(HWND browser, const std::wstring& folder) {
  // Wine's browser walks its tree to the folder comparing item ids byte for
  // byte, and an id holds its folder's access time. Listing a folder that
  // changed since it was last listed moves that time (Linux's relatime), so
  // a folder on the way that has just changed (the profile folder of a new
  // prefix) reads one time when the path is parsed and another when the walk
  // lists it, and the selection stays on the Desktop. Listed first, every
  // folder on the way gives both the same time.
  for (size_t slash = folder.find(L'\\'); slash != std::wstring::npos; slash = folder.find(L'\\', slash + 1)) {
    ListFolder(folder.substr(0, slash));
  }
  ::SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
}
