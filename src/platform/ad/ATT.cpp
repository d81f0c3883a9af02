/*
 * Checks the need for consent only after the wait, so an answer stored meanwhile suppresses the
 * question.
 */
#include "platform/ad/ATT.h"

#include "engine/core/Coroutine.h"
#include "platform/ad/KrAd.h"

void ATT::Start() { StartCoroutine(AskLater()); }

engine::Routine ATT::AskLater() {
    co_await engine::WaitForSeconds{kDelay};
    if (KrAd::NeedConsent()) KrAd::ShowConsent();
}
