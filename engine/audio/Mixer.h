#pragma once
// The game's own sound mixer: mono 16-bit voices at the clip rate summed into the device's buffer.
// The game plays short samples and one loop at most, so a fixed set of voices, a volume each and
// pause/resume is all it needs (a general mixer library brought decoders and MIDI it never used).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

using Samples = std::shared_ptr<const std::vector<int16_t>>;

// The voices and their mixing, apart from any device (tests mix into a buffer of their own).
// Not thread-safe by itself: the device holds its lock around every call.
class MixerVoices {
public:
    static constexpr int kVoices = 32;
    // A voice playing `pcm` from its start at `volume` (0 to 1); -1 when every voice is busy or
    // there is nothing to play. A handle names its voice until the voice ends: an old handle of a
    // voice that went on to play another sound changes nothing.
    int Play(Samples pcm, bool loop, float volume);
    void SetVolume(int handle, float volume);
    void Pause(int handle);
    void Resume(int handle);
    void Halt(int handle);
    bool Playing(int handle) const;  // started and not ended (paused or not)
    bool Paused(int handle) const;
    // Adds every playing voice into `out` (n samples), saturating at the 16-bit range.
    void Mix(int16_t* out, int n);

private:
    struct Voice {
        Samples pcm;
        size_t at = 0;
        int volume = 256;  // of 256
        uint32_t generation = 0;
        bool loop = false;
        bool paused = false;
    };
    Voice* Find(int handle);
    const Voice* Find(int handle) const;
    std::array<Voice, kVoices> m_voices{};
    std::vector<int32_t> m_sum;
};

// The one output device, opened on first use: mono at the clip rate, which SDL converts to what
// the hardware takes. Every call is a no-op returning -1/false without a device.
class Mixer {
public:
    static bool open();
    static int Play(Samples pcm, bool loop, float volume);
    static void SetVolume(int handle, float volume);
    static void Pause(int handle);
    static void Resume(int handle);
    static void Halt(int handle);
    static bool Playing(int handle);
    static bool Paused(int handle);
};

}  // namespace engine
