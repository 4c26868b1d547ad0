#include "tools/bench/allocations.hpp"

#include <cstdlib>
#include <new>

// NOLINTBEGIN(*-owning-memory,*-no-malloc,*-non-const-global-variables): this is the allocator itself.
namespace {

std::size_t allocations = 0;

}  // namespace

std::size_t rumika::allocationsSoFar() {
  return allocations;
}

// The standard library's array and non-throwing forms call these.

void* operator new(std::size_t size) {
  ++allocations;
  if (void* const memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
// NOLINTEND(*-owning-memory,*-no-malloc,*-non-const-global-variables)
