/*
 * Finds a clip in the live GameDefines and plays it on the Canvas audio source. Basic, Game and
 * Effect differ only in the table they ask, and all pass through PlaySound, where the sound switch
 * is checked.
 */
#include "foundation/services/SFXMgr.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/services/GameDefines.h"

namespace {

// Folds a missing row and a row without a clip into the same null, so callers need a single test.
template <class Group>
std::shared_ptr<engine::AudioClip> ClipOf(const Group* group) {
    return group ? group->audioClip : nullptr;
}

}  // namespace

void SFXMgr::Basic(BasicSound type) {
    if (const GameDefines* defines = GameDefines::S())
        if (auto clip = ClipOf(defines->GetBasicSounds(type))) PlaySound(clip);
}

void SFXMgr::Game(GameSound type) {
    if (const GameDefines* defines = GameDefines::S())
        if (auto clip = ClipOf(defines->GetGameSounds(type))) PlaySound(clip);
}

void SFXMgr::Effect(EffectSound type) {
    if (const GameDefines* defines = GameDefines::S())
        if (auto clip = ClipOf(defines->GetEffectSounds(type))) PlaySound(clip);
}

void SFXMgr::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!CommonDataMgr::S().isOpenSound()) return;
    if (engine::AudioSource* source = FindSource()) source->PlayOneShot(clip);
}

void SFXMgr::Pause() {
    if (engine::AudioSource* source = FindSource()) source->Pause();
}

void SFXMgr::Resume() {
    if (engine::AudioSource* source = m_audioSource.get()) source->UnPause();
}

void SFXMgr::Stop() {
    if (engine::AudioSource* source = FindSource(); source && source->isPlaying()) source->Stop();
}

engine::AudioSource* SFXMgr::FindSource() {
    // A search that finds no Canvas, or a Canvas without an audio source, leaves the reference
    // null, so the next call searches again.
    if (!m_audioSource)
        if (engine::GameObject* canvas = engine::GameObject::Find("Canvas"))
            m_audioSource.reset(canvas->GetComponent<engine::AudioSource>());
    return m_audioSource.get();
}
