/*
 * Builds short sounds by adding voices into one float buffer, then turns it into 16-bit samples
 * and a WAV file. Each voice converts its start time to a sample index, computes its wave sample
 * by sample and passes it to Add, so voices overlap freely and may run past the clip's end. Noise,
 * swells and plucks share one random state, so their call order changes the result. Echo copies
 * only what is already mixed, so it belongs after the voices. Finish leaves the buffer as it was
 * and sets the final level.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sfxgen {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDt = 1.0f / kRate;

long IndexOf(float seconds) { return std::lround(seconds * kRate); }

// Attack ramp, then exponential decay.
float Envelope(float t, float attack, float tau) {
    // With a zero attack this branch is never taken at t = 0, so nothing is divided by zero. The
    // level reaches 1 at t = attack and has fallen to about 0.37 one tau later.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}
}  // namespace

float Hz(float midiNote) { return 440.f * std::pow(2.f, (midiNote - 69.f) / 12.f); }

// A zero state would stay zero through the shifts and xors in Random, so seed 0 becomes 1.
Sound::Sound(float seconds, uint32_t seed) : m_samples(static_cast<size_t>(IndexOf(seconds)), 0.f), m_state(seed ? seed : 1) {}

float Sound::Random() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(m_state) / 2147483648.f - 1.f;
}

// Drops samples outside the buffer, which lets voices and echoes be longer than the clip.
void Sound::Add(long index, float value) {
    if (index >= 0 && index < static_cast<long>(m_samples.size())) m_samples[static_cast<size_t>(index)] += value;
}

void Sound::Bell(float at, float freq, float tau, float gain, float brightness) {
    struct Partial { float ratio, amp; };
    const Partial partials[] = {{1.f, 1.f}, {2.f, 0.6f}, {3.01f, 0.35f}, {4.17f, 0.2f}, {5.43f, 0.12f}};
    const long start = IndexOf(at);
    // After seven decay times the fundamental is below a thousandth of its peak.
    const long length = IndexOf(tau * 7);
    for (int p = 0; p < 5; ++p) {
        const float f = freq * partials[p].ratio;
        // Partials above 19845 Hz are skipped, since those past half the sample rate would fold
        // back as false lower tones.
        if (f > kRate * 0.45f) continue;
        // Brightness 0.5 keeps the table's levels. At 0.3 partial p is scaled by 0.6 to the power
        // p, so the fundamental is unchanged and the top one drops to about 0.13 of its level.
        const float amp = partials[p].amp * std::pow(2 * brightness, static_cast<float>(p));
        const float partialTau = tau / (1.f + p * 0.9f);
        for (long i = 0; i < length; ++i) {
            const float t = i * kDt;
            Add(start + i, gain * amp * Envelope(t, 0.002f, partialTau) * std::sin(2 * kPi * f * t));
        }
    }
}

void Sound::Pluck(float at, float freq, float seconds, float gain, float damping) {
    // The pitch is rounded to a whole number of samples: 440 Hz gives a period of 100, which
    // sounds at 441 Hz.
    const int period = std::max(2, static_cast<int>(std::lround(kRate / freq)));
    std::vector<float> line(static_cast<size_t>(period));
    for (auto& v : line) v = Random();
    const long start = IndexOf(at);
    const long length = IndexOf(seconds);
    float previous = 0;
    for (long i = 0; i < length; ++i) {
        const size_t k = static_cast<size_t>(i % period);
        const float out = line[k];
        // Averaging neighbouring samples on each pass round the line wears away high overtones
        // first, and damping below 1 makes the whole string die out.
        line[k] = damping * 0.5f * (out + previous);
        previous = out;
        const float fade = i > length - 400 ? static_cast<float>(length - i) / 400.f : 1.f;
        Add(start + i, gain * out * fade);
    }
}

void Sound::Glide(float at, float f0, float f1, float seconds, float gain, float attack, float tau, float harmonics) {
    const long start = IndexOf(at);
    const long length = IndexOf(seconds);
    double phase = 0;
    for (long i = 0; i < length; ++i) {
        const float t = i * kDt;
        const float f = f0 * std::pow(f1 / f0, t / seconds);
        // The phase is summed step by step because the frequency moves; sin(2 * pi * f * t) would
        // bend the pitch wrongly.
        phase += 2 * kPi * f * kDt;
        const float p = static_cast<float>(phase);
        float wave = std::sin(p) + harmonics * (std::sin(3 * p) / 3 + std::sin(5 * p) / 5);
        const float tail = std::min(1.f, (seconds - t) / 0.01f);
        Add(start + i, gain * Envelope(t, attack, tau) * tail * wave);
    }
}

void Sound::Thump(float at, float f0, float f1, float tau, float gain) {
    const long start = IndexOf(at);
    const long length = IndexOf(tau * 6);
    double phase = 0;
    for (long i = 0; i < length; ++i) {
        const float t = i * kDt;
        // The pitch starts at f0 and closes in on f1 with half the time constant of the loudness,
        // so most of the drop is heard.
        const float f = f1 + (f0 - f1) * std::exp(-t / (tau * 0.5f));
        phase += 2 * kPi * f * kDt;
        Add(start + i, gain * Envelope(t, 0.002f, tau) * std::sin(static_cast<float>(phase)));
    }
}

void Sound::Noise(float at, float seconds, float c0, float c1, float gain, float attack, float tau, float resonance) {
    const long start = IndexOf(at);
    const long length = IndexOf(seconds);
    float low = 0, band = 0;
    for (long i = 0; i < length; ++i) {
        const float t = i * kDt;
        const float c = c0 * std::pow(c1 / c0, t / seconds);
        // The cutoff is capped at 8820 Hz, which keeps this coefficient below about 1.18; the
        // feedback filter can run away when it grows too large.
        const float f = 2 * std::sin(kPi * std::min(c, kRate * 0.2f) / kRate);
        // Resonance is subtracted as damping here, so a larger value gives a broader, flatter band
        // rather than a sharper one.
        const float high = Random() - low - resonance * band;
        band += f * high;
        low += f * band;
        const float tail = std::min(1.f, (seconds - t) / 0.005f);
        Add(start + i, gain * Envelope(t, attack, tau) * tail * band);
    }
}

void Sound::Swell(float at, float seconds, float c0, float c1, float gain) {
    const long start = IndexOf(at);
    const long length = IndexOf(seconds);
    float low = 0, band = 0;
    for (long i = 0; i < length; ++i) {
        const float t = i * kDt;
        const float c = c0 * std::pow(c1 / c0, t / seconds);
        const float f = 2 * std::sin(kPi * std::min(c, kRate * 0.2f) / kRate);
        const float high = Random() - low - 0.8f * band;
        band += f * high;
        low += f * band;
        // Squared below, this half sine starts and ends at zero with no sudden slope and peaks
        // halfway through.
        const float window = std::sin(kPi * t / seconds);
        Add(start + i, gain * window * window * band);
    }
}

void Sound::Echo(float delay, float feedback, int repeats) {
    const long step = IndexOf(delay);
    // Repeats are made from this copy, so they do not echo each other. Feedback 0.25 with two
    // repeats gives gains 0.25 and 0.0625.
    const std::vector<float> dry = m_samples;
    float g = feedback;
    for (int r = 1; r <= repeats; ++r, g *= feedback)
        for (size_t i = 0; i < dry.size(); ++i) Add(static_cast<long>(i) + step * r, g * dry[i]);
}

std::vector<int16_t> Sound::Finish(float peak) const {
    float top = 0;
    for (float v : m_samples) top = std::max(top, std::fabs(v));
    // The loudest sample is brought to the peak, so voice gains matter only relative to each
    // other. A silent buffer stays silent instead of dividing by zero.
    const float scale = top > 0 ? peak / top : 0;
    const size_t n = m_samples.size();
    const size_t fade = std::min<size_t>(n / 2, kRate / 500);  // 2 ms, so no clip starts or ends with a click
    std::vector<int16_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        float v = m_samples[i] * scale;
        if (i < fade) v *= static_cast<float>(i) / fade;
        if (n - 1 - i < fade) v *= static_cast<float>(n - 1 - i) / fade;
        out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
    }
    return out;
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    // Bytes go out lowest first whatever the machine's own order, as WAV requires.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xFF)); out.put(static_cast<char>(v >> 8)); };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header, then the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return static_cast<bool>(out);
}

}  // namespace sfxgen
