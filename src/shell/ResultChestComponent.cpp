/*
 * Connects events in the chest's animation clips to the reward text and to two callbacks. SetData
 * supplies the base amount and the callbacks; after that the clips set the pace, as each event
 * starts the next state or moves the count on.
 */
#include "shell/ResultChestComponent.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

ResultChestComponent::ResultChestComponent() {
    // These names are what the clips' events have to use. The argument comes as text, and
    // std::atoi turns text that is no number into 0, which counts as the first step.
    RegisterMethod("AppearOverCallBack", [this](const std::string&) { AppearOverCallBack(); });
    RegisterMethod("ScaleNumberCallBack", [this](const std::string& arg) { ScaleNumberCallBack(std::atoi(arg.c_str())); });
}

void ResultChestComponent::SetData(int baseCoins, int nMultiples, std::function<void()> onAnimatorOver,
                                   std::function<void()> onPlaySound) {
    m_baseCoins = baseCoins;
    m_nMultiples = nMultiples;
    m_callBackOnAnimatorOver = std::move(onAnimatorOver);
    m_callBackOnPlaySound = std::move(onPlaySound);
    if (engine::Text* t = m_textRewardCount.get()) t->set_text("+" + std::to_string(baseCoins));
}

void ResultChestComponent::Play(const char* state) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(state);
}

void ResultChestComponent::AppearOverCallBack() { Play(kTurnState); }

void ResultChestComponent::ScaleNumberCallBack(int nScaleTime) {
    if (nScaleTime >= 0) {
        if (m_callBackOnPlaySound) m_callBackOnPlaySound();
        // Step 0 shows the base amount itself: with 20 coins, step 0 reads +20 and step 5 reads
        // +120.
        if (engine::Text* t = m_textRewardCount.get()) t->set_text("+" + std::to_string((nScaleTime + 1) * m_baseCoins));
        return;
    }
    // The waiting state starts before the callback runs. Values below -1 have no effect.
    if (nScaleTime == -1) {
        Play(kWaitingState);
        if (m_callBackOnAnimatorOver) m_callBackOnAnimatorOver();
    }
}
