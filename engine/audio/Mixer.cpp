/*
 * Mixes a fixed set of voices into the output of one SDL device. Callers go through Mixer, which
 * opens the device on first use and runs each operation on the shared MixerVoices under the
 * device's lock; SDL's audio thread calls Fill, which mixes the same voices. Sounds are named by
 * handles that stop matching once their voice ends or is reused, so callers may keep a handle
 * without tracking its end.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/SystemAllocations.h"

namespace engine {

namespace {
// Generation 3 of voice 5 gives the handle 3 * 256 + 5 = 773.
constexpr int kIndexBits = 8;  // a handle: generation above, voice index below

int ToVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 256)); }
}  // namespace

MixerVoices::Voice* MixerVoices::Find(int handle) {
    if (handle < 0) return nullptr;
    const int index = handle & ((1 << kIndexBits) - 1);
    if (index >= kVoices) return nullptr;
    Voice& v = m_voices[static_cast<size_t>(index)];
    // A voice is free exactly when its pcm is null. The generation check turns away a handle from
    // an earlier sound in the same slot.
    return v.pcm && v.generation == static_cast<uint32_t>(handle >> kIndexBits) ? &v : nullptr;
}

const MixerVoices::Voice* MixerVoices::Find(int handle) const { return const_cast<MixerVoices*>(this)->Find(handle); }

int MixerVoices::Play(Samples pcm, bool loop, float volume) {
    if (!pcm || pcm->empty()) return -1;
    for (int i = 0; i < kVoices; ++i) {
        Voice& v = m_voices[static_cast<size_t>(i)];
        if (v.pcm) continue;
        v.pcm = std::move(pcm);
        v.at = 0;
        v.volume = ToVolume(volume);
        v.loop = loop;
        v.paused = false;
        v.generation = (v.generation + 1) & 0x3FFFFF;  // keeps the handle a positive int
        return static_cast<int>(v.generation << kIndexBits) | i;
    }
    return -1;
}

void MixerVoices::SetVolume(int handle, float volume) {
    if (Voice* v = Find(handle)) v->volume = ToVolume(volume);
}
void MixerVoices::Pause(int handle) {
    if (Voice* v = Find(handle)) v->paused = true;
}
void MixerVoices::Resume(int handle) {
    if (Voice* v = Find(handle)) v->paused = false;
}
void MixerVoices::Halt(int handle) {
    // Dropping the samples frees the slot; the generation stays, so the next Play there moves on
    // to a new one.
    if (Voice* v = Find(handle)) v->pcm.reset();
}
bool MixerVoices::Playing(int handle) const { return Find(handle) != nullptr; }
bool MixerVoices::Paused(int handle) const {
    const Voice* v = Find(handle);
    return v && v->paused;
}

void MixerVoices::Mix(int16_t* out, int n) {
    if (n <= 0) return;
    // Summed in 32 bits and clamped only at the end, so loud voices can cancel out before
    // clipping. Even 32 voices at full scale reach only about a million.
    m_sum.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) m_sum[static_cast<size_t>(i)] = out[i];
    for (Voice& v : m_voices) {
        if (!v.pcm || v.paused) continue;
        const std::vector<int16_t>& pcm = *v.pcm;
        // A loop shorter than the buffer goes round several times: 300 samples into 1024 are taken
        // as 300, 300, 300 and 124, and the next call starts at 124.
        for (int i = 0; i < n;) {
            const size_t take = std::min(pcm.size() - v.at, static_cast<size_t>(n - i));
            // Volume is in 256ths: a sample of 1000 at volume 128 adds 1000 * 128 >> 8 = 500.
            for (size_t k = 0; k < take; ++k) m_sum[static_cast<size_t>(i) + k] += (pcm[v.at + k] * v.volume) >> 8;
            i += static_cast<int>(take);
            v.at += take;
            if (v.at < pcm.size()) continue;
            v.at = 0;
            if (!v.loop) {
                v.pcm.reset();  // (freed here, in the device's thread: the clip keeps its own reference)
                break;
            }
        }
    }
    for (int i = 0; i < n; ++i) out[i] = static_cast<int16_t>(std::clamp(m_sum[static_cast<size_t>(i)], -32768, 32767));
}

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
    SDL_AudioDeviceID id = 0;
    MixerVoices voices;
};

void Fill(void* self, Uint8* stream, int len) {
    auto* out = reinterpret_cast<int16_t*>(stream);
    // Mix adds to what the buffer holds, so it must start as silence. len counts bytes, two to a
    // sample.
    std::fill(out, out + len / 2, int16_t{0});
    static_cast<Device*>(self)->voices.Mix(out, len / 2);
}

Device& TheDevice() {
    // Set up once, on the first call. If that fails, id stays 0 and the game is silent for the
    // rest of the run, with no second try.
    static Device* d = [] {
        ENGINE_SYSTEM_ALLOCATIONS(systemLibraries);
        auto* dev = new Device();  // never destroyed: the device's thread may still be mixing at exit
        // Has to come before SDL starts its audio, which is when the messages would appear.
        SilenceAlsaErrors();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return dev;
        SDL_AudioSpec want{};
        want.freq = AudioClip::kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        want.callback = &Fill;
        want.userdata = dev;
        dev->id = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);  // SDL converts to the hardware's
        if (dev->id == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return dev;
        }
        // SDL opens a device paused; Fill is not called until this.
        SDL_PauseAudioDevice(dev->id, 0);
        return dev;
    }();
    return *d;
}

// Runs f on the voices with the device's thread held off.
template <typename F>
auto Locked(F&& f) {
    // The lock keeps Fill from running while f changes a voice. f must return a value, which is
    // why the void operations return 0.
    Device& d = TheDevice();
    SDL_LockAudioDevice(d.id);
    auto r = f(d.voices);
    SDL_UnlockAudioDevice(d.id);
    return r;
}
}  // namespace

bool Mixer::open() { return TheDevice().id != 0; }

int Mixer::Play(Samples pcm, bool loop, float volume) {
    if (!open()) return -1;
    return Locked([&](MixerVoices& v) { return v.Play(std::move(pcm), loop, volume); });
}
void Mixer::SetVolume(int handle, float volume) {
    if (open()) Locked([&](MixerVoices& v) { v.SetVolume(handle, volume); return 0; });
}
void Mixer::Pause(int handle) {
    if (open()) Locked([&](MixerVoices& v) { v.Pause(handle); return 0; });
}
void Mixer::Resume(int handle) {
    if (open()) Locked([&](MixerVoices& v) { v.Resume(handle); return 0; });
}
void Mixer::Halt(int handle) {
    if (open()) Locked([&](MixerVoices& v) { v.Halt(handle); return 0; });
}
bool Mixer::Playing(int handle) { return open() && Locked([&](MixerVoices& v) { return v.Playing(handle); }); }
bool Mixer::Paused(int handle) { return open() && Locked([&](MixerVoices& v) { return v.Paused(handle); }); }

}  // namespace engine
