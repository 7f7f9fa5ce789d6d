#pragma once
#include <type_traits>

namespace eng {

class Instance;

// Kinds are told apart by a small number per C++ type, so the world can keep one list per
// kind (the kind and its children) instead of testing every instance on every query.
using KindTest = bool (*)(const Instance&);
int NextKindId();
template <class T>
int KindIdOf() {
  static const int id = NextKindId();
  return id;
}
template <class T>
bool IsKindOf(const Instance& inst) {
  // Every instance is an Instance; the cast would only be compared against null.
  if constexpr (std::is_base_of_v<T, Instance>) {
    return true;
  } else {
    return dynamic_cast<const T*>(&inst) != nullptr;
  }
}

}  // namespace eng
