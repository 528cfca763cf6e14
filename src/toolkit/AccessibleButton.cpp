/*
 * Answers accessibility calls about one button window from a small set of facts and from the live
 * window. The getters follow one order: refuse a null out pointer, blank the result, check the
 * connection and the child id, then answer, so a failed call leaves no stale value behind.
 * ButtonAccessible creates the counted object, hands it to clients through Answer, and empties its
 * facts on destruction. From then on the emptied facts make Connected() false, which is what turns
 * later calls away.
 */
#include "toolkit/AccessibleButton.h"

#include <ole2.h>
#include <oleacc.h>

#include <atomic>
#include <utility>

#include "texts/Texts.h"

// Interfaces by __uuidof: MinGW's import library of oleacc exports
// IID_IAccessible as code, so the name may link to the wrong bytes.
namespace {

// The type is tested first, because lVal means something only when vt says VT_I4. An empty VARIANT
// is therefore not taken for the button itself.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// An empty text is no text: S_FALSE with no string, as MSAA asks.
HRESULT HandOut(const std::wstring& text, BSTR* out) {
  *out = nullptr;
  // The length is passed along, so the copy does not depend on a terminator. The caller owns the
  // new string and frees it with SysFreeString.
  if (text.empty()) return S_FALSE;
  *out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// VariantInit does not free earlier contents, so `out` must not hold a string or an interface that
// is still owned.
void SetNumber(VARIANT* out, LONG value) {
  ::VariantInit(out);
  out->vt = VT_I4;
  out->lVal = value;
}

}  // namespace

class ButtonAccessible::Object final : public IAccessible {
 public:
  // COM counts the object's references, so the object ends itself when the
  // last one goes: its one `new` is here, whose reference a ComRef adopts at
  // once, and its one `delete` is in Release.
  static ComRef<Object> Make(AccessibleButtonFacts facts) {
    return ComRef<Object>::Adopt(new Object(std::move(facts)));
  }

  // The button is going: a client that still holds the object must not reach
  // its window or its owner any more.
  void Disconnect() { facts_ = AccessibleButtonFacts{}; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    // IAccessible derives from IDispatch, and that from IUnknown, in a single line. One pointer
    // therefore serves all three ids, and a client comparing IUnknown pointers sees one identity.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      // This reference belongs to the caller, who must release it.
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The result is kept in a local because no member may be read after the delete. The decrement
    // is atomic, so only one of several releasing threads can see zero.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // Screen readers call IAccessible through its table of methods; no type
  // information is offered for late binding.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (!Connected()) return RPC_E_DISCONNECTED;
    // The button's window object, as the system builds it for any window.
    return ::AccessibleObjectFromWindow(facts_.button, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                        reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    // Zero children makes the button a leaf: clients address it as CHILDID_SELF, the one id that
    // Check accepts.
    return Connected() ? S_OK : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
    if (child == nullptr) return E_POINTER;
    *child = nullptr;
    return Connected() ? E_INVALIDARG : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (name == nullptr) return E_POINTER;
    *name = nullptr;
    const HRESULT valid = Check(child);
    return valid != S_OK ? valid : HandOut(facts_.name, name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (value == nullptr) return E_POINTER;
    *value = nullptr;
    const HRESULT valid = Check(child);
    return valid != S_OK ? valid : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (description == nullptr) return E_POINTER;
    *description = nullptr;
    const HRESULT valid = Check(child);
    return valid != S_OK ? valid : HandOut(facts_.description, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (role == nullptr) return E_POINTER;
    ::VariantInit(role);
    const HRESULT valid = Check(child);
    if (valid != S_OK) return valid;
    SetNumber(role, ROLE_SYSTEM_PUSHBUTTON);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (state == nullptr) return E_POINTER;
    ::VariantInit(state);
    const HRESULT valid = Check(child);
    if (valid != S_OK) return valid;
    // Never STATE_SYSTEM_FOCUSABLE: the button stays out of the Tab order.
    LONG bits = 0;
    // IsWindowVisible looks at the parents too, so a button on a hidden panel is reported
    // invisible although its own style says visible.
    if (!::IsWindowVisible(facts_.button)) bits |= STATE_SYSTEM_INVISIBLE;
    // Asked anew on each query, so the state is never a stored one. Without a callback the button
    // counts as able to act.
    if (facts_.actsNow && !facts_.actsNow()) bits |= STATE_SYSTEM_UNAVAILABLE;
    SetNumber(state, bits);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    if (help == nullptr) return E_POINTER;
    *help = nullptr;
    const HRESULT valid = Check(child);
    // The hint is handed out as the description, so here the answer is that there is no help text.
    return valid != S_OK ? valid : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    if (file == nullptr || topic == nullptr) return E_POINTER;
    *file = nullptr;
    *topic = 0;
    const HRESULT valid = Check(child);
    return valid != S_OK ? valid : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    if (shortcut == nullptr) return E_POINTER;
    *shortcut = nullptr;
    const HRESULT valid = Check(child);
    return valid != S_OK ? valid : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    ::VariantInit(focus);
    // S_FALSE with an empty VARIANT says that nothing in this object has the focus.
    return Connected() ? S_FALSE : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    ::VariantInit(selection);
    return Connected() ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (action == nullptr) return E_POINTER;
    *action = nullptr;
    const HRESULT valid = Check(child);
    return valid != S_OK ? valid : HandOut(kPressActionName, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT child) override {
    const HRESULT valid = Check(child);
    return valid != S_OK ? valid : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    *left = *top = *width = *height = 0;
    const HRESULT valid = Check(child);
    if (valid != S_OK) return valid;
    RECT rect{};
    // Screen coordinates, as MSAA expects, turned from edges into sizes: left 100 and right 175
    // give a width of 75.
    if (!::GetWindowRect(facts_.button, &rect)) return HRESULT_FROM_WIN32(::GetLastError());
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    ::VariantInit(end);
    const HRESULT valid = Check(start);
    // The window object around the button knows its neighbours.
    return valid != S_OK ? valid : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* at) override {
    if (at == nullptr) return E_POINTER;
    ::VariantInit(at);
    if (!Connected()) return RPC_E_DISCONNECTED;
    RECT rect{};
    if (!::GetWindowRect(facts_.button, &rect)) return HRESULT_FROM_WIN32(::GetLastError());
    // PtInRect leaves out the right and bottom edges: with left 100 and right 175, x = 174 hits
    // and x = 175 does not.
    if (!::PtInRect(&rect, POINT{x, y})) return S_FALSE;
    SetNumber(at, CHILDID_SELF);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    const HRESULT valid = Check(child);
    if (valid != S_OK) return valid;
    // Success means only that the message was queued; the click runs later, when the button's
    // thread fetches it.
    if (!::PostMessageW(facts_.button, BM_CLICK, 0, 0)) return HRESULT_FROM_WIN32(::GetLastError());
    return S_OK;
  }
  // Long out of use: a program's names are its own.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  explicit Object(AccessibleButtonFacts facts) : facts_(std::move(facts)) {}
  // Private, so that nothing outside the class can delete the object past its count.
  ~Object() = default;

  // The null test covers an object after Disconnect, IsWindow a window destroyed before that.
  bool Connected() const { return facts_.button != nullptr && ::IsWindow(facts_.button); }
  // The connection is checked first, so a client of a vanished button learns that it is gone,
  // whatever child id it passed.
  HRESULT Check(const VARIANT& child) const {
    if (!Connected()) return RPC_E_DISCONNECTED;
    return IsSelf(child) ? S_OK : E_INVALIDARG;
  }

  // Starts at one for the reference that Make hands to the ComRef; starting at zero would leave
  // that reference uncounted.
  std::atomic<ULONG> references_{1};
  AccessibleButtonFacts facts_;
};

ButtonAccessible::ButtonAccessible(AccessibleButtonFacts facts) : object_(Object::Make(std::move(facts))) {}

// The body runs before object_ is destroyed, so the handle's own reference still keeps the object
// alive during Disconnect.
ButtonAccessible::~ButtonAccessible() { object_->Disconnect(); }

LRESULT ButtonAccessible::Answer(WPARAM wParam) const {
  // LresultFromObject takes a reference of its own for the client; a failure
  // comes back as a negative HRESULT.
  const LRESULT answer = ::LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object_.Get()));
  // On zero, ButtonPanel::HandleMessage goes on to DefWindowProcW, and the system describes the
  // window instead.
  return answer > 0 ? answer : 0;
}
