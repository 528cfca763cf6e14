/*
 * Reads the last error before the text is built, so building cannot change it.
 */
#include "toolkit/WindowError.h"

#include "texts/Texts.h"

WindowError::WindowError(const char* what) : WindowError(what, ::GetLastError()) {}

WindowError::WindowError(const char* what, DWORD code) : std::runtime_error(CallFailedText(what, code)), code_(code) {}
