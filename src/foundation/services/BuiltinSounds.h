#pragma once
// The sounds the build generates: one WAV clip per sound member (EffectSound::None aside) in the
// streaming-assets folder SoundNames::kFolder. Fills GameDefines' sound tables with them, so the
// game has sound without a scene assigning its own clips.
#include <string>
#include <string_view>

class GameDefines;

class BuiltinSounds {
public:
    // The clip's path under the streaming-assets folder: "sfx/Tap.wav".
    static std::string PathOf(std::string_view soundName);

    // Appends a group for every generated clip found. Groups already in the tables come first and
    // so keep their clips; a clip that is missing gets no group. The number of groups added.
    static int FillGameDefines(GameDefines& defines);
};
