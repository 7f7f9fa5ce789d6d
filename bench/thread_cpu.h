#pragma once
#include <time.h>

// This thread's CPU time in milliseconds: a figure that a machine busy with other work does not
// inflate, as it does wall time.
inline double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
