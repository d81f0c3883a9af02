#pragma once
// One-shot sound effects named by the three sound enumerations, played through the audio source of
// the scene object "Canvas". Its clips come from GameDefines; the player's sound switch
// (CommonDataMgr::isOpenSound) silences them without even looking for the source.
#include <memory>

#include "engine/core/Object.h"
#include "foundation/core/TSingleton.h"
#include "foundation/services/BasicSound.h"
#include "foundation/services/EffectSound.h"
#include "foundation/services/GameSound.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class SFXMgr : public Tessel::TSingleton<SFXMgr> {
public:
    // The clip of the first matching group of GameDefines; nothing without a group, a clip or a
    // GameDefines.
    void Basic(BasicSound type);
    void Game(GameSound type);
    void Effect(EffectSound type);
    // One-shot, so sounds overlap.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

    // These ignore the sound switch. Pause and Stop find the source as PlaySound does; Resume only
    // resumes a source found before.
    void Pause();
    void Resume();
    void Stop();

private:
    friend class Tessel::TSingleton<SFXMgr>;
    SFXMgr() = default;

    // The cached source, searched again once its object is gone (a scene change).
    engine::AudioSource* FindSource();

    engine::Ref<engine::AudioSource> m_audioSource;
};
