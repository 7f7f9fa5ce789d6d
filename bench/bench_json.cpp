// Decoding one JSON object of many keys, as a bridge may hand over (a body may reach 8 MiB).
// Goal: linear in the keys, the time per 1000 keys about the same at both sizes (a search
// for repeated keys member by member made it grow threefold from 10,000 to 40,000 keys).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/services/json_value.h"

namespace {

std::string ObjectOfKeys(int keys) {
  std::string text = "{";
  for (int i = 0; i < keys; ++i) text += (i ? ",\"key" : "\"key") + std::to_string(i) + "\":" + std::to_string(i);
  return text + "}";
}

void BM_DecodeObject(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const std::string text = ObjectOfKeys(keys);
  for (auto _ : state) {
    eng::JsonResult result = eng::JsonDecode(text);
    if (result.value.Size() != static_cast<std::size_t>(keys)) state.SkipWithError("keys lost");
    benchmark::DoNotOptimize(result);
  }
  // The time of one decode over the thousands of keys it held.
  state.counters["per_1000_keys"] =
      benchmark::Counter(keys / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(std::to_string(keys) + " keys; goal: per_1000_keys the same at both sizes");
}

}  // namespace

BENCHMARK(BM_DecodeObject)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
