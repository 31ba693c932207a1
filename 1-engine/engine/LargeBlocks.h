// Memory for the few large arrays of the largest designs (the results table's
// cells, the window's design state). A fresh page of memory costs a page fault
// on first touch, and a design of a mile of pipe touches hundreds of them: each
// large array is therefore given blocks of its own, asked to be backed by the
// system's large pages where it offers them (one fault for two megabytes).
// Smaller arrays use the ordinary heap.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace rz {

// Arrays of this many bytes and more get a block of their own.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{512} << 10;

// A block of at least `bytes` bytes, aligned for any type; throws
// std::bad_alloc when the system has no memory to give.
void* AllocateLargeBlock(std::size_t bytes);
// Gives back a block from AllocateLargeBlock with the same byte count.
void FreeLargeBlock(void* block, std::size_t bytes) noexcept;

// A standard allocator that puts large arrays in large blocks.
template <class T>
struct LargeBlockAllocator {
  using value_type = T;

  LargeBlockAllocator() = default;
  template <class U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    if (count * sizeof(T) >= kLargeBlockBytes)
      return static_cast<T*>(AllocateLargeBlock(count * sizeof(T)));
    return std::allocator<T>().allocate(count);
  }
  void deallocate(T* array, std::size_t count) noexcept {
    if (count * sizeof(T) >= kLargeBlockBytes) {
      FreeLargeBlock(array, count * sizeof(T));
    } else {
      std::allocator<T>().deallocate(array, count);
    }
  }

  template <class U>
  bool operator==(const LargeBlockAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace rz
