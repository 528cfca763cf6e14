// A system DLL loaded on first use.
#include <windows.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "expected/DesignValues.h"
#include "win32/SystemLibrary.h"

namespace {

// Nothing in this test program imports the file dialog's DLL.
constexpr const wchar_t* kDialogs = L"comdlg32.dll";

// GetModuleHandleW adds no reference, so asking does not itself keep the DLL loaded.
bool Loaded(const wchar_t* name) { return ::GetModuleHandleW(name) != nullptr; }

// Needs a process in which nothing has loaded the DLL yet, or the first check fails. The inner
// scope destroys the library object before the last check, which passes only once the references
// it took are released.
TEST(SystemLibrary, LoadsItsDllAtTheFirstLookUpAndLetsItGoWhenItGoes) {
  ASSERT_FALSE(Loaded(kDialogs));
  {
    SystemLibrary dialogs(kDialogs);
    EXPECT_FALSE(Loaded(kDialogs)) << "nothing is loaded before a function is asked for";
    const auto open = dialogs.Find<decltype(&::GetOpenFileNameW)>("GetOpenFileNameW");
    ASSERT_TRUE(Loaded(kDialogs));
    const HMODULE module = ::GetModuleHandleW(kDialogs);
    // The system's own look-up in the loaded module gives the address to compare with.
    EXPECT_EQ(reinterpret_cast<void*>(open), reinterpret_cast<void*>(::GetProcAddress(module, "GetOpenFileNameW")));
    const auto error = dialogs.Find<decltype(&::CommDlgExtendedError)>("CommDlgExtendedError");
    EXPECT_EQ(module, ::GetModuleHandleW(kDialogs)) << "loaded once";
    EXPECT_EQ(0u, error()) << "the function found is the one asked for";
  }
  EXPECT_FALSE(Loaded(kDialogs));
}

// ADD_FAILURE follows each look-up because a call that throws nothing would otherwise pass
// unnoticed. The DLL's name stands last in the message when loading fails, but first when a
// function is missing.
TEST(SystemLibrary, AMissingDllOrFunctionIsAnErrorThatNamesIt) {
  SystemLibrary missing(L"ombrix-no-such-library.dll");
  try {
    missing.Find<void (*)()>("Anything");
    ADD_FAILURE() << "a missing DLL gave a function";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), design::messages::kCannotLoadLibrary.bytes + std::string("ombrix-no-such-library.dll"));
  }

  SystemLibrary dialogs(kDialogs);
  try {
    dialogs.Find<void (*)()>("NoSuchFunction");
    ADD_FAILURE() << "a missing function was found";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), "comdlg32.dll" + (design::messages::kNoSuchFunction.bytes + std::string("NoSuchFunction")));
  }
}

}  // namespace
