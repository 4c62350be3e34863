// Counts the allocations made through operator new between start() and stop() (the test
// binary's operator new is replaced in alloc_counter.cpp).
#pragma once

namespace alloccount {

void start();
long stop();

}  // namespace alloccount
