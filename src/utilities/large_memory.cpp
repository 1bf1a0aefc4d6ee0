/*
 * Rounds the buffer inward to whole 2 MiB pages and asks madvise for huge pages on them.
 */
#include "utilities/large_memory.h"

#include <sys/mman.h>

#include <cstdint>

void advise_huge_pages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t huge_page = std::uintptr_t{2} << 20;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  // For a buffer starting at 1 MiB and 4 MiB long, first is 2 MiB and last is 4 MiB.
  const std::uintptr_t first = (begin + huge_page - 1) & ~(huge_page - 1);
  const std::uintptr_t last = (begin + bytes) & ~(huge_page - 1);
  if (bytes < huge_page || last <= first) return;
  ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}
