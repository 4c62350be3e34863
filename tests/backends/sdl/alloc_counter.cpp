/*
 * Replaces the global operator new and delete with malloc and free, and adds up calls in an atomic
 * total while a flag is set.
 */
#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  if (counting) ++allocations;
  // malloc(0) may return null, which would look like a failure, so zero asks for one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace alloccount {

void start() {
  allocations = 0;
  counting = true;
}

long stop() {
  counting = false;
  return allocations;
}

}  // namespace alloccount
