// The sound generator: synthesises one short WAV clip for every member of BasicSound, GameSound and
// EffectSound (None aside) into <streaming-assets folder>/sfx, named as SoundNames lists them.
// Everything is deterministic, so the same build makes the same files.
//   sfxgen <streaming-assets folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Synth.h"
#include "foundation/services/SoundNames.h"

namespace fs = std::filesystem;
using namespace sfxgen;

namespace {

// How to make one clip. The peak goes to Finish and sets the loudness of the file, while the gains
// inside the recipe only balance its voices. Nothing is synthesised until make is called.
struct Recipe {
    float peak;  // quieter for the sounds heard most often
    std::function<Sound()> make;
};

// Notes as MIDI numbers.
constexpr float C4 = 60, E4 = 64, G4 = 67, B4 = 71, C5 = 72, E5 = 76, G5 = 79, A5 = 81, B5 = 83;
constexpr float C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, B6 = 95, C7 = 96, E7 = 100, G7 = 103;

// FNV-1a hash of the name, wrapping at 32 bits. Each sound gets its own repeatable noise,
// independent of the order in which clips are made; renaming a sound changes its noise. The
// unsigned cast gives the same result whether char is signed or not.
uint32_t Seed(const std::string& name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// One card leaving the hand: a short bright swish and the tap of it landing.
void Flick(Sound& s, float at, float pitch, float gain) {
    // Pitch scales the frequencies but not the times, so a higher flick is no shorter. The tap
    // starts 20 ms into the swish at a quarter of its gain.
    s.Noise(at, 0.045f, 4200 * pitch, 2200 * pitch, gain, 0.002f, 0.012f);
    s.Thump(at + 0.02f, 260 * pitch, 180 * pitch, 0.012f, gain * 0.25f);
}

// Varies each card by up to 6 percent in pitch and up to 20 percent in gain, so a run does not
// sound mechanical. The random values come from the same state as the noise in Flick, so changing
// the count or the voices shifts the later values too.
void Flicks(Sound& s, int count, float spacing, float pitch) {
    for (int i = 0; i < count; ++i) Flick(s, 0.005f + i * spacing, pitch * (1 + 0.06f * s.Random()), 1 - 0.2f * std::fabs(s.Random()));
}

// A rising triad of bells from `root`, with a faint sparkle two octaves up.
void Arpeggio(Sound& s, float at, float root, float spacing, float tau) {
    // Semitone offsets 0, 4 and 7 form a major chord: from C5 (72) they give 72, 76 and 79. The
    // third note rings 1.3 times as long to close the figure.
    s.Bell(at, Hz(root), tau, 0.8f, 0.45f);
    s.Bell(at + spacing, Hz(root + 4), tau, 0.7f, 0.45f);
    s.Bell(at + 2 * spacing, Hz(root + 7), tau * 1.3f, 0.7f, 0.45f);
    s.Bell(at + 2.5f * spacing, Hz(root + 24), tau * 0.6f, 0.12f, 0.3f);
}

// A chest lid: a wooden knock and a bright chord.
void Chest(Sound& s, float root) {
    s.Thump(0, 130, 60, 0.07f, 1.0f);
    s.Noise(0, 0.05f, 900, 500, 0.4f, 0.001f, 0.015f);
    // The chord enters 0.1 s after the knock, while the thump is still fading, and the echo comes
    // last so that it repeats both.
    Arpeggio(s, 0.1f, root, 0.06f, 0.3f);
    s.Echo(0.11f, 0.25f, 2);
}

// Builds the table from sound name to recipe. The names must match those in SoundNames, because
// main looks them up by name; adding a name twice keeps only the later recipe.
std::map<std::string, Recipe> Recipes() {
    std::map<std::string, Recipe> r;
    // The last argument is the clip length in seconds, and whatever a voice or echo plays beyond
    // it is cut. When a recipe is lengthened, this number has to grow with it.
    auto add = [&](const std::string& n, float peak, std::function<void(Sound&)> draw, float seconds) {
        // Captures by copy because the recipe runs after add has returned; a reference to a name
        // built on the spot, as for the combos, would be dangling by then.
        r[n] = {peak, [=] {
                    Sound s(seconds, Seed(n));
                    draw(s);
                    return s;
                }};
    };

    // Interface
    add("Tap", 0.45f, [](Sound& s) {
        // Falls from 1500 to 1050 Hz with a 9 ms decay, so it is heard as a click rather than a
        // note.
        s.Glide(0, 1500, 1050, 0.04f, 1.0f, 0.001f, 0.009f);
        s.Noise(0, 0.01f, 5000, 4000, 0.3f, 0.0005f, 0.003f);
    }, 0.06f);
    add("OpenDialog", 0.5f, [](Sound& s) {
        // Rises about an octave, and CloseDialog falls about as far, so the two sound like a pair.
        s.Glide(0, 420, 880, 0.11f, 1.0f, 0.004f, 0.045f, 0.15f);
        s.Bell(0.05f, Hz(A6), 0.05f, 0.15f, 0.3f);
    }, 0.2f);
    add("CloseDialog", 0.5f, [](Sound& s) {
        s.Glide(0, 880, 400, 0.1f, 1.0f, 0.004f, 0.04f, 0.15f);
    }, 0.16f);

    // Table
    add("DealCards", 0.55f, [](Sound& s) { Flicks(s, 10, 0.05f, 1.0f); }, 0.58f);
    // The tenth card starts at 0.005 + 9 * 0.035 = 0.32 s and its tap ends by about 0.41 s, just
    // inside the 0.42 s clip. A wider spacing or more cards needs a longer clip.
    add("DealCards2", 0.55f, [](Sound& s) { Flicks(s, 10, 0.035f, 1.1f); }, 0.42f);
    add("Move", 0.5f, [](Sound& s) {
        s.Noise(0, 0.09f, 3200, 1400, 1.0f, 0.01f, 0.035f);
        s.Thump(0.07f, 240, 160, 0.015f, 0.35f);
    }, 0.16f);
    add("Error", 0.4f, [](Sound& s) {
        // Equal start and end frequencies make a steady note. The two notes, about 196 and then
        // 165 Hz, step downwards, and the strong odd overtones give them a buzz.
        s.Glide(0, Hz(G4 - 12), Hz(G4 - 12), 0.1f, 1.0f, 0.005f, 0.05f, 0.6f);
        s.Glide(0.11f, Hz(E4 - 12), Hz(E4 - 12), 0.12f, 1.0f, 0.005f, 0.055f, 0.6f);
    }, 0.26f);
    add("Hint", 0.55f, [](Sound& s) {
        s.Bell(0, Hz(E6), 0.18f, 0.8f, 0.4f);
        s.Bell(0.08f, Hz(B6), 0.22f, 0.7f, 0.4f);
    }, 0.5f);
    // Each combo climbs one step of a major pentatonic scale, so a series sounds like a melody.
    const float pentatonic[10] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    // The count must stay within the pentatonic table. Roots run from 72 to 93; at the last one
    // the sparkle is note 117, or 7040 Hz, where Bell keeps only the two lowest partials.
    for (int k = 0; k < 10; ++k) {
        const float root = C5 + pentatonic[k];
        // The root is captured by value, since the loop variable is gone when the recipe runs.
        add("CollectionComb" + std::to_string(k + 1), 0.6f, [root](Sound& s) {
            Arpeggio(s, 0, root, 0.05f, 0.2f);
            s.Echo(0.09f, 0.2f, 2);
        }, 0.65f);
    }
    add("Collection", 0.55f, [](Sound& s) {
        // The swell is loudest at 0.2 s, and the bells start at 0.28 s as it falls away.
        s.Swell(0, 0.4f, 600, 4000, 1.0f);
        s.Bell(0.28f, Hz(C7), 0.12f, 0.25f, 0.3f);
        s.Bell(0.33f, Hz(E7), 0.12f, 0.22f, 0.3f);
        s.Bell(0.38f, Hz(G7), 0.15f, 0.2f, 0.3f);
    }, 0.75f);
    add("WinAnimation", 0.65f, [](Sound& s) {
        const float notes[] = {C5, E5, G5, C6};
        // The notes climb at 0.12 s steps, the last at 0.36 s, and then all four sound together at
        // 0.52 s over a plucked low C.
        for (int i = 0; i < 4; ++i) s.Bell(i * 0.12f, Hz(notes[i]), 0.25f, 0.7f, 0.45f);
        for (float n : {C5, E5, G5, C6}) s.Bell(0.52f, Hz(n), 0.6f, 0.45f, 0.4f);
        s.Pluck(0.52f, Hz(C4), 1.0f, 0.35f);
        s.Echo(0.13f, 0.25f, 3);
    }, 1.7f);

    // Rewards and effects
    add("AddCoin", 0.5f, [](Sound& s) {
        s.Bell(0, Hz(B6), 0.1f, 0.7f, 0.6f);
        s.Bell(0.06f, Hz(E7), 0.22f, 0.8f, 0.6f);
    }, 0.5f);
    add("ReduceCoin", 0.45f, [](Sound& s) {
        // Falls where AddCoin rises, starting from the same two notes in reverse order.
        s.Bell(0, Hz(E7), 0.08f, 0.6f, 0.5f);
        s.Bell(0.07f, Hz(B6), 0.12f, 0.6f, 0.5f);
        s.Bell(0.14f, Hz(G6), 0.16f, 0.5f, 0.5f);
    }, 0.45f);
    add("AddExp", 0.5f, [](Sound& s) {
        s.Glide(0, 700, 1400, 0.25f, 0.5f, 0.03f, 0.12f);
        s.Bell(0.12f, Hz(G6), 0.12f, 0.4f, 0.35f);
        s.Bell(0.2f, Hz(C7), 0.15f, 0.35f, 0.35f);
    }, 0.45f);
    add("AddDailyGoalExp", 0.5f, [](Sound& s) {
        s.Pluck(0, Hz(G5), 0.3f, 0.8f);
        s.Pluck(0.06f, Hz(B5), 0.3f, 0.8f);
        s.Pluck(0.12f, Hz(D6), 0.35f, 0.8f);
    }, 0.48f);
    add("DealADCards", 0.55f, [](Sound& s) { Flicks(s, 5, 0.07f, 0.95f); }, 0.42f);
    add("FlipADCard", 0.5f, [](Sound& s) {
        s.Noise(0, 0.06f, 1500, 4500, 1.0f, 0.003f, 0.02f);
        s.Thump(0.05f, 300, 200, 0.012f, 0.3f);
        s.Bell(0.06f, Hz(E6), 0.06f, 0.15f, 0.3f);
    }, 0.18f);
    add("KnockSeal", 0.6f, [](Sound& s) {
        s.Thump(0, 150, 55, 0.07f, 1.0f);
        s.Noise(0, 0.04f, 1200, 600, 0.5f, 0.001f, 0.01f);
    }, 0.32f);
    add("LevelUp", 0.65f, [](Sound& s) {
        const float notes[] = {G4, C5, E5, G5, C6};
        // The run ends with a note at 0.32 s, leaving a short gap before the chord at 0.45 s.
        for (int i = 0; i < 5; ++i) s.Bell(i * 0.08f, Hz(notes[i]), 0.2f, 0.7f, 0.45f);
        for (float n : {C5, E5, G5, C6}) s.Bell(0.45f, Hz(n), 0.45f, 0.45f, 0.45f);
        s.Echo(0.12f, 0.25f, 3);
    }, 1.35f);
    add("OpenStarChest", 0.6f, [](Sound& s) {
        s.Thump(0, 140, 60, 0.07f, 0.9f);
        const float sparkle[] = {C7 + 7, C7 + 4, C7, A6, G6, E6, D6, C6};
        // Eight notes fall from G7 to C6, the last at 0.08 + 7 * 0.06 = 0.5 s, and the chord
        // answers at 0.6 s.
        for (int i = 0; i < 8; ++i) s.Bell(0.08f + i * 0.06f, Hz(sparkle[i]), 0.12f, 0.3f, 0.3f);
        for (float n : {C5, E5, G5}) s.Bell(0.6f, Hz(n), 0.35f, 0.4f, 0.4f);
        s.Echo(0.1f, 0.2f, 2);
    }, 1.25f);
    add("GameResult", 0.55f, [](Sound& s) {
        // The 0.15 s attack lets this chord fade in softly under the bells instead of striking.
        for (float n : {C4, E4, G4, B4}) s.Glide(0, Hz(n), Hz(n), 1.2f, 0.4f, 0.15f, 0.5f, 0.1f);
        s.Bell(0.2f, Hz(C6), 0.3f, 0.5f, 0.4f);
        s.Bell(0.32f, Hz(E6), 0.35f, 0.4f, 0.4f);
    }, 1.35f);
    add("OpenResultChest", 0.6f, [](Sound& s) { Chest(s, C6); }, 0.95f);
    add("OpenDailyGoalsChest", 0.6f, [](Sound& s) { Chest(s, D6); }, 0.95f);
    add("ShowDailySigned", 0.55f, [](Sound& s) {
        s.Bell(0, Hz(G5), 0.2f, 0.8f, 0.45f);
        s.Bell(0.12f, Hz(D6), 0.3f, 0.8f, 0.45f);
        s.Echo(0.1f, 0.2f, 2);
    }, 0.75f);
    // Loops seamlessly: twenty ticks of 60 ms, no echo tail.
    add("SpinLoop", 0.4f, [](Sound& s) {
        // 20 * 0.06 s is exactly the 1.2 s clip length, so the gap from the last tick to the first
        // of the next pass equals the others. Count, spacing and length must change together. The
        // last tick ends at about 1.16 s, so nothing is cut at the seam.
        for (int i = 0; i < 20; ++i) {
            s.Noise(i * 0.06f + 0.001f, 0.02f, 2600, 2000, 1.0f, 0.0005f, 0.004f, 0.6f);
            s.Glide(i * 0.06f + 0.001f, 1800, 1600, 0.015f, 0.3f, 0.0005f, 0.004f);
        }
    }, 1.2f);
    add("SpinStop", 0.55f, [](Sound& s) {
        s.Thump(0, 220, 120, 0.03f, 0.8f);
        s.Noise(0, 0.03f, 2500, 1500, 0.5f, 0.001f, 0.008f);
        s.Bell(0.05f, Hz(A5), 0.2f, 0.6f, 0.45f);
        s.Bell(0.1f, Hz(E6), 0.3f, 0.6f, 0.45f);
    }, 0.65f);
    add("GetMedal", 0.6f, [](Sound& s) {
        s.Bell(0, Hz(C6), 0.15f, 0.7f, 0.5f);
        s.Bell(0.09f, Hz(G6), 0.15f, 0.7f, 0.5f);
        s.Bell(0.18f, Hz(C7), 0.3f, 0.7f, 0.5f);
        for (float n : {C5, E5, G5}) s.Bell(0.18f, Hz(n), 0.4f, 0.3f, 0.4f);
        s.Echo(0.12f, 0.25f, 2);
    }, 1.0f);
    add("GameOver", 0.5f, [](Sound& s) {
        const float notes[] = {G4, G4 - 4, C4};  // G, E flat, C: a gentle minor fall
        for (int i = 0; i < 3; ++i) s.Pluck(i * 0.2f, Hz(notes[i]), 0.5f, 0.8f, 0.995f);
        s.Echo(0.15f, 0.2f, 2);
    }, 1.15f);
    add("MagicWand", 0.5f, [](Sound& s) {
        const float steps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 26};
        // Twelve bells climb a little over two octaves, the last at 0.44 s, inside the 0.6 s
        // swell.
        for (int i = 0; i < 12; ++i) s.Bell(i * 0.04f, Hz(C6 + steps[i]), 0.1f, 0.35f, 0.3f);
        s.Swell(0, 0.6f, 2000, 6000, 0.25f);
        s.Echo(0.07f, 0.3f, 3);
    }, 0.95f);
    add("FillRCB", 0.25f, [](Sound& s) {
        // A decay time of 10 s is far longer than the glide, so the level holds almost steady
        // while the pitch rises two octaves; the fade at the end of Glide stops it.
        s.Glide(0, 300, 1200, 0.55f, 0.8f, 0.05f, 10.f, 0.1f);
    }, 0.58f);
    add("Nice", 0.6f, [](Sound& s) {
        s.Bell(0, Hz(G5), 0.2f, 0.8f, 0.45f);
        s.Bell(0.1f, Hz(C6), 0.3f, 0.8f, 0.45f);
        s.Echo(0.1f, 0.2f, 2);
    }, 0.65f);
    add("Bravo", 0.6f, [](Sound& s) {
        s.Bell(0, Hz(C6), 0.15f, 0.7f, 0.45f);
        s.Bell(0.08f, Hz(E6), 0.15f, 0.7f, 0.45f);
        s.Bell(0.16f, Hz(G6), 0.15f, 0.7f, 0.45f);
        s.Bell(0.26f, Hz(C7), 0.35f, 0.8f, 0.45f);
        s.Echo(0.1f, 0.25f, 2);
    }, 0.9f);
    return r;
}

}  // namespace

// Returns 2 for wrong usage, 1 if anything failed and 0 when every listed sound was written and
// the counts agree.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen <streaming-assets folder>\n");
        return 2;
    }
    const fs::path folder = fs::path(argv[1]) / std::string(SoundNames::kFolder);
    std::error_code ec;
    // The error code is not checked here: without a folder each file fails to open below and is
    // reported there.
    fs::create_directories(folder, ec);

    std::vector<std::string_view> names(SoundNames::kBasic.begin(), SoundNames::kBasic.end());
    names.insert(names.end(), SoundNames::kGame.begin(), SoundNames::kGame.end());
    names.insert(names.end(), SoundNames::kEffect.begin() + 1, SoundNames::kEffect.end());  // None has no clip

    const auto recipes = Recipes();
    int failures = 0;
    // Goes on after a failure, so one run reports every missing recipe and unwritable file.
    for (std::string_view name : names) {
        auto it = recipes.find(std::string(name));
        if (it == recipes.end()) {
            std::fprintf(stderr, "sfxgen: no recipe for %.*s\n", static_cast<int>(name.size()), name.data());
            ++failures;
            continue;
        }
        const fs::path path = folder / (std::string(name) + ".wav");
        // Draws the clip, scales it to its recipe's peak and writes it, holding one sound in
        // memory at a time.
        if (!WriteWav(path.string(), it->second.make().Finish(it->second.peak))) {
            std::fprintf(stderr, "sfxgen: cannot write %s\n", path.string().c_str());
            ++failures;
        }
    }
    // The loop finds names without a recipe; this finds the reverse, a recipe whose name is in
    // none of the lists and so was never written.
    if (recipes.size() != names.size()) {
        std::fprintf(stderr, "sfxgen: %zu recipes for %zu sounds\n", recipes.size(), names.size());
        ++failures;
    }
    return failures ? 1 : 0;
}
