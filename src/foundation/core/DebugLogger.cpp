/*
 * Queues engine log messages, appends them to a file during Update, and builds the screen lines
 * and stack dumps. InitDebuggerLog comes first: it sets the path and attaches HandleLog, which
 * fills m_WriteTxt; WritePending empties that queue. Errors and exceptions also pass through
 * SaveLog into m_Lines. Both lists are static and so belong to the class, not to one component.
 */
#include "foundation/core/DebugLogger.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/core/Application.h"
#include "foundation/core/Format.h"
#include "foundation/core/Log.h"

namespace Tessel {

namespace fs = std::filesystem;

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
    Log::i("Init[DebugLogger]");
    m_DumpPath = dumpPath;
    m_Dump2File = dump2File;
    m_Dump2Screen = dump2Screen;
    const std::string folder = dumpPath.empty() ? engine::Application::persistentDataPath() : dumpPath;
    m_Outpath = folder + "/outLog.txt";
    Log::i("日志记录文件：" + m_Outpath);
    if (dump2File) {
        // The error code overload does not throw, and a file that does not exist yet is no error.
        std::error_code ec;
        fs::remove(m_Outpath, ec);
    }
    if (dump2File || dump2Screen) engine::Application::logMessageReceived().Add(this, &DebugLogger::HandleLog);
}

void DebugLogger::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
    m_WriteTxt.push_back(logString);
    // The message and its stack trace become two entries, so one error takes two places in the
    // screen list.
    if (type == engine::LogType::Error || type == engine::LogType::Exception) {
        SaveLog({logString});
        SaveLog({stackTrace});
    }
}

void DebugLogger::SaveLog(const Args& objs) {
    std::string line;
    for (size_t i = 0; i < objs.size(); ++i) {
        if (i) line += ", ";
        std::string text;
        // A value that cannot be formatted adds no text, but its separator stays.
        if (FormatValue(objs[i], text)) line += text;
    }
    if (m_Lines.size() > 20) m_Lines.erase(m_Lines.begin());
    m_Lines.push_back(std::move(line));
}

// The handler only queues; the file work happens here, once per frame.
void DebugLogger::Update() {
    if (m_Dump2File && !m_WriteTxt.empty()) WritePending();
}

// One open, write and close per line; a line that fails stays queued with those after it.
void DebugLogger::WritePending() {
    while (!m_WriteTxt.empty()) {
        std::error_code ec;
        // A missing or empty file first gets the UTF-8 byte order mark, so it appears once, at the
        // very start.
        const bool fresh = !fs::exists(m_Outpath, ec) || fs::file_size(m_Outpath, ec) == 0;
        std::ofstream out(m_Outpath, std::ios::binary | std::ios::app);
        if (fresh && out) out << "\xEF\xBB\xBF";
        if (out) out << m_WriteTxt.front() << '\n';
        // Closing flushes the buffer, so a write that fails only then still shows in the check
        // below. The line leaves the queue after that check.
        out.close();
        if (!out) throw std::runtime_error("DebugLogger cannot write " + m_Outpath);
        m_WriteTxt.erase(m_WriteTxt.begin());
    }
}

void DebugLogger::OnDestroy() {
    // The engine's log outlives this component; a dead listener must not stay attached.
    engine::Application::logMessageReceived().Remove(this, &DebugLogger::HandleLog);
}

void DebugLogger::DumpStack() {
    void* frames[8];
    const int count = backtrace(frames, MAX_DUMP_STACK_LINE);
    std::string text;
    // Frame 0 is DumpStack itself and is skipped.
    for (int i = 1; i < count && i < MAX_DUMP_STACK_LINE; ++i) {
        Dl_info info{};
        std::string file = "?", method = "?";
        if (dladdr(frames[i], &info)) {
            if (info.dli_fname) file = fs::path(info.dli_fname).filename().string();
            if (info.dli_sname) {
                int status = 0;
                std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status),
                                                         std::free);
                // The demangler fails on plain C names, which are then shown raw. Its result comes
                // from malloc, hence the std::free deleter.
                method = status == 0 && d ? d.get() : info.dli_sname;
            }
        }
        // Line numbers need debug information the running program does not read; 0 stands for unknown.
        text += Format("{0}: {1}() :[{2}]\n", file, method, 0);
    }
    if (text.empty()) return;
    Log::w("********** BEGIN STACK **********");
    Log::w(text);
    Log::w("**********  END STACK **********");
}

}  // namespace Tessel
