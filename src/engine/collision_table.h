#pragma once
#include <type_traits>
#include <vector>

#include "engine/kinds.h"

namespace eng {

// A kind's collision handlers, declared once per kind by a static member
//   static void DeclareCollisions(CollisionTable& collide);
// that calls collide.With<&Kind::Handler>() for a member `void Handler(Other&)`, or
// collide.With<&Script>() for a free `void Script(Kind& self, Other& other)`. The other kind
// matches itself and its children. A child kind without its own declaration inherits its
// parent's; one with its own may call the parent's first, and a handler for an other kind
// already in the table replaces that one in its place.
class CollisionTable {
 public:
  struct Entry {
    int other;             // kind id of the other kind
    KindTest otherTest;    // builds the other kind's list
    KindTest selfTest;     // the kind the handler runs as
    void (*run)(Instance& self, Instance& other);
  };

  template <auto Handler>
  void With() {
    using Traits = HandlerTraits<decltype(Handler)>;
    using Self = typename Traits::Self;
    using Other = typename Traits::Other;
    static_assert(std::is_base_of_v<Instance, Self> && std::is_base_of_v<Instance, Other>,
                  "a collision handler takes two instance kinds");
    Put({KindIdOf<Other>(), &IsKindOf<Other>, &IsKindOf<Self>, &Run<Handler, Self, Other>});
  }

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  template <class F>
  struct HandlerTraits;
  template <class S, class O>
  struct HandlerTraits<void (S::*)(O&)> {
    using Self = S;
    using Other = O;
  };
  template <class S, class O>
  struct HandlerTraits<void (*)(S&, O&)> {
    using Self = S;
    using Other = O;
  };

  template <auto Handler, class Self, class Other>
  static void Run(Instance& self, Instance& other) {
    if constexpr (std::is_member_function_pointer_v<decltype(Handler)>) {
      (static_cast<Self&>(self).*Handler)(static_cast<Other&>(other));
    } else {
      Handler(static_cast<Self&>(self), static_cast<Other&>(other));
    }
  }

  void Put(const Entry& entry) {
    for (Entry& e : entries_) {
      if (e.other == entry.other) {
        e = entry;
        return;
      }
    }
    entries_.push_back(entry);
  }

  std::vector<Entry> entries_;
};

}  // namespace eng
