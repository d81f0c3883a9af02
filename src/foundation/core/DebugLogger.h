#pragma once
// The developer log sink: copies every engine log message into "outLog.txt" in the data folder (one
// line per message, written in the frame after it was logged) and keeps the last error lines for
// the screen. Switched on by InitDebuggerLog; nothing is recorded before.
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "foundation/core/Args.h"
#include "foundation/core/TMonoSingleton.h"

namespace Tessel {

class DebugLogger : public TMonoSingleton<DebugLogger> {
public:
    static constexpr const char* kSingletonPath = "[Tools]/DebugLogger";
    static constexpr int MAX_DUMP_STACK_LINE = 6;

    // An empty dumpPath means the persistent data folder. With dump2File an old log file is deleted.
    void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);
    // Logs the caller's stack (frames 1 to 5) at warning level.
    static void DumpStack();
    // Joins the texts with ", " into one screen line; the list keeps the last 21.
    static void SaveLog(const Args& objs);
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    const std::string& outPath() const { return m_Outpath; }
    static const std::vector<std::string>& lines() { return m_Lines; }
    static const std::vector<std::string>& pendingLines() { return m_WriteTxt; }

    void Update() override;
    void OnDestroy() override;

private:
    void WritePending();

    std::string m_DumpPath;
    bool m_Dump2File = true;
    bool m_Dump2Screen = true;
    std::string m_Outpath;
    static inline std::vector<std::string> m_WriteTxt;
    static inline std::vector<std::string> m_Lines;
};

}  // namespace Tessel
