/*
 * Checks the order in which the engine calls a component's callbacks, and how active state,
 * destruction, error logging, lookup, parenting, messages and quitting behave. Probe components
 * append each callback to g_log, and the tests compare that log as a whole, clearing it between
 * steps so that a comparison covers one change. AddComponent and SetActive run their callbacks at
 * once, while Start and Update wait for PlayerLoop::Tick. The loop, the log and Debug::echo are
 * shared state, so EngineTest sets them up again for each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

class Probe : public Component {
public:
    explicit Probe(std::string t = "p") : tagName(std::move(t)) {}
    std::string tagName;
    void Awake() override { g_log.push_back(tagName + ".Awake"); }
    void OnEnable() override { g_log.push_back(tagName + ".OnEnable"); }
    void Start() override { g_log.push_back(tagName + ".Start"); }
    void Update() override { if (logUpdates) g_log.push_back(tagName + ".Update"); }
    void OnDisable() override { g_log.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tagName + ".OnDestroy"); }
    // Turned off where a test compares only the other callbacks. Setting it after AddComponent is
    // early enough, as Update does not run before a frame does.
    bool logUpdates = true;
};

class Thrower : public Component {
public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so a failed call is counted too. Only the first call throws,
        // which lets a second one show that the component still runs.
        ++updates;
        if (updates == 1) throw std::out_of_range("index 7");
    }
};

struct EngineTest : ::testing::Test {
    void SetUp() override {
        PlayerLoop::ResetForTests();
        g_log.clear();
        Debug::echo = false;
    }
    void TearDown() override {
        PlayerLoop::ResetForTests();
        // Debug::echo is static, so it has to be put back for tests that do not use this fixture.
        Debug::echo = true;
    }
};

Probe* MakeProbe(const std::string& objName, const std::string& tag) {
    auto* go = GameObject::Create(objName);
    return go->AddComponent<Probe>(tag);
}

}  // namespace

TEST_F(EngineTest, LifecycleOrderAcrossSceneLoadKeepsPersistentObject) {
    SceneManager::RegisterScene("one", [] {
        auto* kept = MakeProbe("Kept", "kept");
        kept->logUpdates = false;
        DontDestroyOnLoad(kept->gameObject());
        MakeProbe("Local", "local")->logUpdates = false;
    });
    SceneManager::RegisterScene("two", [] { MakeProbe("Next", "next")->logUpdates = false; });
    SceneManager::LoadScene("one");
    PlayerLoop::Tick(0.016);
    // Awake and OnEnable happen at AddComponent (before the builder adds the next object); Start before the first Update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"kept.Awake", "kept.OnEnable", "local.Awake", "local.OnEnable",
                                               "kept.Start", "local.Start"}));
    g_log.clear();
    SceneManager::LoadScene("two");
    PlayerLoop::Tick(0.016);
    // The old scene is taken down completely before the new one is built. Nothing of "kept"
    // appears, because an object kept across the load is neither disabled nor enabled again.
    EXPECT_EQ(g_log, (std::vector<std::string>{"local.OnDisable", "local.OnDestroy", "next.Awake", "next.OnEnable",
                                               "next.Start"}));
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(GameObject::Find("Local"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "two");
}

TEST_F(EngineTest, StartRunsBeforeFirstUpdateAndOnlyWhileEnabled) {
    auto* p = MakeProbe("A", "a");
    // AddComponent has already run Awake and OnEnable by now, so disabling before the first frame
    // holds back only Start and Update.
    p->set_enabled(false);
    PlayerLoop::Tick(0.016);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    g_log.clear();
    p->set_enabled(true);
    PlayerLoop::Tick(0.016);
    // Enabling again repeats OnEnable but not Awake, and the Start held back earlier comes before
    // the Update of the same frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(EngineTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* go = GameObject::Create("Hidden");
    // Must come before AddComponent, which on an active object would call Awake straight away.
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    PlayerLoop::Tick(0.016);
    EXPECT_TRUE(g_log.empty());
    go->SetActive(true);
    // No frame runs in between: SetActive itself makes both calls.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    (void)p;
}

TEST_F(EngineTest, DeactivatingParentDisablesChildren) {
    auto* parent = MakeProbe("Parent", "parent");
    auto* child = MakeProbe("Child", "child");
    child->transform()->SetParent(parent->transform());
    parent->logUpdates = child->logUpdates = false;
    g_log.clear();
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable"}));
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // The child's own flag stays on. Only the state worked out through its parents is off.
    EXPECT_TRUE(child->gameObject()->activeSelf());
}

// The active state is kept between changes: each change that can alter it must be seen at once.
TEST_F(EngineTest, ActiveInHierarchyFollowsEveryChangeOfFlagsAndParents) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* c = GameObject::Create("C");
    c->transform()->SetParent(b->transform());
    EXPECT_TRUE(c->activeInHierarchy());
    // Switched off while it has no children, so the change seen below can come only from the new
    // parent.
    a->SetActive(false);
    EXPECT_FALSE(a->activeInHierarchy());
    // c is two levels below a, so the change has to reach grandchildren and not just the object
    // that was moved.
    b->transform()->SetParent(a->transform());
    EXPECT_FALSE(c->activeInHierarchy()) << "moved under an inactive object";
    a->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy()) << "an ancestor switched on";
    b->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy()) << "the parent switched off";
    // Leaves while b is still off. With no parent, only c's own flag counts, and that is on.
    c->transform()->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy()) << "taken out to the root";
    c->transform()->SetParent(a->transform());
    EXPECT_TRUE(c->activeInHierarchy());
    c->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy()) << "switched off itself";
}

TEST_F(EngineTest, DestroyedObjectReadsNullThroughEveryHandle) {
    auto* p = MakeProbe("Doomed", "d");
    auto* child = GameObject::Create("Child");
    child->transform()->SetParent(p->transform());
    Ref<GameObject> goRef(p->gameObject());
    Ref<Probe> compRef(p);
    Ref<Transform> trRef(p->transform());
    Ref<GameObject> childRef(child);
    // A handle to the base type made from a handle to the derived one must go null together with
    // it.
    Ref<Component> baseRef = compRef;

    Destroy(p->gameObject());
    // Still there until the end of the frame, as the engine has it.
    EXPECT_TRUE(goRef);
    // Destroy takes effect in this frame, and for the child under the object as well, though it
    // was not named in the call.
    PlayerLoop::Tick(0.016);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(trRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(baseRef);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);

    auto* q = MakeProbe("Now", "n");
    Ref<Probe> qRef(q);
    // Takes effect inside the call, so the handle is null without a frame.
    DestroyImmediate(q->gameObject());
    EXPECT_FALSE(qRef);
}

TEST_F(EngineTest, ExceptionInUpdateReachesLogWithTypeNameFirstAndNextFrameRuns) {
    struct Seen { std::string condition, trace; LogType type; };
    std::vector<Seen> seen;
    // The handler writes to a local vector by reference, so it has to be removed by this id before
    // the test returns.
    auto id = Application::logMessageReceived().Add(
        [&](const std::string& c, const std::string& t, LogType k) { seen.push_back({c, t, k}); });
    auto* go = GameObject::Create("T");
    auto* t = go->AddComponent<Thrower>();
    PlayerLoop::Tick(0.016);
    // The second frame shows that the exception stopped neither the loop nor the component:
    // updates reaches 2 with a single message logged.
    PlayerLoop::Tick(0.016);
    Application::logMessageReceived().Remove(id);
    EXPECT_EQ(t->updates, 2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, LogType::Exception);
    EXPECT_EQ(seen[0].condition, "std::out_of_range: index 7");
    // rfind with position 0 matches only at the start of the text, so this asks whether the trace
    // begins with the type name.
    EXPECT_EQ(seen[0].trace.rfind("std::out_of_range", 0), 0u) << seen[0].trace;
    EXPECT_NE(seen[0].trace.find("Thrower.Update"), std::string::npos) << seen[0].trace;
}

TEST_F(EngineTest, FindByNameAndPath) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    b->transform()->SetParent(a->transform());
    auto* c = GameObject::Create("C");
    c->transform()->SetParent(b->transform());
    EXPECT_EQ(GameObject::Find("A/B/C"), c);
    // A bare name is found at any depth, but a path must name every step, so "A/C" fails with B
    // left out.
    EXPECT_EQ(GameObject::Find("C"), c);
    EXPECT_EQ(GameObject::Find("A/C"), nullptr);
    EXPECT_EQ(a->transform()->Find("B/C"), c->transform());
    b->SetActive(false);
    // Find on GameObject passes over inactive objects, and C is inactive here through its parent
    // B.
    EXPECT_EQ(GameObject::Find("A/B/C"), nullptr);
    EXPECT_EQ(a->transform()->Find("B/C"), c->transform()) << "child lookup sees inactive objects";
}

TEST_F(EngineTest, SetParentKeepsWorldPlacement) {
    auto* a = GameObject::Create("A");
    a->transform()->set_localPosition({10, 20, 0});
    a->transform()->set_localScale({2, 2, 1});
    auto* b = GameObject::Create("B");
    b->transform()->set_localPosition({30, 40, 0});
    b->transform()->SetParent(a->transform(), true);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 30);
    // The world place stays at 30. The parent sits at 10 with scale 2, so the local x becomes (30
    // - 10) / 2 = 10, and a world scale of 1 becomes 0.5.
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 10);
    EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0.5f);
    auto* c = GameObject::Create("C");
    c->transform()->set_localPosition({1, 1, 0});
    c->transform()->SetParent(a->transform(), false);
    // With false the local values are kept and the world place moves: 10 + 2 * 1 = 12.
    EXPECT_FLOAT_EQ(c->transform()->position().x, 12);
}

namespace {
class Talker : public Component {
public:
    std::vector<std::string> heard;
    // Registering in the constructor makes the names callable as soon as the component exists. The
    // lambdas hold this, so they are valid only as long as the component is.
    Talker() {
        RegisterMethod("OnMessage", [this](const std::string& s) { heard.push_back(s); });
        RegisterMethod("Tick", [this](const std::string&) { heard.push_back("tick"); });
    }
};
}  // namespace

TEST_F(EngineTest, SendMessageAndInvokeByName) {
    auto* go = GameObject::Create("VessaMessenger");
    auto* t = go->AddComponent<Talker>();
    EXPECT_TRUE(GameObject::Find("VessaMessenger")->SendMessage("OnMessage", "hello"));
    // The result tells whether some component took the message, so an unknown name gives false and
    // not an error.
    EXPECT_FALSE(go->SendMessage("Missing", ""));
    EXPECT_EQ(t->heard, std::vector<std::string>{"hello"});

    t->heard.clear();
    t->Invoke("Tick", 0.5f);
    EXPECT_TRUE(t->IsInvoking("Tick"));
    PlayerLoop::Run(20, 0.02);  // 0.4 s
    EXPECT_TRUE(t->heard.empty());
    // Brings the total to 0.6 s, past the 0.5 s delay. A call made once is no longer pending
    // afterwards.
    PlayerLoop::Run(10, 0.02);
    EXPECT_EQ(t->heard, std::vector<std::string>{"tick"});
    EXPECT_FALSE(t->IsInvoking("Tick"));

    t->heard.clear();
    t->InvokeRepeating("Tick", 0.1f, 0.1f);
    // The extra frame after 0.5 s keeps rounding in the summed frame times from losing the fifth
    // call.
    PlayerLoop::Run(26, 0.02);  // 0.52 s: 0.1 .. 0.5
    t->CancelInvoke("Tick");
    // Another 0.4 s would add about four calls if the cancel had not worked.
    PlayerLoop::Run(20, 0.02);
    EXPECT_EQ(t->heard.size(), 5u);
}

TEST_F(EngineTest, QuitCallsOnApplicationQuitAndStopsTheLoop) {
    struct Q : Component { int quits = 0; void OnApplicationQuit() override { ++quits; } };
    auto* q = GameObject::Create("Q")->AddComponent<Q>();
    Application::Quit();
    PlayerLoop::Tick(0.016);
    // The component is still read after the frame that quits, so quitting must not destroy the
    // objects.
    EXPECT_EQ(q->quits, 1);
    EXPECT_FALSE(Application::isPlaying());
}
