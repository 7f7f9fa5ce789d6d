/*
 * Demangles the instance's run-time type name, so a derived kind shows its own name, and falls
 * back to the raw name when that fails.
 */
#include "core/debug/object_kind_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/instance.h"

std::string ObjectKindName(const eng::Instance& self) {
  const char* raw = typeid(self).name();
  int status = -1;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(raw);
}
