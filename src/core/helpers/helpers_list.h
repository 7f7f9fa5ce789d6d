#pragma once
#include <deque>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/log.h"

// A new list holding the values in order.
template <class... Values>
std::deque<std::common_type_t<std::decay_t<Values>...>> ListFromArgs(Values&&... values) {
  return {std::forward<Values>(values)...};
}

// Rotates the list by one: its first element moves to the end and is returned. An empty list
// has nothing to rotate; that is logged and gives no value.
template <class List>
std::optional<typename List::value_type> ListLoop(List& list) {
  if (list.empty()) {
    eng::LogWrite("ListLoop: the list is empty");
    return std::nullopt;
  }
  typename List::value_type first = std::move(list.front());
  list.erase(list.begin());
  list.push_back(first);
  return first;
}

// Containers here are values; a container that may be missing is held by pointer or optional.
template <class Container>
bool ContainerValid(const Container* container) {
  return container != nullptr;
}

template <class Container>
bool ContainerValid(const std::optional<Container>& container) {
  return container.has_value();
}

template <class Array>
int len(const Array& array) {
  return static_cast<int>(std::size(array));
}
