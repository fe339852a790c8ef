#include "playtest/allocation_count.h"

#include <dlfcn.h>

#include <cstddef>
#include <new>

namespace {

thread_local uint64_t allocationCount = 0;

template <class Function>
Function* Replaced(const char* symbol) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, symbol));
}

}  // namespace

uint64_t tumbleyard::Playtest::AllocationCount() {
    return allocationCount;
}

// Both pass the call on to the operator they replace rather than to malloc, so that AddressSanitizer still sees which
// blocks came from `new`. The standard library's array and no-throw forms end up in these two.
void* operator new(std::size_t size) {
    static auto* const allocate = Replaced<void*(std::size_t)>("_Znwm");
    ++allocationCount;
    return allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    static auto* const allocate = Replaced<void*(std::size_t, std::align_val_t)>("_ZnwmSt11align_val_t");
    ++allocationCount;
    return allocate(size, alignment);
}
