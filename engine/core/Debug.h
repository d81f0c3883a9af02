#pragma once
// The engine's log: messages go to every listener of Application's log callback and to stderr.
#include <string>

namespace engine {

class Object;

// Same values as the engine's own log types.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Debug {
public:
    static void Log(const std::string& msg);
    static void LogWarning(const std::string& msg);
    static void LogError(const std::string& msg);
    // Hands the exception being handled (call inside a catch) to the log as kind Exception. The trace
    // begins with the exception's type name, then "Class.Callback" of where it escaped.
    static void LogCurrentException(const std::string& where);
    static void Write(LogType type, const std::string& msg, const std::string& trace = {});
    // Echo to stderr (on by default; tests that expect errors may turn it off).
    static inline bool echo = true;
};

// Runs f, catching anything it throws and logging it as an exception from `who`.`callback`.
template <class F>
bool SafeCall(const std::string& where, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        Debug::LogCurrentException(where);
        return false;
    }
}

// The same for per-frame callbacks: `where()` names the place only when something was thrown, so
// the loop builds no text for the thousands of calls that do not throw.
template <class W, class F>
bool SafeCallNamed(W&& where, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        Debug::LogCurrentException(where());
        return false;
    }
}

}  // namespace engine
