#include "engine/LargeBlocks.h"

// The address sanitizer, as GCC and as clang say it is on.
#if defined(__SANITIZE_ADDRESS__)
#define RIDARAZ_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RIDARAZ_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(__linux__) && !defined(RIDARAZ_ADDRESS_SANITIZER)
#define RIDARAZ_MAPPED_BLOCKS 1
#include <sys/mman.h>

#include <cstdint>
#endif

namespace rz {

#if RIDARAZ_MAPPED_BLOCKS

namespace {

// The size of the system's large pages on x86-64 and most 64-bit ARM systems.
constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

std::size_t RoundUpToLargePages(std::size_t bytes) {
  return (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
}

}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
  const std::size_t size = RoundUpToLargePages(bytes);
  // One large page more than needed, then both ends trimmed: the block starts
  // on a large-page boundary, as a large page must.
  void* mapped = ::mmap(nullptr, size + kLargePageBytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t block = (start + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
  if (block > start) ::munmap(mapped, block - start);
  const std::uintptr_t blockEnd = block + size, mappedEnd = start + size + kLargePageBytes;
  if (mappedEnd > blockEnd) ::munmap(reinterpret_cast<void*>(blockEnd), mappedEnd - blockEnd);
  // A request, not a demand: where large pages are off the block still works
  // with ordinary pages.
  ::madvise(reinterpret_cast<void*>(block), size, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(block);
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept {
  ::munmap(block, RoundUpToLargePages(bytes));
}

#else

// Elsewhere, and under the address sanitizer (which checks heap blocks only),
// large arrays live on the heap like the rest.
void* AllocateLargeBlock(std::size_t bytes) {
  return ::operator new(bytes);
}

void FreeLargeBlock(void* block, std::size_t) noexcept {
  ::operator delete(block);
}

#endif

}  // namespace rz
