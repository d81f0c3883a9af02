// The sounds the build generates: the real generator run into a folder of the test's own, then
// loaded into GameDefines' tables.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "foundation/services/BuiltinSounds.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/services/SoundNames.h"
#include "foundation/storage/BundleFolder.h"

// POSIX leaves it to the program to declare this variable. Passing it on gives the child the
// environment of the test.
extern char** environ;

using bundletest::BundleFolder;
using bundletest::LogCapture;

namespace fs = std::filesystem;

namespace {

// Runs the generator and waits for it, so its files are complete when this returns. The path goes
// in as one argument with no shell between, so spaces in it do no harm. The result is the exit
// code, or -1 if the program could not start or was ended by a signal.
int RunGenerator(const fs::path& folder) {
    std::string exe = SPIDER_SFXGEN_PATH, out = folder.string();
    // The argument list needs writable strings and a closing null pointer. Both strings live until
    // the function returns, so the pointers stay valid for the spawn.
    char* argv[] = {exe.data(), out.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A null clip is kept together with its name, so a failing check can say which sound lacks one.
struct Clip {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;
};

// Every sound member with a clip, looked up through GameDefines.
std::vector<Clip> AllClips(const GameDefines& d) {
    std::vector<Clip> out;
    // The three tables have different group types, hence the generic parameter. A missing group
    // and a group without a clip both end up as a null clip.
    auto take = [&](std::string_view name, const auto* group) {
        out.push_back({std::string(name), group ? group->audioClip : nullptr});
    };
    for (int v = 0; v < static_cast<int>(SoundNames::kBasic.size()); ++v)
        take(SoundNames::kBasic[v], d.GetBasicSounds(static_cast<BasicSound>(v)));
    for (int v = 0; v < static_cast<int>(SoundNames::kGame.size()); ++v)
        take(SoundNames::kGame[v], d.GetGameSounds(static_cast<GameSound>(v)));
    // Starts at 1 because index 0 is taken to be None, which has no sound.
    for (int v = 1; v < static_cast<int>(SoundNames::kEffect.size()); ++v)
        take(SoundNames::kEffect[v], d.GetEffectSounds(static_cast<EffectSound>(v)));
    return out;
}

class BuiltinSoundsTest : public BundleFolder {
protected:
    void SetUp() override {
        BundleFolder::SetUp();
        engine::PlayerLoop::ResetForTests();
        // A plain pointer into the object built after the reset, so it belongs to the fresh engine
        // and must not be used after the next reset.
        defines = GameDefines::BuildTemplate()->GetComponent<GameDefines>();
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        BundleFolder::TearDown();
    }
    GameDefines* defines = nullptr;
};

}  // namespace

TEST_F(BuiltinSoundsTest, EverySoundButNoneGetsAGeneratedClip) {
    ASSERT_EQ(RunGenerator(assets), 0);
    // One less than the names in the three lists, because None gets no clip.
    const int members = static_cast<int>(SoundNames::kBasic.size() + SoundNames::kGame.size() + SoundNames::kEffect.size()) - 1;
    EXPECT_EQ(BuiltinSounds::FillGameDefines(*defines), members);
    for (const auto& c : AllClips(*defines)) EXPECT_TRUE(c.clip) << c.name;
    EXPECT_EQ(defines->GetEffectSounds(EffectSound::None), nullptr);
    EXPECT_FALSE(fs::exists(assets / BuiltinSounds::PathOf("None")));
}

TEST_F(BuiltinSoundsTest, ClipsAreShortAudibleDistinctAndStartAndEndWithoutAClick) {
    ASSERT_EQ(RunGenerator(assets), 0);
    BuiltinSounds::FillGameDefines(*defines);
    std::set<std::vector<int16_t>> distinct;
    for (const auto& c : AllClips(*defines)) {
        ASSERT_TRUE(c.clip) << c.name;
        const auto& s = c.clip->samples();
        EXPECT_GT(c.clip->length(), 0.04f) << c.name;
        EXPECT_LE(c.clip->length(), 2.0f) << c.name;
        int peak = 0;
        // Widening to int first keeps the lowest sample in range: -32768 becomes 32768. The limits
        // below work out as a peak from 6554 to 29490.
        for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 32767 * 0.2) << c.name << " is too quiet";
        EXPECT_LT(peak, 32767 * 0.9) << c.name << " leaves no headroom";
        // front() and back() are undefined on an empty vector, so this has to stop the test first.
        ASSERT_FALSE(s.empty());
        // 200 is about 0.6 percent of full scale, so the jump from or to silence stays small.
        EXPECT_LT(std::abs(static_cast<int>(s.front())), 200) << c.name;
        EXPECT_LT(std::abs(static_cast<int>(s.back())), 200) << c.name;
        // The set compares whole sample vectors, so this catches exact copies, not clips that are
        // merely alike.
        EXPECT_TRUE(distinct.insert(s).second) << c.name << " sounds like another one";
    }
}

TEST_F(BuiltinSoundsTest, GroupsAlreadyInTheTablesKeepTheirClips) {
    ASSERT_EQ(RunGenerator(assets), 0);
    auto own = servicestest::Beep("own");
    // Each of these tables starts with one group. The clip must still be the same object after
    // filling, while OpenDialog, absent here, must be added beside it.
    defines->m_basicSounds = {{BasicSound::Tap, own}};
    defines->m_effectSounds = {{EffectSound::Bravo, own}};
    BuiltinSounds::FillGameDefines(*defines);
    EXPECT_EQ(defines->GetBasicSounds(BasicSound::Tap)->audioClip, own);
    EXPECT_EQ(defines->GetEffectSounds(EffectSound::Bravo)->audioClip, own);
    ASSERT_TRUE(defines->GetBasicSounds(BasicSound::OpenDialog));
    EXPECT_NE(defines->GetBasicSounds(BasicSound::OpenDialog)->audioClip, nullptr);
}

TEST_F(BuiltinSoundsTest, WithoutGeneratedClipsTheTablesStayAsTheyAreAndNothingIsLogged) {
    LogCapture log;
    // The generator has not run in this test, so the folder holds no clips and the count is 0.
    EXPECT_EQ(BuiltinSounds::FillGameDefines(*defines), 0);
    EXPECT_TRUE(defines->m_basicSounds.empty());
    EXPECT_TRUE(defines->m_gameSounds.empty());
    EXPECT_TRUE(defines->m_effectSounds.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(BuiltinSoundsTest, AGeneratedClipPlaysThroughSFXMgr) {
    ASSERT_EQ(RunGenerator(assets), 0);
    BuiltinSounds::FillGameDefines(*defines);
    servicestest::SoundSwitch on;
    CommonDataMgrDelegate* previous = CommonDataMgr::S().theDelegate;
    // The delegate points to a local variable and must be put back before that goes out of scope.
    // The check in between is an EXPECT for this reason: an ASSERT would return early and skip the
    // restore.
    CommonDataMgr::S().theDelegate = &on;
    auto* source = engine::GameObject::Create("Canvas")->AddComponent<engine::AudioSource>();
    SFXMgr::S().Game(GameSound::WinAnimation);
    EXPECT_TRUE(source->isPlaying());
    CommonDataMgr::S().theDelegate = previous;
}
