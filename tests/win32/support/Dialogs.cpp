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

void SelectInFolderBrowser(HWND browser, const std::wstring& folder) {
  ::SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
}
