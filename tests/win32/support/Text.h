#pragma once

#include <windows.h>

#include <string>

// UTF-8 for test output (GoogleTest prints narrow strings).
std::string Utf8(const std::wstring& text);

std::wstring WindowText(HWND hwnd);
std::wstring ClassNameOf(HWND hwnd);
