// A server's frame of the online ball game, written and read as every game frame does: two balls,
// a poke and both scores. Goal: median under 2 us, and no allocation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "ballgame/net/net_frame.h"
#include "ballgame/net/net_reader.h"

namespace {

std::atomic<long> allocations{0};

struct Tally : NetMessageSink {
  int seen = 0;
  void OnPoke() override { ++seen; }
  void OnBall(int, int, int, int, int) override { ++seen; }
  void OnAction(int, int, int) override { ++seen; }
};

void BM_ServerFrame(benchmark::State& state) {
  NetFrameBuffer<128> send;
  Tally tally;
  long allocated = 0;
  for (auto _ : state) {
    const long before = allocations.load(std::memory_order_relaxed);
    BufferBallPosition(send.frame, 0, 412.6, 233.1, 135, 9);
    BufferBallPosition(send.frame, 1, 870.2, 97.8, -45, 14);
    BufferPoke(send.frame);
    BufferAction(send.frame, 5, 0, 2);
    BufferAction(send.frame, 5, 1, 1);
    const auto bytes = NetFrameSend(send.frame);
    NetFrameRead(bytes, 128, NetRoute::Lobby, tally);
    allocated += allocations.load(std::memory_order_relaxed) - before;
  }
  if (tally.seen != 5 * static_cast<int>(state.iterations())) state.SkipWithError("messages lost");
  state.counters["allocations_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
  state.SetLabel("goal: median under 2 us, 0 allocations");
}
BENCHMARK(BM_ServerFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// Counts every allocation the program makes, so the loop above can show it makes none. The
// replacement pair is malloc and free, which the compiler cannot see match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
