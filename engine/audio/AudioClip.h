#pragma once
// A sound as 16-bit PCM samples: read from a WAV file or made in code. The mixer's own copy is made
// when a device first plays it. A clip read from a file holds no samples until they are asked for
// (most sounds are never played in a session, and none without a device): it reads them again then,
// and gives them back once the mixer has its copy.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

class AudioClip {
public:
    static constexpr int kRate = 44100;
    // Mono samples at 44.1 kHz.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples);
    // A WAV file, absolute or under the streaming-assets folder; null (logged) when unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    ~AudioClip();
    const std::string& name() const { return m_name; }
    float length() const { return static_cast<float>(m_frames) / kRate; }
    const std::vector<int16_t>& samples() const;
    bool samplesHeld() const { return !m_samples.empty(); }
    // What the mixer plays, kept while the clip lives; null without a device.
    Samples voice();

private:
    // The file's samples as mono 44.1 kHz; false, logged, when it cannot be read.
    static bool Read(const std::string& path, std::vector<int16_t>& out);
    std::string m_name;
    std::string m_path;  // where the samples are read again from; empty for a clip made in code
    size_t m_frames = 0;
    mutable std::vector<int16_t> m_samples;
    Samples m_voice;
};

}  // namespace engine
