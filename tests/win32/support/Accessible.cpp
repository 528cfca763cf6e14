/*
 * Reads the accessible object of a window's client area and turns its answers into plain C++
 * values that a test can compare. ReadClientObject fetches the object, then asks it for one
 * property after another with the child id from Self, and Take turns each returned BSTR into a
 * std::wstring. StateNames makes the state bits readable when a comparison fails.
 */
#include "support/Accessible.h"

namespace {

// Takes over the BSTR: it is freed here, so the caller must not use it again. The length comes
// from SysStringLen, which keeps embedded nulls; a null BSTR gives an empty string.
std::wstring Take(BSTR text) {
  std::wstring taken = text != nullptr ? std::wstring(text, ::SysStringLen(text)) : std::wstring();
  ::SysFreeString(text);
  return taken;
}

}  // namespace

VARIANT Self() {
  VARIANT self;
  ::VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

ComRef<IAccessible> AccessibleOf(HWND hwnd) {
  ComRef<IAccessible> object;
  if (FAILED(::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(object.Put())))) {
    object.Reset();
  }
  return object;
}

ReadAccessible ReadClientObject(HWND hwnd) {
  ReadAccessible read;
  ComRef<IAccessible> object;
  read.found = ::AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                            reinterpret_cast<void**>(object.Put()));
  // With no object the other fields keep their defaults, and `found` tells the caller why.
  if (FAILED(read.found) || !object) return read;
  const VARIANT self = Self();
  VARIANT value;
  ::VariantInit(&value);
  // Each property stands alone: one that fails leaves its default and the next is still asked for.
  // A role may also come as a string, which is passed over here.
  if (SUCCEEDED(object->get_accRole(self, &value)) && value.vt == VT_I4) read.role = value.lVal;
  ::VariantClear(&value);
  if (SUCCEEDED(object->get_accState(self, &value)) && value.vt == VT_I4) read.state = value.lVal;
  ::VariantClear(&value);
  BSTR text = nullptr;
  if (SUCCEEDED(object->get_accName(self, &text))) read.name = Take(text);
  text = nullptr;
  if (SUCCEEDED(object->get_accDescription(self, &text))) read.description = Take(text);
  text = nullptr;
  if (SUCCEEDED(object->get_accDefaultAction(self, &text))) read.defaultAction = Take(text);
  long left = 0, top = 0, width = 0, height = 0;
  if (SUCCEEDED(object->accLocation(&left, &top, &width, &height, self))) {
    // accLocation gives a size, RECT wants edges: left 10 and width 30 make right 40.
    read.location = RECT{left, top, left + width, top + height};
  }
  return read;
}

std::string StateNames(LONG state) {
  const struct {
    LONG bit;
    const char* name;
  } names[] = {{STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_INVISIBLE, "invisible"},
               {STATE_SYSTEM_FOCUSABLE, "focusable"},     {STATE_SYSTEM_FOCUSED, "focused"},
               {STATE_SYSTEM_PRESSED, "pressed"},         {STATE_SYSTEM_OFFSCREEN, "offscreen"}};
  std::string text;
  for (const auto& name : names) {
    if ((state & name.bit) == 0) continue;
    if (!text.empty()) text += "|";
    text += name.name;
    // Named bits are taken out so that the rest can be shown as one decimal number: 1 | 64 reads
    // "unavailable|64".
    state &= ~name.bit;
  }
  if (state != 0) {
    if (!text.empty()) text += "|";
    text += std::to_string(state);
  }
  return text.empty() ? "normal" : text;
}
