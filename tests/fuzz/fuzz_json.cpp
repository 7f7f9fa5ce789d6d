// Any bytes as JSON from a bridge: decoding never throws or crashes, and a decoded tree can be
// walked to its leaves.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log.h"
#include "engine/services/json_value.h"

namespace {

int Walk(const eng::JsonValue& value, std::size_t depth) {
  if (depth > eng::kJsonMaxDepth + 1) __builtin_trap();  // deeper than the decoder allows
  int leaves = 0;
  for (const auto& member : value.Members()) leaves += Walk(member.second, depth + 1);
  for (const eng::JsonValue& item : value.Items()) leaves += Walk(item, depth + 1);
  return leaves + (value.Size() == 0 ? 1 : 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::SetLogSink([](std::string_view) {});
  const eng::JsonResult result = eng::JsonDecode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (result.ok()) {
    Walk(result.value, 0);
    result.value["entries"][std::size_t{0}]["name"].AsString("");
    // What the portal's messages and the Workshop's lists are read for.
    result.value["width"].AsNumber(0);
    result.value["height"].AsNumber(0);
    result.value[std::size_t{0}]["published_file_id"].AsNumber(0);
    for (const auto& member : result.value[std::size_t{0}].Members()) member.second.AsString("");
  } else if (!result.value.IsNull()) {
    __builtin_trap();  // a failed decode must give nothing to read
  }
  return 0;
}
