/*
 * Turns WAV files or ready-made samples into clips and plays them through the mixer, keeping for
 * each source a list of voices that works with or without a device. Load reads a file once for its
 * length and drops the samples; voice() reads them again at the first audible play. StartVoice
 * notes both a mixer handle and an end time, and Prune later drops voices by whichever of the two
 * applies. isPlaying then only asks whether a voice is left.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
double Now(bool real) { return real ? Time::realtimeSinceStartupAsDouble() : Time::timeAsDouble(); }
}  // namespace

// ---- clip

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples) {
    auto c = std::make_shared<AudioClip>();
    c->m_name = std::move(name);
    c->m_frames = samples.size();
    c->m_samples = std::move(samples);
    return c;
}

bool AudioClip::Read(const std::string& path, std::vector<int16_t>& out) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
        Debug::LogError("AudioClip: cannot read " + path + " (" + SDL_GetError() + ")");
        return false;
    }
    SDL_AudioCVT cvt;
    out.clear();
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, kRate) >= 0) {
        // SDL converts in place, so the buffer must hold the largest stage, len times len_mult.
        // Mono 8-bit sound at 22050 Hz, for one, ends up four times as long.
        std::vector<Uint8> work(static_cast<size_t>(len) * std::max(1, cvt.len_mult));
        std::copy(buf, buf + len, work.begin());
        cvt.buf = work.data();
        cvt.len = static_cast<int>(len);
        if (cvt.needed) SDL_ConvertAudio(&cvt);
        const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(len);
        out.resize(bytes / 2);
        std::memcpy(out.data(), work.data(), out.size() * 2);
    }
    SDL_FreeWAV(buf);
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::filesystem::path p(path);
    if (p.is_relative()) p = std::filesystem::path(Application::streamingAssetsPath()) / p;
    // Read once now, so an unreadable file gives null here and the length is known.
    std::vector<int16_t> samples;
    if (!Read(p.string(), samples)) return nullptr;
    auto c = FromSamples(p.stem().string(), {});
    c->m_path = p.string();
    c->m_frames = samples.size();
    return c;
}

const std::vector<int16_t>& AudioClip::samples() const {
    if (m_samples.empty() && m_frames > 0 && !m_path.empty()) {
        // m_frames stays as Load found it, since length() and the silent end times rest on it; a
        // file that changed is cut or padded with zeros to fit.
        if (Read(m_path, m_samples) && m_samples.size() != m_frames) {
            Debug::LogError("AudioClip: " + m_path + " changed length since it was first read");
            m_samples.resize(m_frames);
        }
    }
    return m_samples;
}

AudioClip::~AudioClip() = default;

Samples AudioClip::voice() {
    if (!Mixer::open() || m_frames == 0) return nullptr;
    if (m_voice) return m_voice;
    const std::vector<int16_t>& pcm = samples();
    if (pcm.empty()) return nullptr;
    // The device takes the clip's own format: the mixer plays these very samples.
    m_voice = std::make_shared<const std::vector<int16_t>>(m_path.empty() ? pcm : std::move(m_samples));
    if (!m_path.empty()) std::vector<int16_t>().swap(m_samples);  // read again if asked for
    return m_voice;
}

// ---- source

bool AudioSource::deviceAvailable() { return Mixer::open(); }

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::StartVoice(const std::shared_ptr<AudioClip>& c, float vol, bool looping, bool main) {
    if (!c) return;
    // Stop ends every voice of this source, so Play also cuts off its one-shots, while PlayOneShot
    // adds to what is sounding.
    if (main) Stop();
    Voice v;
    v.clip = c;
    v.looping = looping;
    v.endsAt = Now(ignoreTimeScale) + c->length();
    if (Samples pcm = mute ? nullptr : c->voice()) v.channel = Mixer::Play(std::move(pcm), looping, vol);
    m_paused = false;
    m_voices.push_back(v);
}

void AudioSource::Play() { StartVoice(clip, volume, loop, true); }
void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float scale) { StartVoice(c, volume * scale, false, false); }

void AudioSource::Pause() {
    if (m_paused) return;
    Prune();
    m_paused = true;
    m_pausedAt = Now(ignoreTimeScale);
    for (auto& v : m_voices)
        if (v.channel >= 0) Mixer::Pause(v.channel);
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    const double gap = Now(ignoreTimeScale) - m_pausedAt;
    for (auto& v : m_voices) {
        // Moves silent voices on by the time spent paused: one due to end at 12, paused at 11 and
        // resumed at 15, now ends at 16.
        v.endsAt += gap;
        if (v.channel >= 0) Mixer::Resume(v.channel);
    }
}

void AudioSource::Stop() {
    for (auto& v : m_voices)
        if (v.channel >= 0) Mixer::Halt(v.channel);
    m_voices.clear();
    m_paused = false;
}

void AudioSource::Prune() const {
    const double now = Now(ignoreTimeScale);
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [&](const Voice& v) {
                                      // A looping voice lasts until Stop. One with a channel ends
                                      // when the mixer says so, and only a silent one goes by the
                                      // clock.
                                      if (v.looping) return false;
                                      if (v.channel >= 0) return !Mixer::Playing(v.channel);
                                      return now >= v.endsAt;
                                  }),
                   m_voices.end());
}

bool AudioSource::isPlaying() const {
    // Answered before pruning, because end times are not shifted until UnPause and a paused silent
    // voice could be dropped as over.
    if (m_paused) return false;
    Prune();
    return !m_voices.empty();
}

}  // namespace engine
