/*
 * Keeps one shared pointer to the installed host, which it does not own, and asks that host for
 * the round in play.
 */
#include "cardgame/spider/RoundHost.h"

#include "foundation/core/UnsetHook.h"

namespace CardGame::Spider {

namespace {
RoundHost* s_host = nullptr;
}

RoundHost* RoundHost::S() { return s_host; }
void RoundHost::Set(RoundHost* host) { s_host = host; }

Round* RoundHost::PlayingRound() {
    if (s_host) return s_host->playingRound();
    static std::atomic_flag told;
    Tessel::LogUnsetHookOnce(told, "RoundHost: no round host is installed, no round is in play");
    return nullptr;
}

}  // namespace CardGame::Spider
