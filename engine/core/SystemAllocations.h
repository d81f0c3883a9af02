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
