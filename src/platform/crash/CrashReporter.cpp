/*
 * Listens to the engine's log while enabled and answers an exception with a statistics event and a
 * delayed quit of the game. The remote settings are read anew for each exception, so they can
 * change what is reported or ignored during a run.
 */
#include "platform/crash/CrashReporter.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "foundation/core/DebugLogger.h"
#include "foundation/storage/Utils.h"
#include "platform/PnJni_Android.h"
#include "platform/config/ZuAppConfig.h"
#include "platform/statistics/KrSta.h"

void CrashReporter::OnEnable() {
    engine::Application::logMessageReceived().Add(this, &CrashReporter::OnLogMessage);
}

void CrashReporter::OnDisable() {
    engine::Application::logMessageReceived().Remove(this, &CrashReporter::OnLogMessage);
}

void CrashReporter::OnLogMessage(const std::string& condition, const std::string& stackTrace, engine::LogType type) {
    if (type != engine::LogType::Exception || stackTrace.empty()) return;
    if (PnJni_Android::IsTestOn("DebuggerLog")) Tessel::DebugLogger::DumpStack();

    if (!ZuAppConfig::GetGameFunctionSettingBool("CrashReportOn", true)) return;
    // An ignored trace ends the handling here, so the game goes on. A match in CrashDiscards below
    // only drops the report; the quit still follows.
    if (BeginsWithAny(stackTrace, ZuAppConfig::GetGameFunctionSettingString("CrashIgnores", kCrashIgnores))) return;

    if (!BeginsWithAny(stackTrace, ZuAppConfig::GetGameFunctionSettingString("CrashDiscards", ""))) {
        nlohmann::ordered_json report = nlohmann::ordered_json::object();
        if (!condition.empty()) report["msg"] = condition;
        report["trace"] = FirstLines(stackTrace, ZuAppConfig::GetGameFunctionSettingCount("CrashLines", CrashLines));
        KrSta::OnEvent(ZuAppConfig::GetGameFunctionSettingCount("CrashId", CrashReportId), -1, report.dump());
    }

    // Later exceptions during the wait are still reported, but only the first one starts the quit
    // timer.
    if (m_quitPending) return;
    m_quitPending = true;
    StartCoroutine(QuitAfter(ZuAppConfig::GetGameFunctionSettingFloat("CrashDelay", ExitDelay)));
}

// Real time: a game whose time scale stands at 0 (a paused screen) must still end.
engine::Routine CrashReporter::QuitAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    QuitApp();
}

void CrashReporter::QuitApp() {
    set_enabled(false);
    OnDisable();  // also when the component was already disabled
    engine::Application::Quit();
}

bool CrashReporter::BeginsWithAny(const std::string& trace, const std::string& prefixes) {
    // An empty setting or a stray comma yields an empty prefix, which every trace starts with;
    // without the skip it would match them all.
    for (std::string_view prefix : Utils::Split(prefixes, ','))
        if (!prefix.empty() && std::string_view(trace).starts_with(prefix)) return true;
    return false;
}

std::string CrashReporter::FirstLines(const std::string& trace, int lines) {
    const std::vector<std::string_view> parts = Utils::Split(trace, '\n');
    // A limit of 0 or less means the whole trace, as does one that covers all its lines. With 2, a
    // four-line trace keeps its first two lines and no trailing line break.
    if (lines <= 0 || static_cast<size_t>(lines) >= parts.size()) return trace;
    std::string out;
    for (int i = 0; i < lines; ++i) {
        if (i) out += '\n';
        out += parts[static_cast<size_t>(i)];
    }
    return out;
}
