#pragma once
// System libraries (D-Bus, the GL and sound drivers) keep what they allocate when first opened
// for the life of the process. Inside ENGINE_SYSTEM_ALLOCATIONS the leak checker of sanitizer
// builds does not count it; in other builds the macro is nothing.
#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define ENGINE_SANITIZED 1
#define ENGINE_SYSTEM_ALLOCATIONS(name) __lsan::ScopedDisabler name
#else
#define ENGINE_SYSTEM_ALLOCATIONS(name)
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
// Gives the pages of freed heap memory back to the system. Loading a scene or a page frees far more
// than it keeps, scattered between what stays, and the C library hands back only the heap's top by
// itself: the rest would count as the game's memory for as long as it runs.
inline void GiveBackFreedHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}  // namespace engine
