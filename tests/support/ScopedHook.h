// Sets a static hook for one test and puts back what it held: a hook that captures the test's locals
// must not outlive them when the next test in the same process fires it.
#pragma once
#include <utility>

namespace testsupport {

template <class Hook>
class ScopedHook {
public:
    ScopedHook(Hook& hook, Hook value) : hook_(hook), saved_(std::move(hook)) { hook_ = std::move(value); }
    ~ScopedHook() { hook_ = std::move(saved_); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Hook& hook_;
    Hook saved_;
};

}  // namespace testsupport
