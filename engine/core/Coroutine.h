#pragma once
// Routines in the engine's style, as C++20 coroutines:
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); ... } }
//   StartCoroutine(Blink());
// A routine runs synchronously up to its first wait when started.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

struct WaitForSeconds { float seconds; };          // scaled time
struct WaitForSecondsRealtime { float seconds; };  // unscaled time
struct NextFrame {};                               // resume in the next frame
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

struct RoutineState;
class Coroutine;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        enum Kind { None, Frame, Scaled, Real, Until, While, Other } kind = None;
        double until = 0;                 // due time for Scaled / Real
        long frame = 0;                   // frame the wait began in
        std::function<bool()> predicate;  // Until / While
        std::shared_ptr<RoutineState> other;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(const Coroutine& c);
    };

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { if (m_handle) m_handle.destroy(); m_handle = o.m_handle; o.m_handle = {}; }
        return *this;
    }
    ~Routine() { if (m_handle) m_handle.destroy(); }
    Handle release() { auto h = m_handle; m_handle = {}; return h; }

private:
    Handle m_handle;
};

// Shared bookkeeping of one started routine.
struct RoutineState {
    Routine::Handle handle;
    const void* owner = nullptr;
    bool running = false;   // inside resume()
    bool stopped = false;   // stop requested; a running routine ends at its next wait
    bool finished = false;
    ~RoutineState() { if (handle) handle.destroy(); }
};

// What StartCoroutine returns: a handle to stop the routine or to wait for it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : m_state(std::move(s)) {}
    bool finished() const { return !m_state || m_state->finished; }
    explicit operator bool() const { return m_state != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return m_state; }

private:
    std::shared_ptr<RoutineState> m_state;
};

}  // namespace engine
