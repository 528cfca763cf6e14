#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cwchar>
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
  auto threadContext = reinterpret_cast<ThreadContext>(
      reinterpret_cast<void*>(::GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
  auto awarenessOf = reinterpret_cast<AwarenessOf>(
      reinterpret_cast<void*>(::GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
  if (threadContext == nullptr || awarenessOf == nullptr) GTEST_SKIP() << "the system knows no per-monitor awareness";
  constexpr int kPerMonitorAware = 2;  // DPI_AWARENESS_PER_MONITOR_AWARE
  EXPECT_EQ(kPerMonitorAware, awarenessOf(threadContext())) << "the system reads the manifest as per-monitor aware";
}

// A program file's version resource as Windows reads it (version.dll,
// loaded as any program would that shows a file's properties).
class VersionResource {
 public:
  explicit VersionResource(const std::wstring& path) : library_(::LoadLibraryW(L"version.dll")) {
    if (library_ == nullptr) return;
    using SizeFn = DWORD(WINAPI*)(LPCWSTR, LPDWORD);
    using InfoFn = BOOL(WINAPI*)(LPCWSTR, DWORD, DWORD, LPVOID);
    auto infoSize = reinterpret_cast<SizeFn>(reinterpret_cast<void*>(::GetProcAddress(library_, "GetFileVersionInfoSizeW")));
    auto info = reinterpret_cast<InfoFn>(reinterpret_cast<void*>(::GetProcAddress(library_, "GetFileVersionInfoW")));
    query_ = reinterpret_cast<QueryFn>(reinterpret_cast<void*>(::GetProcAddress(library_, "VerQueryValueW")));
    if (infoSize == nullptr || info == nullptr || query_ == nullptr) return;
    DWORD ignored = 0;
    block_.resize(infoSize(path.c_str(), &ignored));
    if (block_.empty() || !info(path.c_str(), 0, static_cast<DWORD>(block_.size()), block_.data())) block_.clear();
  }
  ~VersionResource() {
    if (library_ != nullptr) ::FreeLibrary(library_);
  }
  VersionResource(const VersionResource&) = delete;
  VersionResource& operator=(const VersionResource&) = delete;

  bool Read() const { return !block_.empty(); }

  const VS_FIXEDFILEINFO* Numbers() const {
    void* value = nullptr;
    UINT length = 0;
    if (!Read() || !query_(block_.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(value);
  }

  // A value of the string table that the translation names; empty if none.
  std::wstring Text(const std::wstring& name) const {
    struct Translation {
      WORD language, codePage;
    }* translation = nullptr;
    UINT length = 0;
    if (!Read() || !query_(block_.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof(Translation)) {
      return {};
    }
    wchar_t key[128];
    ::wsprintfW(key, L"\\StringFileInfo\\%04x%04x\\%s", translation->language, translation->codePage, name.c_str());
    wchar_t* value = nullptr;
    if (!query_(block_.data(), key, reinterpret_cast<void**>(&value), &length)) return {};
    return value;
  }

 private:
  using QueryFn = BOOL(WINAPI*)(LPCVOID, LPCWSTR, LPVOID*, PUINT);
  HMODULE library_;
  QueryFn query_ = nullptr;
  std::vector<BYTE> block_;
};

TEST(Resources, TheVersionInformationNamesTheProduct) {
  wchar_t path[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, path, MAX_PATH);
  const VersionResource version(path);
  ASSERT_TRUE(version.Read());
  EXPECT_EQ(std::wstring(L"Ombrix"), version.Text(L"ProductName"));
}

// Ombrix.exe itself, as built: its file and product versions, as numbers and
// as texts, are the project's version.
TEST(Resources, TheProgramCarriesTheProjectsVersion) {
  const std::wstring projectVersion = L"" OMBRIX_PROJECT_VERSION;
  unsigned major = 0, minor = 0, patch = 0;
  ASSERT_EQ(3, ::swscanf(projectVersion.c_str(), L"%u.%u.%u", &major, &minor, &patch)) << OMBRIX_PROJECT_VERSION;

  const VersionResource version(L"" OMBRIX_EXE_PATH);
  ASSERT_TRUE(version.Read()) << OMBRIX_EXE_PATH;
  const VS_FIXEDFILEINFO* numbers = version.Numbers();
  ASSERT_NE(nullptr, numbers);
  EXPECT_EQ(numbers->dwSignature, 0xFEEF04BDu);
  const DWORD high = MAKELONG(minor, major), low = MAKELONG(0, patch);
  EXPECT_EQ(numbers->dwFileVersionMS, high);
  EXPECT_EQ(numbers->dwFileVersionLS, low);
  EXPECT_EQ(numbers->dwProductVersionMS, high);
  EXPECT_EQ(numbers->dwProductVersionLS, low);
  EXPECT_EQ(version.Text(L"FileVersion"), projectVersion);
  EXPECT_EQ(version.Text(L"ProductVersion"), projectVersion);
  EXPECT_EQ(version.Text(L"OriginalFilename"), L"Ombrix.exe");
}

}  // namespace
