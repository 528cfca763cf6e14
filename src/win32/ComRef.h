#pragma once

#include <unknwn.h>

#include <utility>

// One counted reference to a COM object: released exactly once, copied by
// taking a reference of its own.
template <typename T>
class ComRef {
 public:
  ComRef() = default;
  // Takes over a reference that the caller holds already (a fresh object, an
  // out-parameter of a COM call).
  static ComRef Adopt(T* object) {
    ComRef ref;
    ref.object_ = object;
    return ref;
  }
  ~ComRef() { Reset(); }
  ComRef(const ComRef& other) : object_(other.object_) {
    if (object_ != nullptr) object_->AddRef();
  }
  ComRef(ComRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ComRef& operator=(ComRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // For a COM call that hands out a reference: the old one goes first.
  T** Put() {
    Reset();
    return &object_;
  }
  void Reset() {
    if (object_ != nullptr) std::exchange(object_, nullptr)->Release();
  }

 private:
  T* object_ = nullptr;
};
