#pragma once
// Plays sounds from an object through the game's mixer: its clip (Play, looping or not) and one-shot
// sounds over it. Without an audio device everything still answers as if it played (isPlaying
// holds for the clip's length), only silently.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    bool ignoreTimeScale = true;  // silent timing follows real time

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;

    // Whether sound reaches a device (false in CI and on machines without sound).
    static bool deviceAvailable();

    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct Voice {
        int channel = -1;            // mixer voice handle, -1 when silent
        std::shared_ptr<AudioClip> clip;
        double endsAt = 0;           // silent timing
        bool looping = false;
    };
    void StartVoice(const std::shared_ptr<AudioClip>& c, float vol, bool looping, bool main);
    void Prune() const;
    mutable std::vector<Voice> m_voices;
    bool m_paused = false;
    double m_pausedAt = 0;
};

}  // namespace engine
