#pragma once
#include <type_traits>

#include "engine/instance.h"
#include "engine/world.h"

namespace eng {

// A weak handle to an instance of kind T, resolved through the current world. It never
// resolves once its instance is destroyed, even when the instance's slot holds another one,
// nor in any world but the one it came from.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* inst) : handle_(inst ? inst->Handle() : InstanceHandle{}) {}  // NOLINT: like a pointer
  Ref(T& inst) : handle_(inst.Handle()) {}                            // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : handle_(other.handle()) {}  // NOLINT

  // Null when the instance is gone (or deactivated).
  T* get() const {
    World* world = CurrentWorld();
    Instance* inst = world ? world->Resolve(handle_) : nullptr;
    return static_cast<T*>(inst);
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { handle_ = {}; }
  InstanceHandle handle() const { return handle_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }

 private:
  InstanceHandle handle_;
};

}  // namespace eng
