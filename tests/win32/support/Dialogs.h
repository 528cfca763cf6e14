#pragma once

#include <windows.h>

#include <string>

// What a user does in the system's dialogs, done to a dialog that a
// ModalCatcher caught.

// True for a message box (its text is the static with id 0xFFFF).
bool IsMessageBox(HWND dialog);
// Types `names` into the file dialog's name box; the catcher's OK confirms it.
void TypeIntoFileDialog(HWND dialog, const std::wstring& names);
// Selects `folder` in the folder browser; the catcher's OK confirms it.
void SelectInFolderBrowser(HWND browser, const std::wstring& folder);
