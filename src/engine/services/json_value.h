#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

// A decoded JSON document. Lookups never fail: a missing key, an index out of range or a
// value of another type gives the null value or the caller's fallback.
class JsonValue {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };
  using Array = std::vector<JsonValue>;
  using Member = std::pair<std::string, JsonValue>;
  using Object = std::vector<Member>;  // in document order; a repeated key keeps its last value

  JsonValue() = default;
  explicit JsonValue(bool value) : value_(value) {}
  explicit JsonValue(double value) : value_(value) {}
  explicit JsonValue(std::string value) : value_(std::move(value)) {}
  explicit JsonValue(Array value) : value_(std::move(value)) {}
  explicit JsonValue(Object value) : value_(std::move(value)) {}

  Type GetType() const { return static_cast<Type>(value_.index()); }
  bool IsNull() const { return GetType() == Type::Null; }

  bool AsBool(bool fallback = false) const;
  double AsNumber(double fallback = 0) const;
  std::string AsString(std::string_view fallback = "") const;

  const JsonValue& operator[](std::string_view key) const;
  const JsonValue& operator[](std::size_t index) const;
  bool Has(std::string_view key) const;
  // Items of an array or members of an object; 0 for anything else.
  std::size_t Size() const;
  // Empty unless this is an object / an array.
  const Object& Members() const;
  const Array& Items() const;

 private:
  std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

struct JsonResult {
  JsonValue value;    // null when decoding failed
  std::string error;  // empty when decoding succeeded
  bool ok() const { return error.empty(); }
};

// Decodes a whole JSON text. Bad input (syntax, invalid UTF-8, nesting deeper than
// kJsonMaxDepth) gives an error, never an exception.
inline constexpr std::size_t kJsonMaxDepth = 256;
JsonResult JsonDecode(std::string_view text);

}  // namespace eng
