#pragma once
// A small synthesiser for short interface sounds: tones, bells, plucks, filtered noise, mixed into
// one mono buffer of floats at 44.1 kHz and written as 16-bit PCM WAV.
#include <cstdint>
#include <string>
#include <vector>

namespace sfxgen {

constexpr int kRate = 44100;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float Hz(float midiNote);

class Sound {
public:
    explicit Sound(float seconds, uint32_t seed = 1);

    float seconds() const { return static_cast<float>(m_samples.size()) / kRate; }

    // A struck metal bar: a few partials, the higher ones dying sooner. `tau` is the decay time
    // of the fundamental in seconds.
    void Bell(float at, float freq, float tau, float gain, float brightness = 0.5f);
    // A plucked string (Karplus-Strong): warm, natural decay.
    void Pluck(float at, float freq, float seconds, float gain, float damping = 0.996f);
    // A soft tone whose pitch glides from f0 to f1; `harmonics` adds odd overtones.
    void Glide(float at, float f0, float f1, float seconds, float gain, float attack, float tau,
               float harmonics = 0);
    // A low thud whose pitch falls from f0 to f1.
    void Thump(float at, float f0, float f1, float tau, float gain);
    // Noise through a band-pass filter whose centre moves from c0 to c1: card flicks, whooshes.
    void Noise(float at, float seconds, float c0, float c1, float gain, float attack, float tau,
               float resonance = 1.2f);
    // A rising-and-falling envelope over the whole noise burst instead of a decay.
    void Swell(float at, float seconds, float c0, float c1, float gain);

    // Quiet copies after `delay`, so notes ring into a small room.
    void Echo(float delay, float feedback, int repeats);
    // Scales to the peak, fades the first and last milliseconds, rounds to 16 bits.
    std::vector<int16_t> Finish(float peak) const;

    float Random();  // uniform in [-1, 1), the same sequence for the same seed

private:
    void Add(long index, float value);
    std::vector<float> m_samples;
    uint32_t m_state;
};

// False when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples);

}  // namespace sfxgen
