#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cwctype>
#include <string>
#include <vector>

#include "res/resource.h"

// The test programs carry the same resources as Ombrix.exe.
namespace {

#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colourCount, reserved;
  WORD planes, bitCount;
  DWORD bytes;
  WORD id;
};
struct GroupIconHeader {
  WORD reserved, type, count;
  GroupIconEntry entries[1];
};
#pragma pack(pop)

const void* ResourceBytes(LPCWSTR name, LPCWSTR type, DWORD* size) {
  HMODULE module = ::GetModuleHandleW(nullptr);
  HRSRC found = ::FindResourceW(module, name, type);
  if (found == nullptr) return nullptr;
  *size = ::SizeofResource(module, found);
  return ::LockResource(::LoadResource(module, found));
}

std::vector<BYTE> IconPicture(int iconId) {
  DWORD size = 0;
  auto* group = static_cast<const GroupIconHeader*>(ResourceBytes(MAKEINTRESOURCEW(iconId), RT_GROUP_ICON, &size));
  if (group == nullptr || group->count != 1) return {};
  auto* picture = static_cast<const BYTE*>(ResourceBytes(MAKEINTRESOURCEW(group->entries[0].id), RT_ICON, &size));
  return picture == nullptr ? std::vector<BYTE>{} : std::vector<BYTE>(picture, picture + size);
}

TEST(Resources, EachIconIsOne32By32PictureIn16Colours) {
  for (int id : {IDI_OMBRIX, IDI_HELP}) {
    SCOPED_TRACE(id);
    DWORD size = 0;
    auto* group = static_cast<const GroupIconHeader*>(ResourceBytes(MAKEINTRESOURCEW(id), RT_GROUP_ICON, &size));
    ASSERT_NE(nullptr, group);
    ASSERT_EQ(1, group->count);
    const GroupIconEntry& entry = group->entries[0];
    EXPECT_EQ(32, entry.width);
    EXPECT_EQ(32, entry.height);
    EXPECT_EQ(16, entry.colourCount);
    EXPECT_EQ(4, entry.bitCount);
    HICON icon = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, 32,
                                                 32, LR_DEFAULTCOLOR));
    EXPECT_NE(nullptr, icon) << "the system can load it";
    if (icon != nullptr) ::DestroyIcon(icon);
  }
  const std::vector<BYTE> program = IconPicture(IDI_OMBRIX), help = IconPicture(IDI_HELP);
  ASSERT_FALSE(program.empty());
  EXPECT_NE(program, help) << "the help window's picture differs from the program's";
}

TEST(Resources, TheProgramsIconComesFirstSoTheShellShowsItForTheExe) {
  std::vector<ULONG_PTR> ids;
  ::EnumResourceNamesW(
      ::GetModuleHandleW(nullptr), RT_GROUP_ICON,
      [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR data) -> BOOL {
        reinterpret_cast<std::vector<ULONG_PTR>*>(data)->push_back(reinterpret_cast<ULONG_PTR>(name));
        return TRUE;
      },
      reinterpret_cast<LONG_PTR>(&ids));
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(static_cast<ULONG_PTR>(IDI_OMBRIX), ids.front());
}

TEST(Resources, TheManifestBringsCommonControls6AndDpiAwareness) {
  // Loaded by name, the library comes from the activation context that the
  // manifest sets up.
  HMODULE controls = ::LoadLibraryW(L"comctl32.dll");
  ASSERT_NE(nullptr, controls);
  // Version 6 lives in the side-by-side store, the old version 5 in the
  // system folder. (Neither its DllGetVersion nor its exports tell them
  // apart under Wine.)
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(controls, path, MAX_PATH);
  std::wstring folder = path;
  for (wchar_t& c : folder) c = static_cast<wchar_t>(::towlower(c));
  EXPECT_NE(std::wstring::npos, folder.find(L"\\winsxs\\"))
      << "common controls 6, which the tooltips and the visual styles need";
  EXPECT_TRUE(::IsProcessDPIAware()) << "the windows scale themselves instead of being stretched";
}

// Windows lets a long-path-aware program pass paths beyond MAX_PATH without
// the extended form where the system's setting allows it; Wine has no such
// switch, so the declaration itself is what can be checked here.
TEST(Resources, TheManifestDeclaresLongPathAwareness) {
  DWORD size = 0;
  const auto* bytes = static_cast<const char*>(
      ResourceBytes(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST, &size));
  ASSERT_NE(nullptr, bytes);
  const std::string manifest(bytes, size);
  const std::string element =
      "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>";
  const size_t at = manifest.find(element);
  ASSERT_NE(std::string::npos, at) << manifest;
  const size_t settings = manifest.rfind("<windowsSettings>", at);
  ASSERT_NE(std::string::npos, settings) << "inside the application's windowsSettings";
  EXPECT_EQ(std::string::npos, manifest.substr(settings, at - settings).find("</windowsSettings>"));
}

// Per-monitor v2 where the system knows it (Windows 10 1703 on), system
// awareness before that: the windows rebuild themselves on WM_DPICHANGED.
TEST(Resources, TheManifestAsksForPerMonitorAwarenessAndSystemAwarenessWhereThatIsUnknown) {
  DWORD size = 0;
  const auto* bytes = static_cast<const char*>(
      ResourceBytes(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST, &size));
  ASSERT_NE(nullptr, bytes);
  const std::string manifest(bytes, size);
  for (const char* element :
       {"<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>",
        "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, System"
        "</dpiAwareness>"}) {
    EXPECT_NE(std::string::npos, manifest.find(element)) << element;
  }

  // The awareness level, which per-monitor v1 and v2 share. Wine 8 reports
  // it for a manifest with dpiAware alone too, so there the declaration above
  // is what shows a fault; Windows reports system awareness for that.
  using ThreadContext = DPI_AWARENESS_CONTEXT(WINAPI*)();
  using AwarenessOf = int(WINAPI*)(DPI_AWARENESS_CONTEXT);
  HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
  auto threadContext =
      reinterpret_cast<ThreadContext>(reinterpret_cast<void*>(::GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
  auto awarenessOf = reinterpret_cast<AwarenessOf>(
      reinterpret_cast<void*>(::GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
  if (threadContext == nullptr || awarenessOf == nullptr) GTEST_SKIP() << "the system knows no per-monitor awareness";
  constexpr int kPerMonitorAware = 2;  // DPI_AWARENESS_PER_MONITOR_AWARE
  EXPECT_EQ(kPerMonitorAware, awarenessOf(threadContext())) << "the system reads the manifest as per-monitor aware";
}

TEST(Resources, TheVersionInformationNamesTheProduct) {
  HMODULE library = ::LoadLibraryW(L"version.dll");
  ASSERT_NE(nullptr, library);
  using SizeFn = DWORD(WINAPI*)(LPCWSTR, LPDWORD);
  using InfoFn = BOOL(WINAPI*)(LPCWSTR, DWORD, DWORD, LPVOID);
  using QueryFn = BOOL(WINAPI*)(LPCVOID, LPCWSTR, LPVOID*, PUINT);
  auto infoSize = reinterpret_cast<SizeFn>(reinterpret_cast<void*>(::GetProcAddress(library, "GetFileVersionInfoSizeW")));
  auto info = reinterpret_cast<InfoFn>(reinterpret_cast<void*>(::GetProcAddress(library, "GetFileVersionInfoW")));
  auto query = reinterpret_cast<QueryFn>(reinterpret_cast<void*>(::GetProcAddress(library, "VerQueryValueW")));
  ASSERT_TRUE(infoSize && info && query);

  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD ignored = 0;
  std::vector<BYTE> block(infoSize(path, &ignored));
  ASSERT_FALSE(block.empty());
  ASSERT_TRUE(info(path, 0, static_cast<DWORD>(block.size()), block.data()));

  struct Translation {
    WORD language, codePage;
  }* translation = nullptr;
  UINT length = 0;
  ASSERT_TRUE(query(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
  ASSERT_GE(length, sizeof(Translation));
  wchar_t key[64];
  ::wsprintfW(key, L"\\StringFileInfo\\%04x%04x\\ProductName", translation->language, translation->codePage);
  wchar_t* product = nullptr;
  ASSERT_TRUE(query(block.data(), key, reinterpret_cast<void**>(&product), &length));
  EXPECT_EQ(std::wstring(L"Ombrix"), product);
  ::FreeLibrary(library);
}

}  // namespace
