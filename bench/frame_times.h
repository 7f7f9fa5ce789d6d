#pragma once
// Per-frame figures for the long-fight benchmarks. Wall time alone misleads on a loaded
// machine, so each frame also gives this thread's CPU time and whether the thread was switched
// out (to wait on the disk, or for other programs) while it ran: the worst wall time of the
// frames never switched out is the game's own worst.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "thread_cpu.h"

inline long ThreadSwitches() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw + usage.ru_nivcsw;
}

struct FrameTime {
  double wallMs = 0, cpuMs = 0;
  bool switchedOut = false;
};

// Times one stretch of work: Start, then Stop.
class FrameTimer {
 public:
  void Start() {
    switches_ = ThreadSwitches();
    cpu_ = ThreadCpuMs();
    wall_ = std::chrono::steady_clock::now();
  }
  FrameTime Stop() const {
    FrameTime t;
    t.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
    t.cpuMs = ThreadCpuMs() - cpu_;
    t.switchedOut = ThreadSwitches() != switches_;
    return t;
  }

 private:
  std::chrono::steady_clock::time_point wall_;
  double cpu_ = 0;
  long switches_ = 0;
};

// The frames of a run, and the figures the benchmarks print of them.
struct FrameTimes {
  std::vector<double> wall, cpu, unswitchedWall;
  int switchedOut = 0;

  void Add(const FrameTime& t) {
    wall.push_back(t.wallMs);
    cpu.push_back(t.cpuMs);
    if (t.switchedOut) {
      ++switchedOut;
    } else {
      unswitchedWall.push_back(t.wallMs);
    }
  }
  void Reserve(std::size_t frames) {
    wall.reserve(frames);
    cpu.reserve(frames);
    unswitchedWall.reserve(frames);
  }
};

inline double Worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// The value below which `share` (0 to 1) of the frames lie; Percentile(v, 0.5) is the median.
inline double Percentile(std::vector<double> v, double share) {
  if (v.empty()) return 0;
  const auto at = v.begin() + static_cast<long>(static_cast<double>(v.size() - 1) * share);
  std::nth_element(v.begin(), at, v.end());
  return *at;
}

// Median, 99th percentile and worst, in wall and CPU ms, and the worst of the frames never
// switched out; `prefix` names a part of the run ("" for all of it).
inline void CountFrames(benchmark::State& state, const FrameTimes& t, const std::string& prefix = "") {
  state.counters[prefix + "median_ms"] = Percentile(t.wall, 0.5);
  state.counters[prefix + "median_cpu_ms"] = Percentile(t.cpu, 0.5);
  state.counters[prefix + "p99_ms"] = Percentile(t.wall, 0.99);
  state.counters[prefix + "worst_ms"] = Worst(t.wall);
  state.counters[prefix + "worst_cpu_ms"] = Worst(t.cpu);
  state.counters[prefix + "worst_unswitched_ms"] = Worst(t.unswitchedWall);
  state.counters[prefix + "switched_frames"] = t.switchedOut;
}
