// The audio source answers the same with or without a sound device.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"

using namespace engine;

namespace {

// A sine with a peak of 8000. The sample count is the seconds times the rate with the fraction cut
// off, so 0.1 s gives about a tenth of kRate.
std::shared_ptr<AudioClip> Beep(float seconds) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * AudioClip::kRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(8000 * std::sin(i * 0.05));
    return AudioClip::FromSamples("beep", std::move(s));
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerLoop::ResetForTests(); }
    void TearDown() override { PlayerLoop::ResetForTests(); }
};

TEST_F(AudioSourceTest, PlayPauseResumeAndStopAreReflectedInIsPlaying) {
    auto* src = GameObject::Create("Canvas")->AddComponent<AudioSource>();
    // Ten seconds is far longer than the test takes, so a real device cannot reach the end of the
    // clip and turn isPlaying false by itself.
    src->clip = Beep(10);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthAndANullClipIsIgnored) {
    auto* src = GameObject::Create("Canvas")->AddComponent<AudioSource>();
    // The null clip comes before the skip, so it is checked with a device as well.
    src->PlayOneShot(nullptr);
    EXPECT_FALSE(src->isPlaying());
    if (AudioSource::deviceAvailable()) GTEST_SKIP() << "a real device decides when the sound ends";
    src->PlayOneShot(Beep(0.1f));
    EXPECT_TRUE(src->isPlaying());
    // Without a device the end of the sound follows the loop's frames, so these twelve must add up
    // to at least the 0.1 s of the beep.
    PlayerLoop::Run(12);
    EXPECT_FALSE(src->isPlaying());
}

}  // namespace
