// Plain and component singletons: creation, nesting, scene paths, quitting and destruction.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/core/DebugLogger.h"
#include "foundation/core/SceneObjectFinder.h"
#include "foundation/core/TSingleton.h"
#include "foundation/core/Timer.h"

namespace {

using coretest::CoreTest;

// ---- plain singletons ----

class NestingMgr : public Tessel::TSingleton<NestingMgr> {
public:
    // Counted per process, like the instance itself. A second construction or initialisation would
    // show as 2.
    static inline int constructed = 0;
    static inline int initialised = 0;
    NestingMgr* seenInsideInit = nullptr;
    void OnSingletonInit() override {
        ++initialised;
        seenInsideInit = &S();  // must be this very instance, without a deadlock
    }

private:
    // The constructor is private, so the base template needs friendship to create the instance.
    friend class Tessel::TSingleton<NestingMgr>;
    NestingMgr() { ++constructed; }
};

TEST(TSingleton, NestedAccessInsideInitReturnsTheSameInstanceAndInitRunsOnce) {
    NestingMgr& a = NestingMgr::S();
    NestingMgr& b = NestingMgr::S();
    EXPECT_EQ(&a, &b);
    // The init hook asked for the singleton while it was still being set up and got the object
    // that was already stored.
    EXPECT_EQ(a.seenInsideInit, &a);
    EXPECT_EQ(NestingMgr::constructed, 1);
    // The hook's own call to S() must not start the init again.
    EXPECT_EQ(NestingMgr::initialised, 1);
}

class FailingInitMgr : public Tessel::TSingleton<FailingInitMgr> {
public:
    static inline int initialised = 0;
    void OnSingletonInit() override {
        // Counted before the throw, so a second attempt at initialising would be seen.
        ++initialised;
        throw std::runtime_error("init failed");
    }
};

// The instance lives for the process, so the first access happens in a child of its own: a repeated
// run of this test sees a first access again.
TEST(TSingleton, ThrowingInitReachesTheCallerAndKeepsTheStoredInstance) {
    // Carries the result from the child to the parent as raw bytes, so it must stay trivially
    // copyable: no strings or other owning members. Each bool starts at its failing value, so a
    // step that is not reached counts as a failure.
    struct Seen {
        bool firstThrew = false, secondThrew = true, same = false;
        int initialised = 0;
    };
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    // The child gets its own copy of the process, and what it does to the singleton leaves the
    // parent's untouched.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Seen seen;
        try {
            FailingInitMgr::S();
        } catch (const std::runtime_error&) {
            seen.firstThrew = true;
        }
        try {
            // The instance was stored before its init threw, so this access returns it and does
            // not run the init again.
            FailingInitMgr* kept = &FailingInitMgr::S();
            // Reached only when the line above did not throw.
            seen.secondThrew = false;
            seen.same = kept == &FailingInitMgr::S();
        } catch (...) {
        }
        seen.initialised = FailingInitMgr::initialised;
        const bool written = write(pipefd[1], &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen);
        // Ends the child without static destructors or exit handlers and keeps it from going on
        // with the parent's remaining tests.
        _exit(written ? 0 : 1);
    }
    // With the parent's write end closed, a child that dies before writing makes the read below
    // return 0 and not wait for ever.
    close(pipefd[1]);
    Seen seen;
    const bool got = read(pipefd[0], &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen);
    close(pipefd[0]);
    int status = 0;
    // Collects the child and its exit status, so no zombie process stays behind.
    waitpid(pid, &status, 0);
    // The struct is looked at only when it arrived whole and the child ended normally with code 0.
    ASSERT_TRUE(got && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(seen.firstThrew);
    EXPECT_FALSE(seen.secondThrew);
    EXPECT_TRUE(seen.same);
    EXPECT_EQ(seen.initialised, 1);
}

// ---- component singletons ----

class GameMgr : public Tessel::TMonoSingleton<GameMgr> {
public:
    static inline int initCount = 0;
    // Counts initialisations, which tells a reused instance from a new one.
    void OnSingletonInit() override { ++initCount; }
};

// Component singleton with a scene path: its object is expected at exactly this place, with the
// upper levels made on the way.
class PathedMgr : public Tessel::TMonoSingleton<PathedMgr> {
public:
    static constexpr const char* kSingletonPath = "[Root]/Deep/Pathed";
};

// Component counterpart of NestingMgr: the init hook asks for the singleton again.
class NestedMonoMgr : public Tessel::TMonoSingleton<NestedMonoMgr> {
public:
    static inline int initCount = 0;
    NestedMonoMgr* seenInsideInit = nullptr;
    void OnSingletonInit() override {
        ++initCount;
        seenInsideInit = S();
    }
};

class SingletonTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The counter is static and outlives the scene objects, so each test has to start it from
        // 0.
        GameMgr::initCount = 0;
    }
    // Counts the live roots of that name. Destroyed ones are left out, as they may still be in the
    // list.
    static int RootsNamed(const std::string& name) {
        int n = 0;
        for (auto& r : engine::World::S().roots())
            if (!r->isDestroyed() && r->name() == name) ++n;
        return n;
    }
};

TEST_F(SingletonTest, TimerLivesOnTimerUnderAPersistentToolsRoot) {
    Tessel::Timer* timer = Tessel::Timer::S();
    ASSERT_NE(timer, nullptr);
    engine::GameObject* tools = engine::GameObject::Find("[Tools]");
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->transform()->parent(), nullptr);
    EXPECT_TRUE(engine::World::S().IsPersistent(tools));
    EXPECT_EQ(timer->gameObject()->name(), "Timer");
    // The last part of the path is the component's own object, and the part before it is its
    // parent.
    EXPECT_EQ(timer->transform()->parent(), tools->transform());
    EXPECT_EQ(Tessel::Timer::S(), timer);
}

TEST_F(SingletonTest, SingletonsWithPathsShareTheExistingRoot) {
    Tessel::Timer* timer = Tessel::Timer::S();
    Tessel::DebugLogger* logger = Tessel::DebugLogger::S();
    ASSERT_NE(logger, nullptr);
    // Both paths begin with "[Tools]", and the second singleton must join the existing root and
    // not make another.
    EXPECT_EQ(RootsNamed("[Tools]"), 1);
    EXPECT_EQ(logger->gameObject()->name(), "DebugLogger");
    EXPECT_EQ(logger->transform()->parent(), timer->transform()->parent());
}

TEST_F(SingletonTest, PathOfSeveralLevelsIsBuiltLevelByLevel) {
    PathedMgr* m = PathedMgr::S();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(engine::GameObject::Find("[Root]/Deep/Pathed"), m->gameObject());
}

TEST_F(SingletonTest, ClassWithoutPathGetsItsOwnPersistentObjectNamedAfterIt) {
    GameMgr* m = GameMgr::S();
    ASSERT_NE(m, nullptr);
    // Without a kSingletonPath the object gets this name and stands at the top level of the scene.
    EXPECT_EQ(m->gameObject()->name(), "Singleton of GameMgr");
    EXPECT_EQ(m->transform()->parent(), nullptr);
    EXPECT_TRUE(engine::World::S().IsPersistent(m->gameObject()));
    EXPECT_EQ(GameMgr::initCount, 1);
    EXPECT_EQ(GameMgr::S(), m);
    // The access one line up returned the stored component and did not initialise it again.
    EXPECT_EQ(GameMgr::initCount, 1);
}

TEST_F(SingletonTest, ShortNameDropsNamespacesAndTemplateArguments) {
    EXPECT_EQ(Tessel::MonoSingleton::ShortName(typeid(Tessel::Timer)), "Timer");
    EXPECT_EQ(Tessel::MonoSingleton::ShortName(typeid(GameMgr)), "GameMgr");  // in an anonymous namespace
    // The template argument in angle brackets is cut off together with the namespace.
    EXPECT_EQ(Tessel::MonoSingleton::ShortName(typeid(Tessel::TSingleton<GameMgr>)), "TSingleton");
}

TEST_F(SingletonTest, ComponentInTheSceneIsUsedInitialisedAndNotMadePersistent) {
    engine::GameObject* go = engine::GameObject::Create("SceneGameMgr");
    // Adding the component does not initialise it by itself. The first S() finds it and runs the
    // init hook.
    GameMgr* placed = go->AddComponent<GameMgr>();
    EXPECT_EQ(GameMgr::S(), placed);
    EXPECT_EQ(GameMgr::initCount, 1);
    // An object placed in a scene keeps its lifetime: being used as the singleton does not carry
    // it over to the next scene.
    EXPECT_FALSE(engine::World::S().IsPersistent(go));
    EXPECT_EQ(RootsNamed("Singleton of GameMgr"), 0);
}

TEST_F(SingletonTest, ComponentOnAnInactiveObjectIsNotFound) {
    engine::GameObject* go = engine::GameObject::Create("Hidden");
    go->SetActive(false);
    GameMgr* hidden = go->AddComponent<GameMgr>();
    GameMgr* m = GameMgr::S();
    // The search passes over the component on the inactive object, so a new object is made beside
    // it.
    EXPECT_NE(m, hidden);
    EXPECT_EQ(m->gameObject()->name(), "Singleton of GameMgr");
}

TEST_F(SingletonTest, SceneBoundInstanceIsReplacedAfterItsSceneIsUnloaded) {
    // The scene brings its own GameMgr, which S() must pick up instead of making one.
    engine::SceneManager::RegisterScene("singleton-a", [] { engine::GameObject::Create("A")->AddComponent<GameMgr>(); });
    engine::SceneManager::RegisterScene("singleton-b", [] {});
    engine::SceneManager::LoadScene("singleton-a");
    engine::PlayerLoop::Tick(kDt);
    // Takes the component from scene "A" into use, which is the first of the two initialisations
    // counted at the end.
    GameMgr* first = GameMgr::S();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "A");

    engine::SceneManager::LoadScene("singleton-b");
    engine::PlayerLoop::Tick(kDt);
    // The earlier instance went away with its scene, and the new scene holds none, so S() makes an
    // object of its own.
    GameMgr* second = GameMgr::S();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->name(), "Singleton of GameMgr");
    EXPECT_EQ(GameMgr::initCount, 2);
}

TEST_F(SingletonTest, PersistentInstanceSurvivesASceneLoad) {
    engine::SceneManager::RegisterScene("singleton-b", [] {});
    Tessel::Timer* timer = Tessel::Timer::S();
    engine::SceneManager::LoadScene("singleton-b");
    engine::PlayerLoop::Tick(kDt);
    // Timer sits below the persistent root, so the same component is still there after the load.
    EXPECT_EQ(Tessel::Timer::S(), timer);
}

TEST_F(SingletonTest, DestroyedInstanceReadsNullAndTheNextAccessMakesAnother) {
    GameMgr* first = GameMgr::S();
    // Reads false once the component is destroyed, while the raw pointer keeps its old value.
    engine::Ref<GameMgr> firstRef(first);
    engine::Destroy(first->gameObject());
    EXPECT_EQ(GameMgr::S(), first);  // destruction happens at the end of the frame
    engine::PlayerLoop::Tick(kDt);
    EXPECT_FALSE(firstRef);
    GameMgr* second = GameMgr::S();
    ASSERT_NE(second, nullptr);
    // Liveness is checked and not the address, because new memory may lie where the old instance
    // was.
    EXPECT_TRUE(engine::IsAlive(second));
    EXPECT_EQ(GameMgr::initCount, 2);
}

TEST_F(SingletonTest, ResetDestroysTheObjectAtOnce) {
    GameMgr* first = GameMgr::S();
    engine::Ref<GameMgr> firstRef(first);
    first->Reset();
    // No frame runs in between, unlike with Destroy, where the object lives on until the frame
    // ends.
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(engine::GameObject::Find("Singleton of GameMgr"), nullptr);
    GameMgr* second = GameMgr::S();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(engine::IsAlive(second));
}

TEST_F(SingletonTest, AfterTheQuitFlagOnlyLiveInstancesAreReturned) {
    // Created before the flag goes up, since afterwards no new instance would be made.
    Tessel::Timer* timer = Tessel::Timer::S();
    Tessel::MonoSingleton::set_isApplicationQuit(true);
    EXPECT_EQ(GameMgr::S(), nullptr);
    // The refused access left no object behind either.
    EXPECT_EQ(engine::GameObject::Find("Singleton of GameMgr"), nullptr);
    EXPECT_EQ(Tessel::Timer::S(), timer);
}

TEST_F(SingletonTest, QuittingTheApplicationRaisesTheFlagThroughTheTimer) {
    // The quit signal reaches the flag through this component, so it has to exist before the quit.
    Tessel::Timer::S();
    engine::Application::Quit();
    engine::PlayerLoop::Tick(kDt);
    EXPECT_TRUE(Tessel::MonoSingleton::isApplicationQuit());
    EXPECT_EQ(GameMgr::S(), nullptr);
}

TEST_F(SingletonTest, ResettingTheLoopForTestsClearsTheQuitFlag) {
    Tessel::MonoSingleton::set_isApplicationQuit(true);
    engine::PlayerLoop::ResetForTests();
    EXPECT_FALSE(Tessel::MonoSingleton::isApplicationQuit());
    EXPECT_NE(GameMgr::S(), nullptr);
}

TEST_F(SingletonTest, NestedAccessInsideComponentInitGetsTheSameComponent) {
    // The fixture resets only the counter of GameMgr, so this one is reset here.
    NestedMonoMgr::initCount = 0;
    NestedMonoMgr* m = NestedMonoMgr::S();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->seenInsideInit, m);
    EXPECT_EQ(NestedMonoMgr::initCount, 1);
}

// ---- scene paths ----

struct FinderCase {
    const char* name;
    const char* path;
    // Whether missing levels are created or the lookup gives null.
    bool build;
    // Whether a root built on the way is made persistent. A root that already exists is not
    // changed by it.
    bool dontDestroy;
    bool expectFound;
    bool expectPersistentRoot;
};

class FindSceneObjectTable : public CoreTest, public ::testing::WithParamInterface<FinderCase> {};

TEST_P(FindSceneObjectTable, ResolvesOrBuildsThePath) {
    const FinderCase& c = GetParam();
    // With a null starting object the path begins at the scene roots.
    engine::GameObject* go = Tessel::SceneObjectFinder::FindSceneObject(nullptr, c.path, c.build, c.dontDestroy);
    EXPECT_EQ(go != nullptr, c.expectFound);
    if (!go) {
        // Relies on the test starting with an empty world, so that any root at all would be one
        // the lookup made.
        EXPECT_TRUE(engine::World::S().roots().empty()) << "a lookup without build creates nothing";
        return;
    }
    EXPECT_EQ(engine::GameObject::Find(c.path), go);
    // Persistence is asked of the top object of the path, not of the one found: for "A/B" that is
    // A.
    EXPECT_EQ(engine::World::S().IsPersistent(go->transform()->root()->gameObject()), c.expectPersistentRoot);
}

// An empty path gives null even with building allowed. "A/B" comes three times to separate the two
// flags: without build nothing appears, and with it the second flag decides the persistence of A.
const FinderCase kFinderCases[] = {
    {"EmptyPathIsNull", "", true, true, false, false},
    {"MissingWithoutBuildIsNull", "A/B", false, false, false, false},
    {"BuildsBothLevelsPersistent", "A/B", true, true, true, true},
    {"BuildsBothLevelsSceneBound", "A/B", true, false, true, false},
    {"BuildsASingleLevel", "Solo", true, true, true, true},
};

INSTANTIATE_TEST_SUITE_P(SceneObjectFinder, FindSceneObjectTable, ::testing::ValuesIn(kFinderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingletonTest, SecondLookupFindsTheBuiltPathAndCreatesNothing) {
    engine::GameObject* b = Tessel::SceneObjectFinder::FindSceneObject(nullptr, "A/B", true, true);
    // Taken after the path was built, so the later lookups must leave this number as it is.
    const size_t roots = engine::World::S().roots().size();
    EXPECT_EQ(Tessel::SceneObjectFinder::FindSceneObject(nullptr, "A/B", true, true), b);
    // The flags play no part when the path exists, and the same object comes back with both off.
    EXPECT_EQ(Tessel::SceneObjectFinder::FindSceneObject(nullptr, "A/B", false, false), b);
    EXPECT_EQ(engine::World::S().roots().size(), roots);
    // A repeated build would have put a second B under A.
    EXPECT_EQ(b->transform()->parent()->childCount(), 1);
}

TEST_F(SingletonTest, MissingLowerLevelIsAddedUnderTheExistingUpperOne) {
    engine::GameObject* a = engine::GameObject::Create("A");
    // Persistence is asked for here, yet A already exists and stays bound to its scene. Only C is
    // new.
    engine::GameObject* c = Tessel::SceneObjectFinder::FindSceneObject(nullptr, "A/C", true, true);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->transform()->parent(), a->transform());
    EXPECT_FALSE(engine::World::S().IsPersistent(a)) << "an existing root keeps its own persistence";
}

}  // namespace
