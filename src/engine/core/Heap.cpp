#include "engine/core/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <array>
#include <cstddef>
#include <cstdlib>

namespace qv {
namespace {

constexpr int kMegabyte = 1 << 20;
/// The most that the allocator accepts; larger blocks always come new from the system.
constexpr int kLargestReusedBlock = 32 * kMegabyte;
constexpr int kMostKeptFree = 128 * kMegabyte;
constexpr std::size_t kHugePage = 2 * kMegabyte;
constexpr std::size_t kStartBlock = 12 * kHugePage;
constexpr int kStartBlocks = 4;

/// Start-up fills this much at once. Where the system has no huge pages, the advice does nothing.
void BeginWithHugePages() {
  std::array<void*, kStartBlocks> blocks{};
  for (void*& block : blocks) {
    block = std::aligned_alloc(kHugePage, kStartBlock);
    if (block) madvise(block, kStartBlock, MADV_HUGEPAGE);
  }
  for (void* block : blocks) std::free(block);
}

}  // namespace

void TuneHeap() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestReusedBlock);
  mallopt(M_TRIM_THRESHOLD, kMostKeptFree);
  BeginWithHugePages();
}

void TrimHeap() { malloc_trim(0); }

}  // namespace qv
