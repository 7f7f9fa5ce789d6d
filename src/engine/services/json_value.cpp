/*
 * Turns JSON text into a JsonValue tree and answers lookups in it. JsonDecode hands a TreeBuilder
 * to nlohmann's event parser: scalars go to Put, brackets to Open and Close, and the tree is moved
 * out of the builder only when the parse succeeds. Lookups read the variant in place and fall back
 * to shared static empties, so chained lookups through absent parts need no checks in between.
 */
#include "engine/services/json_value.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>

namespace eng {
namespace {

const JsonValue& Null() {
  static const JsonValue null;
  return null;
}

// Builds our tree straight from the parser's events, so depth is checked before anything
// deep is built and no nlohmann type leaves this file. Each open container is built apart
// and placed in its parent when it closes; an object keeps its keys' places in a hash
// table, so a repeated key is found at once and decoding stays linear in the keys.
class TreeBuilder {
 public:
  using json = nlohmann::json;

  bool null() { return Put(JsonValue()); }
  bool boolean(bool value) { return Put(JsonValue(value)); }
  // Integers share the one double type, so above 2^53 they round: 9007199254740993 is stored as
  // 9007199254740992.
  bool number_integer(json::number_integer_t value) { return Put(JsonValue(static_cast<double>(value))); }
  bool number_unsigned(json::number_unsigned_t value) { return Put(JsonValue(static_cast<double>(value))); }
  bool number_float(json::number_float_t value, const json::string_t&) { return Put(JsonValue(value)); }
  bool string(json::string_t& value) { return Put(JsonValue(std::move(value))); }
  bool binary(json::binary_t&) { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) { return Open(true); }
  bool key(json::string_t& name) {
    open_.back().key = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    return Fail(error.what());
  }

  JsonValue& Root() { return root_; }
  const std::string& Error() const { return error_; }

 private:
  struct Container {
    bool isObject = false;
    JsonValue::Array items;
    JsonValue::Object members;
    std::unordered_map<std::string, std::size_t> places;  // key -> index in members
    std::string key;                                      // the key of the value to come
  };

  // Returning false from an event makes the parser stop, so the first reason given is the one
  // reported.
  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

  bool Put(JsonValue value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    Container& container = open_.back();
    if (!container.isObject) {
      container.items.push_back(std::move(value));
      return true;
    }
    // The key is copied here, not moved, because a new member still needs it below. For
    // {"a":1,"b":2,"a":3} the places are a=0 and b=1; the second "a" finds 0, so the members end
    // as a:3, b:2.
    auto [place, added] = container.places.try_emplace(container.key, container.members.size());
    if (added) {
      container.members.emplace_back(std::move(container.key), std::move(value));
    } else {
      container.members[place->second].second = std::move(value);  // a repeated key keeps its last value
    }
    return true;
  }

  bool Open(bool isObject) {
    // Checked before the push: with 256 containers open, the next bracket is refused. Scalars add
    // no depth.
    if (open_.size() >= kJsonMaxDepth) return Fail("nested too deeply");
    open_.emplace_back().isObject = isObject;
    return true;
  }

  bool Close() {
    // Taken off the stack before Put, so that Put sees the parent on top, or an empty stack for
    // the outermost container, which then becomes the root.
    Container done = std::move(open_.back());
    open_.pop_back();
    return Put(done.isObject ? JsonValue(std::move(done.members)) : JsonValue(std::move(done.items)));
  }

  JsonValue root_;
  std::vector<Container> open_;
  std::string error_;
};

}  // namespace

// The type must match exactly, with no conversion: the number 1 or the string "true" gives the
// fallback.
bool JsonValue::AsBool(bool fallback) const {
  const bool* value = std::get_if<bool>(&value_);
  return value ? *value : fallback;
}

double JsonValue::AsNumber(double fallback) const {
  const double* value = std::get_if<double>(&value_);
  return value ? *value : fallback;
}

std::string JsonValue::AsString(std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(&value_);
  return value ? *value : std::string(fallback);
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
  for (const auto& [name, value] : Members())
    if (name == key) return value;
  return Null();
}

const JsonValue& JsonValue::operator[](std::size_t index) const {
  const Array& items = Items();
  return index < items.size() ? items[index] : Null();
}

// Tells a key whose value is null from a missing key; operator[] gives a null value for both.
bool JsonValue::Has(std::string_view key) const {
  const Object& members = Members();
  return std::any_of(members.begin(), members.end(), [&](const Member& m) { return m.first == key; });
}

std::size_t JsonValue::Size() const { return GetType() == Type::Array ? Items().size() : Members().size(); }

const JsonValue::Object& JsonValue::Members() const {
  static const Object none;
  const Object* members = std::get_if<Object>(&value_);
  return members ? *members : none;
}

const JsonValue::Array& JsonValue::Items() const {
  static const Array none;
  const Array* items = std::get_if<Array>(&value_);
  return items ? *items : none;
}

JsonResult JsonDecode(std::string_view text) {
  TreeBuilder builder;
  bool ok = false;
  try {
    // The parser is strict by default, so text after the first complete value is an error too.
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const std::exception& error) {
    return {JsonValue(), std::string("JSON: ") + error.what()};
  }
  // The message must not be empty, since JsonResult::ok() judges success by the error text alone.
  // A half-built tree is dropped with the builder.
  if (!ok) return {JsonValue(), builder.Error().empty() ? "JSON: not decodable" : builder.Error()};
  return {std::move(builder.Root()), {}};
}

}  // namespace eng
