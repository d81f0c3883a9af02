/*
 * Turns each co_await operand into a Wait record in the routine's promise and then suspends the
 * routine. Nothing here resumes it or tests whether the wait is over; that is left to whoever
 * holds the handle and reads the record.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Time.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // The due time is absolute: 0.5 seconds awaited at time 10 gives 10.5.
    wait = Wait{Wait::Scaled, Time::timeAsDouble() + w.seconds, Time::frameCount(), {}, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait{Wait::Real, Time::realtimeSinceStartupAsDouble() + w.seconds, Time::frameCount(), {}, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait{Wait::Frame, 0, Time::frameCount(), {}, {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait{Wait::Until, 0, Time::frameCount(), std::move(w.predicate), {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = Wait{Wait::While, 0, Time::frameCount(), std::move(w.predicate), {}};
    return {};
}
std::suspend_always Routine::promise_type::await_transform(const Coroutine& c) {
    // Sharing the state keeps the awaited routine's record alive during the wait; a default
    // Coroutine gives null.
    wait = Wait{Wait::Other, 0, Time::frameCount(), {}, c.state()};
    return {};
}

}  // namespace engine
