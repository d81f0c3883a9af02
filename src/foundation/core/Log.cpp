/*
 * Passes messages to the engine log when m_LogLevel reaches the method's own level; the check
 * comes before Format, so a filtered message costs no formatting here.
 */
#include "foundation/core/Log.h"

#include "engine/core/Debug.h"
#include "foundation/core/Format.h"

namespace Tessel {

void Log::i(const std::string& msg, const Args& args) {
    if (m_LogLevel >= LogLevel::Normal) engine::Debug::Log(Format(msg, args));
}

void Log::w(const std::string& msg, const Args& args) {
    if (m_LogLevel >= LogLevel::Warning) engine::Debug::LogWarning(Format(msg, args));
}

void Log::e(const std::string& msg, const Args& args) {
    if (m_LogLevel >= LogLevel::Error) engine::Debug::LogError(Format(msg, args));
}

}  // namespace Tessel
