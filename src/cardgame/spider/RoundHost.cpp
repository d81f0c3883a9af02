#include "cardgame/spider/RoundHost.h"

namespace CardGame::Spider {

namespace {
RoundHost* s_host = nullptr;
}

RoundHost* RoundHost::S() { return s_host; }
void RoundHost::Set(RoundHost* host) { s_host = host; }
Round* RoundHost::PlayingRound() { return s_host ? s_host->playingRound() : nullptr; }

}  // namespace CardGame::Spider
