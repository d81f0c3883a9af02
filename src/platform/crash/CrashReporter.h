#pragma once
// Judges every exception the engine logs while enabled, by remote settings: ignored when reports
// are off or the trace begins with a "CrashIgnores" prefix (by default the JSON library's own
// namespace, so a malformed native message only costs that message); otherwise reported as a
// statistics event (unless a "CrashDiscards" prefix matches) and the application quits
// "CrashDelay" seconds later.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"

class CrashReporter : public engine::Component {
public:
    // Defaults of the remote settings.
    static constexpr int CrashReportId = 1000;
    static constexpr int CrashLines = 9;
    static constexpr float ExitDelay = 0.8f;
    static constexpr const char* kCrashIgnores = "nlohmann::";

    void OnEnable() override;
    void OnDisable() override;

    // Stops listening and ends the application.
    void QuitApp();

    // Whether `trace` begins with one of the comma-separated prefixes (empty items are skipped).
    static bool BeginsWithAny(const std::string& trace, const std::string& prefixes);
    // The first `lines` lines (split and joined at "\n") when 0 < lines < the number of lines.
    static std::string FirstLines(const std::string& trace, int lines);

private:
    void OnLogMessage(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    engine::Routine QuitAfter(float seconds);
    bool m_quitPending = false;
};
