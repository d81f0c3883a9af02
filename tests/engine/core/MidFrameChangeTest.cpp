// Callbacks that tear down or grow the object they run on while the engine is walking it.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Logs the callbacks that have to come in pairs. The types below call these versions first, so a
// callback is on record before it destroys or adds anything.
struct Logged : Component {
    explicit Logged(std::string n = "x") : label(std::move(n)) {}
    std::string label;
    void Awake() override { g_log.push_back(label + ".Awake"); }
    void OnEnable() override { g_log.push_back(label + ".OnEnable"); }
    void OnDisable() override { g_log.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
};

struct KillsOwnerOnDisable : Logged {
    KillsOwnerOnDisable() : Logged("k") {}
    void OnDisable() override {
        Logged::OnDisable();
        // Frees the object that owns this component, so no member may be used after this line.
        DestroyImmediate(gameObject());
    }
};

struct KillsOwnerOnEnable : Logged {
    KillsOwnerOnEnable() : Logged("k") {}
    // AddComponent already calls OnEnable, so without this flag the object would be gone before
    // the test had finished building it.
    bool armed = false;
    void OnEnable() override {
        Logged::OnEnable();
        if (armed) DestroyImmediate(gameObject());
    }
};

struct SpawnsChildOnDestroy : Logged {
    SpawnsChildOnDestroy() : Logged("parent") {}
    void OnDestroy() override {
        Logged::OnDestroy();
        auto* child = GameObject::Create("LateChild");
        child->AddComponent<Logged>("late");
        // The child was made active at the root, so its component is already awake when it moves
        // under the dying object. The parent's transform must still be usable during OnDestroy.
        child->transform()->SetParent(transform());
    }
};

struct AddsComponentOnDestroy : Logged {
    AddsComponentOnDestroy() : Logged("first") {}
    void OnDestroy() override {
        Logged::OnDestroy();
        gameObject()->AddComponent<Logged>("added");
    }
};

struct Waiter : Component {
    bool resumed = false;
    Routine ThrowingCondition() {
        // The return type has to be written out, because a body that only throws would be taken to
        // return void.
        co_await WaitUntil{[] () -> bool { throw std::runtime_error("bad predicate"); }};
        resumed = true;
    }
};

struct MidFrameChangeTest : ::testing::Test {
    void SetUp() override {
        PlayerLoop::ResetForTests();
        g_log.clear();
        Debug::echo = false;
    }
    void TearDown() override {
        PlayerLoop::ResetForTests();
        Debug::echo = true;
    }
};

}  // namespace

TEST_F(MidFrameChangeTest, ObjectDestroyedAtOnceFromItsOwnOnDisableWhileDeactivating) {
    auto* go = GameObject::Create("Doomed");
    go->AddComponent<KillsOwnerOnDisable>();
    go->AddComponent<Logged>("other");
    // Gives the walk a child still to visit after the object has been freed by its first
    // component.
    GameObject::Create("Child")->transform()->SetParent(go->transform());
    Ref<GameObject> ref(go);
    g_log.clear();
    go->SetActive(false);  // the walk must not touch the freed object afterwards
    EXPECT_FALSE(ref);
    // Counted rather than compared in order: what matters is that the nested destruction neither
    // skips a callback nor makes one twice.
    for (const char* call : {"k.OnDisable", "other.OnDisable", "k.OnDestroy", "other.OnDestroy"})
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), call), 1) << call;
    // Further frames would run into any pointer to the freed object that was left in the loop's
    // lists.
    PlayerLoop::Run(2);
}

TEST_F(MidFrameChangeTest, ObjectDestroyedAtOnceFromItsOwnOnEnableWhileActivating) {
    auto* go = GameObject::Create("Doomed");
    auto* k = go->AddComponent<KillsOwnerOnEnable>();
    GameObject::Create("Child")->transform()->SetParent(go->transform());
    // Switched off first, so that SetActive(true) below really calls OnEnable, now with the flag
    // set.
    go->SetActive(false);
    k->armed = true;
    Ref<GameObject> ref(go);
    g_log.clear();
    go->SetActive(true);
    EXPECT_FALSE(ref);
    // The component counted as enabled when it destroyed its owner, so OnDisable still comes
    // before OnDestroy.
    EXPECT_EQ(g_log, (std::vector<std::string>{"k.OnEnable", "k.OnDisable", "k.OnDestroy"}));
    PlayerLoop::Run(2);
}

TEST_F(MidFrameChangeTest, ChildParentedUnderADyingObjectFromOnDestroyDiesWithIt) {
    auto* go = GameObject::Create("Parent");
    go->AddComponent<SpawnsChildOnDestroy>();
    Destroy(go);
    PlayerLoop::Tick(0.016);
    EXPECT_EQ(GameObject::Find("LateChild"), nullptr);
    // The late child's component gets its whole lifecycle, and no live component is left pointing
    // at the freed object.
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "late.OnDestroy"), g_log.end());
    for (auto& c : World::S().allComponents()) EXPECT_TRUE(c->isDestroyed() || c->gameObject() != nullptr);
    PlayerLoop::Run(2);
}

TEST_F(MidFrameChangeTest, ComponentAddedToADyingObjectFromOnDestroyDiesWithIt) {
    auto* go = GameObject::Create("Host");
    go->AddComponent<AddsComponentOnDestroy>();
    Destroy(go);
    PlayerLoop::Tick(0.016);
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "added.OnDestroy"), g_log.end());
    // Both the component that did the adding and the one it added must be off the list after a
    // single frame.
    EXPECT_TRUE(World::S().allComponents().empty());
    PlayerLoop::Run(2);
}

TEST_F(MidFrameChangeTest, ThrowingWaitConditionIsLoggedAndEndsTheRoutine) {
    std::vector<LogType> seen;
    auto id = Application::logMessageReceived().Add(
        [&](const std::string&, const std::string&, LogType t) { seen.push_back(t); });
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    auto c = w->StartCoroutine(w->ThrowingCondition());
    // The exception must be caught inside the loop. It is logged once over three frames, so the
    // routine is not tested again after it failed.
    EXPECT_NO_THROW(PlayerLoop::Run(3));
    Application::logMessageReceived().Remove(id);
    EXPECT_EQ(seen, std::vector<LogType>{LogType::Exception});
    EXPECT_TRUE(c.finished());
    EXPECT_FALSE(w->resumed);
}

namespace {

// Logs only Start and Update, so making, waking and destroying objects in the middle of a pass
// leaves no other entries to compare.
struct Counted : Component {
    explicit Counted(std::string n) : label(std::move(n)) {}
    std::string label;
    void Start() override { g_log.push_back(label + ".Start"); }
    void Update() override { g_log.push_back(label + ".Update"); }
};

// On its first Update: destroys itself and the next object at once, makes a new one, and wakes
// one object that was inactive and one component that was disabled.
struct Upheaval : Counted {
    Upheaval() : Counted("a") {}
    GameObject* victim = nullptr;
    GameObject* sleeper = nullptr;
    Component* disabled = nullptr;
    void Update() override {
        Counted::Update();
        GameObject::Create("Newcomer")->AddComponent<Counted>("d");
        // The sleeper and the disabled component were made before this one, so they sit at places
        // the pass has already gone by.
        sleeper->SetActive(true);
        disabled->set_enabled(true);
        // The victim comes right after this component and has already had its Start, so the pass
        // must notice that it is gone before calling its Update.
        DestroyImmediate(victim);
        // Has to be last, since the pointers used above are members of the component that this
        // frees.
        DestroyImmediate(gameObject());
    }
};

}  // namespace

TEST_F(MidFrameChangeTest, UpdateThatDestroysCreatesAndWakesComponentsMidPass) {
    // Made active and then switched off, so its component is awake but has not had its Start.
    auto* sleeper = GameObject::Create("Sleeper");
    sleeper->AddComponent<Counted>("s");
    sleeper->SetActive(false);
    auto* off = GameObject::Create("Off")->AddComponent<Counted>("e");
    off->set_enabled(false);
    PlayerLoop::Run(3);  // both wait, unstarted, over quiet frames
    // Made in the order a, b, c, which is also the order of their updates. That puts the victim
    // directly after the component that destroys it.
    auto* upheaval = GameObject::Create("A")->AddComponent<Upheaval>();
    auto* victim = GameObject::Create("B");
    victim->AddComponent<Counted>("b");
    GameObject::Create("C")->AddComponent<Counted>("c");
    upheaval->victim = victim;
    upheaval->sleeper = sleeper;
    upheaval->disabled = off;
    g_log.clear();
    PlayerLoop::Tick(1.0 / 60);
    // Components made, woken or enabled during the pass join from the next frame; the destroyed one
    // gets no Update; the one after it still does.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "c.Update"}));
    g_log.clear();
    PlayerLoop::Tick(1.0 / 60);
    // The order follows when the components were made, not when they were woken: s and e come
    // before c although they join a frame later. c has no Start here because it had one in the
    // frame before.
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.Start", "e.Start", "d.Start", "s.Update", "e.Update", "c.Update", "d.Update"}));
    EXPECT_EQ(World::S().allComponents().size(), 4u);  // s, e, c and d: the dead are off the list
}
