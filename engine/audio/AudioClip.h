#pragma once
// A sound held as 16-bit PCM samples: read from a WAV file or made in code. The mixer's own copy
// is made when a device first plays it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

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
    float length() const { return static_cast<float>(m_samples.size()) / kRate; }
    const std::vector<int16_t>& samples() const { return m_samples; }
    // The mixer's copy in the device format; null without a device.
    Mix_Chunk* chunk();

private:
    std::string m_name;
    std::vector<int16_t> m_samples;
    Mix_Chunk* m_chunk = nullptr;
    std::vector<uint8_t> m_deviceBytes;
};

}  // namespace engine
