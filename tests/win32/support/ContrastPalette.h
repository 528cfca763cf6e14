#pragma once

#include <windows.h>

#include <array>
#include <string>

// A high-contrast scheme of the tests' own, dark like the system's High
// Contrast Black, with every colour different so that a pixel tells which
// system colour it came from. Set for the life of the object (the system
// sends WM_SYSCOLORCHANGE to every top-level window), the old colours put
// back afterwards.
class ContrastPalette {
 public:
  static constexpr COLORREF kFace = RGB(32, 32, 32);             // COLOR_BTNFACE
  static constexpr COLORREF kButtonText = RGB(255, 255, 0);      // COLOR_BTNTEXT
  static constexpr COLORREF kWindow = RGB(0, 0, 96);             // COLOR_WINDOW
  static constexpr COLORREF kWindowText = RGB(0, 255, 0);        // COLOR_WINDOWTEXT
  static constexpr COLORREF kLight = RGB(255, 255, 255);         // COLOR_BTNHIGHLIGHT
  static constexpr COLORREF kShadow = RGB(160, 160, 160);        // COLOR_BTNSHADOW

  ContrastPalette() {
    for (size_t i = 0; i < kIndices.size(); ++i) old_[i] = ::GetSysColor(kIndices[i]);
    ::SetSysColors(static_cast<int>(kIndices.size()), kIndices.data(), kColours.data());
  }
  ~ContrastPalette() { ::SetSysColors(static_cast<int>(kIndices.size()), kIndices.data(), old_.data()); }
  ContrastPalette(const ContrastPalette&) = delete;
  ContrastPalette& operator=(const ContrastPalette&) = delete;

 private:
  static constexpr std::array<INT, 6> kIndices{COLOR_BTNFACE, COLOR_BTNTEXT,      COLOR_WINDOW,
                                               COLOR_WINDOWTEXT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  static constexpr std::array<COLORREF, 6> kColours{kFace, kButtonText, kWindow, kWindowText, kLight, kShadow};
  std::array<COLORREF, 6> old_{};
};

inline std::string DescribeColour(COLORREF colour) {
  return "RGB(" + std::to_string(GetRValue(colour)) + ", " + std::to_string(GetGValue(colour)) + ", " +
         std::to_string(GetBValue(colour)) + ")";
}
