#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SystemAllocations.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// ALSA reports a missing card on the terminal by itself, line after line, before SDL hears of it. SDL
// loads the library by name; given a handler first, the same library stays quiet, and a machine without
// sound starts silent as it should.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaErrors() {
    using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // kept open: SDL shares it
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&QuietAlsa);
}

struct Device {
    bool open = false;
    int rate = 0, channels = 0;
    Uint16 format = 0;
};

Device& TheDevice() {
    static Device d = [] {
        ENGINE_SYSTEM_ALLOCATIONS(systemLibraries);
        Device dev;
        SilenceAlsaErrors();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return dev;
        if (Mix_OpenAudio(AudioClip::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return dev;
        }
        Mix_AllocateChannels(32);
        int freq = 0, ch = 0;
        Uint16 fmt = 0;
        Mix_QuerySpec(&freq, &fmt, &ch);
        dev.open = true;
        dev.rate = freq;
        dev.format = fmt;
        dev.channels = ch;
        return dev;
    }();
    return d;
}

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
        if (Read(m_path, m_samples) && m_samples.size() != m_frames) {
            Debug::LogError("AudioClip: " + m_path + " changed length since it was first read");
            m_samples.resize(m_frames);
        }
    }
    return m_samples;
}

AudioClip::~AudioClip() {
    if (m_chunk) Mix_FreeChunk(m_chunk);
}

Mix_Chunk* AudioClip::chunk() {
    Device& d = TheDevice();
    if (!d.open || m_frames == 0) return nullptr;
    if (m_chunk) return m_chunk;
    const std::vector<int16_t>& pcm = samples();
    if (pcm.empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, kRate, d.format, d.channels, d.rate) < 0) return nullptr;
    const int len = static_cast<int>(pcm.size() * 2);
    m_deviceBytes.assign(static_cast<size_t>(len) * std::max(1, cvt.len_mult), 0);
    std::memcpy(m_deviceBytes.data(), pcm.data(), len);
    cvt.buf = m_deviceBytes.data();
    cvt.len = len;
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    m_deviceBytes.resize(cvt.needed ? cvt.len_cvt : len);
    m_chunk = Mix_QuickLoad_RAW(m_deviceBytes.data(), static_cast<Uint32>(m_deviceBytes.size()));
    if (!m_path.empty()) std::vector<int16_t>().swap(m_samples);  // the mixer plays its own copy
    return m_chunk;
}

// ---- source

bool AudioSource::deviceAvailable() { return TheDevice().open; }

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::StartVoice(const std::shared_ptr<AudioClip>& c, float vol, bool looping, bool main) {
    if (!c) return;
    if (main) Stop();
    Voice v;
    v.clip = c;
    v.looping = looping;
    v.endsAt = Now(ignoreTimeScale) + c->length();
    if (Mix_Chunk* chunk = mute ? nullptr : c->chunk()) {
        v.channel = Mix_PlayChannel(-1, chunk, looping ? -1 : 0);
        if (v.channel >= 0) Mix_Volume(v.channel, static_cast<int>(std::clamp(vol, 0.f, 1.f) * MIX_MAX_VOLUME));
    }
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
        if (v.channel >= 0) Mix_Pause(v.channel);
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    const double gap = Now(ignoreTimeScale) - m_pausedAt;
    for (auto& v : m_voices) {
        v.endsAt += gap;
        if (v.channel >= 0) Mix_Resume(v.channel);
    }
}

void AudioSource::Stop() {
    for (auto& v : m_voices)
        if (v.channel >= 0 && TheDevice().open) Mix_HaltChannel(v.channel);
    m_voices.clear();
    m_paused = false;
}

void AudioSource::Prune() const {
    const double now = Now(ignoreTimeScale);
    m_voices.erase(std::remove_if(m_voices.begin(), m_voices.end(),
                                  [&](const Voice& v) {
                                      if (v.looping) return false;
                                      if (v.channel >= 0) return !Mix_Playing(v.channel) && !Mix_Paused(v.channel);
                                      return now >= v.endsAt;
                                  }),
                   m_voices.end());
}

bool AudioSource::isPlaying() const {
    if (m_paused) return false;
    Prune();
    return !m_voices.empty();
}

}  // namespace engine
