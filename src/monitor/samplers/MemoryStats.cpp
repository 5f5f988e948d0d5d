/*
 * Takes the process's memory figures from glibc's `mallinfo2` and from /proc, read afresh on each
 * call.
 */
#include "monitor/samplers/MemoryStats.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

namespace qv {

int64_t MemoryStats::HeapUsed() {
  const auto heap = mallinfo2();
  // Large blocks that malloc maps on their own are counted in `hblkhd` and not in `uordblks`, so
  // both are added.
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

int64_t MemoryStats::HeapReserved() {
  const auto heap = mallinfo2();
  return static_cast<int64_t>(heap.arena + heap.hblkhd);
}

int64_t MemoryStats::Resident() {
  int64_t mappedPages = 0;
  int64_t residentPages = 0;
  // Both counts are in pages: 500 resident pages of 4096 bytes give 2048000. If the file cannot be
  // read, the result is 0.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

int MemoryStats::TotalCollections() {
  const auto counts = Collections();
  return std::accumulate(counts.begin(), counts.end(), 0);
}

}  // namespace qv
