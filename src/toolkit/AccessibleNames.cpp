#include "toolkit/AccessibleNames.h"

#include <iterator>

namespace {

// The published identities of the annotation service and of the two
// properties, spelt out here because the SDKs name them differently.
constexpr CLSID kAccPropServicesClass{0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface{0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kNameProperty{0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr MSAAPROPID kHelpProperty{0xc831e11f, 0x44db, 0x4a99, {0x97, 0x68, 0xcb, 0x8f, 0x97, 0x8b, 0x72, 0x31}};
constexpr MSAAPROPID kProperties[] = {kNameProperty, kHelpProperty};

}  // namespace

ComRef<IAccPropServices> AccessibleNames::SystemService() {
  ComRef<IAccPropServices> service;
  if (FAILED(::CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, kAccPropServicesInterface,
                                reinterpret_cast<void**>(service.Put())))) {
    service.Reset();
  }
  return service;
}

AccessibleNames::~AccessibleNames() {
  for (HWND control : named_) {
    // Nothing is left to do about a refusal while the window goes.
    (void)service_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kProperties,
                                   static_cast<int>(std::size(kProperties)));
  }
}

bool AccessibleNames::Name(HWND control, const std::wstring& name, const std::wstring& help) {
  if (!service_) return false;
  const DWORD client = static_cast<DWORD>(OBJID_CLIENT);
  const bool named = SUCCEEDED(service_->SetHwndPropStr(control, client, CHILDID_SELF, kNameProperty, name.c_str()));
  const bool helped = SUCCEEDED(service_->SetHwndPropStr(control, client, CHILDID_SELF, kHelpProperty, help.c_str()));
  if (named || helped) named_.push_back(control);
  return named || helped;
}
