/*
 * Turns the generated WAV files into rows of the GameDefines sound tables. FillGameDefines runs
 * Append for each enumeration, and Append treats a position in the name array as the enumerator's
 * value, so both must keep the same order. Names whose file LoadClip cannot find are skipped.
 */
#include "foundation/services/BuiltinSounds.h"

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/SoundNames.h"

namespace {

// Null, and nothing logged, when the build made no such clip.
std::shared_ptr<engine::AudioClip> LoadClip(std::string_view name) {
    const std::string relative = BuiltinSounds::PathOf(name);
    std::error_code ec;
    // With the error_code overload a missing folder counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(std::filesystem::path(engine::Application::streamingAssetsPath()) / relative, ec))
        return nullptr;
    return engine::AudioClip::Load(relative);
}

template <class Enum, class Group, size_t N>
int Append(std::vector<Group>& table, const std::array<std::string_view, N>& names, int first) {
    int added = 0;
    for (int value = first; value < static_cast<int>(N); ++value)
        if (auto clip = LoadClip(names[value])) {
            table.push_back({static_cast<Enum>(value), std::move(clip)});
            ++added;
        }
    return added;
}

}  // namespace

std::string BuiltinSounds::PathOf(std::string_view soundName) {
    return std::string(SoundNames::kFolder) + "/" + std::string(soundName) + ".wav";
}

int BuiltinSounds::FillGameDefines(GameDefines& defines) {
    // The effect names start at index 1, because None is 0 and gets no row. Each call fills its
    // own table, so their evaluation order does not matter.
    return Append<BasicSound>(defines.m_basicSounds, SoundNames::kBasic, 0) +
           Append<GameSound>(defines.m_gameSounds, SoundNames::kGame, 0) +
           Append<EffectSound>(defines.m_effectSounds, SoundNames::kEffect, static_cast<int>(EffectSound::None) + 1);
}
