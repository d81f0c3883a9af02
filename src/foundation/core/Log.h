#pragma once
// The levelled logger. Messages are composite formats filled through Tessel::Format. The level is
// Error for the whole run, so only e() reaches the engine log; i() and w() are silent.
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/core/Args.h"

namespace Tessel {

enum class LogLevel { None = 0, Exception = 1, Error = 2, Warning = 3, Normal = 4, Max = 5 };

class Log {
public:
    static void i(const std::string& msg, const Args& args);
    static void w(const std::string& msg, const Args& args);
    static void e(const std::string& msg, const Args& args);

    // Log::e("Load {0} failed: {1}", name, code)
    template <class... A>
        requires(!(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, Args> && ...)))
    static void i(const std::string& msg, A&&... args) { i(msg, Args{std::any(std::forward<A>(args))...}); }
    template <class... A>
        requires(!(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, Args> && ...)))
    static void w(const std::string& msg, A&&... args) { w(msg, Args{std::any(std::forward<A>(args))...}); }
    template <class... A>
        requires(!(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, Args> && ...)))
    static void e(const std::string& msg, A&&... args) { e(msg, Args{std::any(std::forward<A>(args))...}); }

    static LogLevel logLevel() { return m_LogLevel; }

private:
    static constexpr LogLevel m_LogLevel = LogLevel::Error;
};

}  // namespace Tessel
