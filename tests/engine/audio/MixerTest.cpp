// The mixer's voices: sums at their volumes, saturates, ends, loops, pauses, and an old handle
// never reaches the sound that took its voice next.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

using engine::MixerVoices;
using engine::Samples;

namespace {

Samples Pcm(std::vector<int16_t> v) { return std::make_shared<const std::vector<int16_t>>(std::move(v)); }

// Mixes n samples into a silent buffer. Each call moves the voices on, so two calls in a row
// return consecutive stretches of sound.
std::vector<int16_t> Mixed(MixerVoices& m, int n) {
    std::vector<int16_t> out(static_cast<size_t>(n), 0);
    m.Mix(out.data(), n);
    return out;
}

}  // namespace

TEST(MixerTest, VoicesAddAtTheirVolumesAndSaturateAtTheRange) {
    MixerVoices m;
    m.Play(Pcm({1000, -1000, 30000, -30000}), false, 1.f);
    const int half = m.Play(Pcm({400, 400, 30000, -30000}), false, 0.5f);
    // The second sound counts half: 1000 + 200 is 1200 and -1000 + 200 is -800. In the third place
    // 30000 + 15000 is 45000, which is held to 32767 instead of wrapping to a negative value.
    EXPECT_EQ(Mixed(m, 4), (std::vector<int16_t>{1200, -800, 32767, -32768}));
    EXPECT_FALSE(m.Playing(half)) << "a sound played to its end frees its voice";
}

TEST(MixerTest, ASoundEndsWhereItEndsALoopWrapsInsideOneBuffer) {
    MixerVoices m;
    const int once = m.Play(Pcm({1, 2}), false, 1.f);
    const int loop = m.Play(Pcm({10, 20, 30}), true, 1.f);
    // The short sound adds to the first two samples and then gives nothing, while the loop starts
    // again at the fourth and at the seventh.
    EXPECT_EQ(Mixed(m, 7), (std::vector<int16_t>{11, 22, 30, 10, 20, 30, 10}));
    EXPECT_FALSE(m.Playing(once));
    EXPECT_TRUE(m.Playing(loop));
    // The last buffer ended on the loop's 10, so this one must go on with 20 and not start over.
    EXPECT_EQ(Mixed(m, 2), (std::vector<int16_t>{20, 30}));
    m.Halt(loop);
    EXPECT_FALSE(m.Playing(loop));
    EXPECT_EQ(Mixed(m, 2), (std::vector<int16_t>{0, 0}));
}

TEST(MixerTest, APausedVoiceIsSilentAndGoesOnFromWhereItStopped) {
    MixerVoices m;
    const int h = m.Play(Pcm({1, 2, 3, 4}), false, 1.f);
    EXPECT_EQ(Mixed(m, 1), (std::vector<int16_t>{1}));
    m.Pause(h);
    EXPECT_TRUE(m.Paused(h));
    EXPECT_TRUE(m.Playing(h)) << "paused is not ended";
    // Mixing while paused must not move the position, or the 2 and 3 would be missing after
    // Resume.
    EXPECT_EQ(Mixed(m, 2), (std::vector<int16_t>{0, 0}));
    m.Resume(h);
    m.SetVolume(h, 2.f);  // held to full
    // A volume of 2 that was not held to 1 would give 4, 6, 8 here. The last 0 is the silence
    // after the end.
    EXPECT_EQ(Mixed(m, 4), (std::vector<int16_t>{2, 3, 4, 0}));
}

TEST(MixerTest, AnOldHandleLeavesTheNextSoundOfItsVoiceAlone) {
    MixerVoices m;
    const int first = m.Play(Pcm({5}), false, 1.f);
    Mixed(m, 1);  // ends, its voice is free
    const int second = m.Play(Pcm({7, 7}), false, 1.f);
    ASSERT_NE(first, second);
    m.Halt(first);
    m.SetVolume(first, 0.f);
    EXPECT_TRUE(m.Playing(second));
    // Had the old handle reached this sound, Halt or the zero volume would have silenced it.
    EXPECT_EQ(Mixed(m, 2), (std::vector<int16_t>{7, 7}));
}

TEST(MixerTest, EveryVoiceBusyOrNothingToPlayGivesNoHandle) {
    MixerVoices m;
    EXPECT_EQ(m.Play(nullptr, false, 1.f), -1);
    EXPECT_EQ(m.Play(Pcm({}), false, 1.f), -1);
    // Looping sounds do not end by themselves, so every voice stays taken for the next Play.
    for (int i = 0; i < MixerVoices::kVoices; ++i) ASSERT_GE(m.Play(Pcm({1}), true, 1.f), 0);
    EXPECT_EQ(m.Play(Pcm({1}), false, 1.f), -1);
    EXPECT_FALSE(m.Playing(-1));
    EXPECT_FALSE(m.Playing(1 << 30));
}
