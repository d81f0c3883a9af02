/*
 * Picks the win banner's animation by orientation and moves it from appearing to waiting, either
 * when the appear animation reports its end or when the device turns.
 */
#include "shell/ResultWin2Adapt.h"

#include "engine/anim/Animator.h"
#include "foundation/adapt/AdaptMgr.h"

ResultWin2Adapt::ResultWin2Adapt() {
    RegisterMethod("OnAppearOver", [this](const std::string&) { OnAppearOver(); });
}

bool ResultWin2Adapt::IsPortrait() {
    AdaptMgr* adapt = AdaptMgr::S();
    // Portrait is assumed when there is no AdaptMgr.
    return !adapt || adapt->isPortrait();
}

void ResultWin2Adapt::Play(const std::string& state) {
    if (engine::Animator* a = m_Animator.get()) a->Play(state);
}

void ResultWin2Adapt::Start() {
    if (AdaptMgr* adapt = AdaptMgr::S()) m_listening = adapt->onOrientationChanged.Add(this, &ResultWin2Adapt::OnOrientationChanged);
    Play(IsPortrait() ? m_portraitApearAnimName : m_lanscapeApearAnimName);
}

void ResultWin2Adapt::OnDestroy() {
    // Removes the handler only if Start managed to add it.
    if (m_listening)
        if (AdaptMgr* adapt = AdaptMgr::S()) adapt->onOrientationChanged.Remove(this, &ResultWin2Adapt::OnOrientationChanged);
    m_listening = false;
}

void ResultWin2Adapt::OnAppearOver() {
    if (m_appearOver) return;
    m_appearOver = true;
    Play(IsPortrait() ? m_portraiWaittingAnimName : m_lanscapeWaittingAnimName);
}

void ResultWin2Adapt::OnOrientationChanged(bool isPortrait) {
    // Turning counts as the end of the appearance, so a late OnAppearOver does not start the
    // waiting animation again.
    m_appearOver = true;
    Play(isPortrait ? m_portraiWaittingAnimName : m_lanscapeWaittingAnimName);
}
