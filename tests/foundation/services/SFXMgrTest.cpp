// Sound effects: the switch, the "Canvas" source across scene changes, and the sound tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ServicesTestSupport.h"
#include "engine/core/SceneManager.h"
#include "foundation/services/SFXMgr.h"

using servicestest::Beep;
using servicestest::SoundTest;

namespace {

class SFXMgrTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        defines = NewGameDefines();
        // Loading a scene destroys ordinary objects. Without this the sound tables would vanish in
        // the scene change test, and the second sound would have no clip.
        engine::DontDestroyOnLoad(defines->gameObject());
        // One playable group per table. The calls in kCalls use exactly these three keys, so the
        // two lists must change together.
        defines->m_basicSounds = {{BasicSound::Tap, Beep("tap")}};
        defines->m_gameSounds = {{GameSound::Move, Beep("move")}};
        defines->m_effectSounds = {{EffectSound::AddCoin, Beep("coin")}};
    }
    GameDefines* defines = nullptr;
};

// Pairs a call with a name, so a failure inside a loop tells which kind of sound broke.
struct SoundCall {
    const char* name;
    std::function<void()> play;
};

const SoundCall kCalls[] = {
    {"Basic", [] { SFXMgr::S().Basic(BasicSound::Tap); }},
    {"Game", [] { SFXMgr::S().Game(GameSound::Move); }},
    {"Effect", [] { SFXMgr::S().Effect(EffectSound::AddCoin); }},
};

}  // namespace

TEST_F(SFXMgrTest, EachKindPlaysItsClipOnTheCanvasSource) {
    for (const auto& call : kCalls) {
        // A beep lasts five seconds, so a source kept from the last round would still be playing
        // and hide a failure. Each round therefore gets a new canvas and destroys it, which also
        // makes the manager cope with a source that has gone.
        engine::AudioSource* source = NewCanvasWithSource();
        call.play();
        EXPECT_TRUE(source->isPlaying()) << call.name;
        engine::DestroyImmediate(source->gameObject());
    }
}

TEST_F(SFXMgrTest, WithTheSoundSwitchOffNothingPlaysAndTheCanvasIsNeverLookedUp) {
    engine::AudioSource* source = NewCanvasWithSource();
    source->clip = Beep("music");
    source->Play();
    // The paused source serves as a probe: it starts again only if something resumes it.
    source->Pause();
    sound.on = false;
    for (const auto& call : kCalls) {
        call.play();
        EXPECT_FALSE(source->isPlaying()) << call.name;
    }
    // Resume acts only on a source found before: had a sound call looked the source up, this
    // would resume it.
    SFXMgr::S().Resume();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SFXMgrTest, WithTheSoundSwitchOffPauseResumeAndStopStillActOnTheSource) {
    engine::AudioSource* source = NewCanvasWithSource();
    // This sound makes the manager find and keep the source while the switch is still on. The
    // switch is turned off afterwards, so the three calls below act on a known source.
    SFXMgr::S().Basic(BasicSound::Tap);
    ASSERT_TRUE(source->isPlaying());
    sound.on = false;
    SFXMgr::S().Pause();
    EXPECT_FALSE(source->isPlaying());
    SFXMgr::S().Resume();
    EXPECT_TRUE(source->isPlaying());
    SFXMgr::S().Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SFXMgrTest, PauseFindsTheSourceButResumeNeverSearches) {
    engine::AudioSource* source = NewCanvasWithSource();
    source->clip = Beep("music");
    source->Play();
    source->Pause();
    SFXMgr::S().Resume();
    EXPECT_FALSE(source->isPlaying()) << "nothing was cached yet";
    // The source is paused already, so this changes nothing that can be heard. Its effect is that
    // the manager now knows the source, and the same Resume that failed above works.
    SFXMgr::S().Pause();
    SFXMgr::S().Resume();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SFXMgrTest, AfterASceneChangeTheNewCanvasSourceIsUsed) {
    engine::AudioSource* first = NewCanvasWithSource();
    SFXMgr::S().Game(GameSound::Move);
    ASSERT_TRUE(first->isPlaying());

    engine::AudioSource* second = nullptr;
    // The scene's builder runs during the load and fills in the local pointer, which must
    // therefore outlive the tick below.
    engine::SceneManager::RegisterScene("next", [&] { second = NewCanvasWithSource(); });
    engine::SceneManager::LoadScene("next");
    // Runs one frame, so the load has taken place before the pointer is checked.
    engine::PlayerLoop::Tick(1.0 / 60);
    ASSERT_NE(second, nullptr);
    // The new source must be silent beforehand, or the last check would prove nothing.
    ASSERT_FALSE(second->isPlaying());

    SFXMgr::S().Game(GameSound::Move);
    EXPECT_TRUE(second->isPlaying());
}

TEST_F(SFXMgrTest, ACanvasThatGetsItsSourceLaterIsFoundThen) {
    // No "Canvas" at all, then one without a source: nothing plays and nothing breaks.
    for (const auto& call : kCalls) call.play();
    SFXMgr::S().Pause();
    SFXMgr::S().Stop();
    // A canvas without a source must not be remembered as a final answer, because the source added
    // below has to be found by the next call.
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    for (const auto& call : kCalls) call.play();

    auto* source = canvas->AddComponent<engine::AudioSource>();
    SFXMgr::S().Effect(EffectSound::AddCoin);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SFXMgrTest, SoundsWithoutAPlayableGroupPlayNothing) {
    struct Case {
        const char* what;
        std::function<void()> play;
    };
    // Appended, so OpenDialog has a group with a null clip, while CloseDialog has no group at all.
    defines->m_basicSounds.push_back({BasicSound::OpenDialog, nullptr});
    const Case cases[] = {
        {"a sound with no group", [] { SFXMgr::S().Basic(BasicSound::CloseDialog); }},
        {"a group without a clip", [] { SFXMgr::S().Basic(BasicSound::OpenDialog); }},
        {"EffectSound::None", [] { SFXMgr::S().Effect(EffectSound::None); }},
        {"a null clip played directly", [] { SFXMgr::S().PlaySound(nullptr); }},
    };
    // A usable source is present, so silence can come only from the sound itself.
    engine::AudioSource* source = NewCanvasWithSource();
    for (const auto& c : cases) {
        c.play();
        EXPECT_FALSE(source->isPlaying()) << c.what;
    }
}

TEST_F(SFXMgrTest, WithoutGameDefinesNothingPlays) {
    // Destroying the object must also clear the singleton, which the next line checks. From here
    // on the fixture's pointer is dangling and must not be used.
    engine::DestroyImmediate(defines->gameObject());
    ASSERT_EQ(GameDefines::S(), nullptr);
    engine::AudioSource* source = NewCanvasWithSource();
    for (const auto& call : kCalls) {
        call.play();
        EXPECT_FALSE(source->isPlaying()) << call.name;
    }
}

TEST_F(SFXMgrTest, OfTwoGroupsWithTheSameKeyTheFirstWins) {
    // The lookups are compared by clip pointer, so the equal samples of the two beeps do not
    // matter.
    auto first = Beep("first"), second = Beep("second");
    defines->m_basicSounds = {{BasicSound::Tap, first}, {BasicSound::Tap, second}};
    defines->m_gameSounds = {{GameSound::Hint, first}, {GameSound::Hint, second}};
    defines->m_effectSounds = {{EffectSound::Nice, first}, {EffectSound::Nice, second}};
    EXPECT_EQ(defines->GetBasicSounds(BasicSound::Tap)->audioClip, first);
    EXPECT_EQ(defines->GetGameSounds(GameSound::Hint)->audioClip, first);
    EXPECT_EQ(defines->GetEffectSounds(EffectSound::Nice)->audioClip, first);

    // Even a first group without a clip wins: the sound stays silent.
    defines->m_gameSounds = {{GameSound::Hint, nullptr}, {GameSound::Hint, second}};
    engine::AudioSource* source = NewCanvasWithSource();
    SFXMgr::S().Game(GameSound::Hint);
    EXPECT_FALSE(source->isPlaying());
}

// The sound follows the count modulo 10, starting at CollectionComb1: 23 leaves 3 and gives
// CollectionComb4. In C++ -1 % 10 is -1, so a negative count has to be wrapped upwards: -1 becomes
// 9 and gives CollectionComb10.
TEST(CollectionCombSoundTest, TheComboCountPicksOneOfTheTenCollectionSounds) {
    struct Case {
        int combo;
        GameSound sound;
    };
    const Case cases[] = {
        {0, GameSound::CollectionComb1},  {1, GameSound::CollectionComb2},   {9, GameSound::CollectionComb10},
        {10, GameSound::CollectionComb1}, {19, GameSound::CollectionComb10}, {23, GameSound::CollectionComb4},
        {-1, GameSound::CollectionComb10},
    };
    for (const auto& c : cases) EXPECT_EQ(CollectionCombSound(c.combo), c.sound) << "combo " << c.combo;
}
