/*
 * Writes log messages to stderr and to the listeners of Application's log callback, and turns a
 * caught exception into such a message. The logging calls end in Write, which limits nesting and
 * keeps listener exceptions from reaching the code that logged.
 */
#include "engine/core/Debug.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/core/Application.h"

namespace engine {

namespace {
int g_depth = 0;

std::string Demangle(const char* name) {
    int status = 0;
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : name;
    // The demangled text is allocated with malloc; freeing null after a failure does nothing.
    std::free(d);
    return out;
}

std::string Backtrace() {
    void* frames[24];
    const int n = backtrace(frames, 24);
    char** symbols = backtrace_symbols(frames, n);
    std::string out;
    if (symbols) {
        for (int i = 2; i < n; ++i) out += std::string(symbols[i]) + "\n";
        // The strings share one block with the array, so one free releases them all.
        std::free(symbols);
    }
    return out;
}

const char* Label(LogType t) {
    switch (t) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}
}  // namespace

void Debug::Write(LogType type, const std::string& msg, const std::string& trace) {
    if (echo) std::fprintf(stderr, "[%s] %s\n", Label(type), msg.c_str());
    // A listener that logs is delivered, but a runaway loop of logs is cut.
    if (g_depth > 4) return;
    // Depths 0 to 4 are delivered, so a listener that logs on each call is nested five deep and
    // the sixth message is not delivered. The catch lets the count come down after a throw.
    ++g_depth;
    try {
        Application::logMessageReceived().Invoke(msg, trace, type);
    } catch (...) {
        std::fprintf(stderr, "[Error] a log listener threw\n");
    }
    --g_depth;
}

void Debug::Log(const std::string& msg) { Write(LogType::Log, msg); }
void Debug::LogWarning(const std::string& msg) { Write(LogType::Warning, msg); }
void Debug::LogError(const std::string& msg) { Write(LogType::Error, msg); }

void Debug::LogCurrentException(const std::string& where) {
    std::type_info* ti = abi::__cxa_current_exception_type();
    const std::string type = ti ? Demangle(ti->name()) : "unknown exception";
    std::string what;
    try {
        // Rethrows to reach what(); with no exception being handled this would end the program.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const std::string condition = what.empty() ? type : type + ": " + what;
    Write(LogType::Exception, condition, condition + "\n" + where + "\n" + Backtrace());
}

}  // namespace engine
