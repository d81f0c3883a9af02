// The event bus: registration identity, the duplicate warning, and what changes made during a send
// take effect in that send.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "foundation/core/EventSystem.h"

namespace {

using coretest::CoreTest;
using coretest::LogRecorder;
using Tessel::Args;
using Tessel::EventSystem;

// A listener object that records its calls and may act during them.
struct Probe {
    Probe(std::string n, std::vector<std::string>* c) : name(std::move(n)), calls(c) {}
    std::string name;
    std::vector<std::string>* calls = nullptr;
    // Optional action run inside the listener call. It lets a test change the bus, send again or
    // throw while a send is under way.
    std::function<void()> during;
    int runs = 0;
    void OnEvent(int key, const Args& param) {
        // The call is counted and recorded before the action runs, so a probe that throws or
        // removes itself still appears in calls, and the action can use runs to tell its first
        // call from later ones.
        ++runs;
        calls->push_back(name);
        if (during) during();
    }
    // A second method on the same object. The apostrophe tells its calls apart from those of
    // OnEvent, and it neither counts a run nor triggers the action.
    void OnOther(int key, const Args& param) { calls->push_back(name + "'"); }
};

struct TopBarLike : Probe {
    using Probe::Probe;
};  // a derived class registering the base's method

class EventSystemTest : public CoreTest {
protected:
    // The bus is one shared instance. CoreTest clears it before and after each test, so no
    // registration outlives the local probes it points to.
    EventSystem& bus = EventSystem::S();
    std::vector<std::string> calls;
};

// ---- the walk ----

enum class During { Nothing, RemoveSelf, RemoveNext, RemoveSelfAndNext, RemoveLast, AddNew, ClearAll };

struct WalkCase {
    const char* name;
    int actor;  // index of A, B, C that acts during its first call
    During action;
    std::vector<std::string> firstSend;
    std::vector<std::string> secondSend;
};

class EventWalkTable : public EventSystemTest, public ::testing::WithParamInterface<WalkCase> {};

// One probe changes the registrations during its first call. The first send shows what the change
// does to the walk in progress, the second shows the list it leaves behind.
TEST_P(EventWalkTable, ChangesDuringASendTakeEffectAsTheWalkReachesThem) {
    const WalkCase& c = GetParam();
    const auto key = DatasChangedMessage::RefreshTheme;
    Probe probes[3] = {{"A", &calls}, {"B", &calls}, {"C", &calls}};
    // D is not registered here; only the AddNew action brings it in.
    Probe added{"D", &calls};
    for (auto& p : probes) ASSERT_TRUE(bus.Register(key, &p, &Probe::OnEvent));

    Probe& actor = probes[c.actor];
    // C has no successor, so next is null for actor 2. The cases that remove the next one
    // therefore use an earlier actor.
    Probe* next = c.actor < 2 ? &probes[c.actor + 1] : nullptr;
    actor.during = [&, action = c.action] {
        // The action happens once. Repeating it in the second send would change the list again and
        // blur what the first change left.
        if (actor.runs > 1) return;
        switch (action) {
            case During::Nothing: break;
            case During::RemoveSelf: bus.UnRegister(key, &actor, &Probe::OnEvent); break;
            case During::RemoveNext: bus.UnRegister(key, next, &Probe::OnEvent); break;
            case During::RemoveSelfAndNext:
                bus.UnRegister(key, &actor, &Probe::OnEvent);
                bus.UnRegister(key, next, &Probe::OnEvent);
                break;
            case During::RemoveLast: bus.UnRegister(key, &probes[2], &Probe::OnEvent); break;
            case During::AddNew: bus.Register(key, &added, &Probe::OnEvent); break;
            case During::ClearAll: bus.OnCacheReset(); break;
        }
    };

    bus.Send(key);
    EXPECT_EQ(calls, c.firstSend);
    calls.clear();
    bus.Send(key);
    EXPECT_EQ(calls, c.secondSend);
}

// In the self-removal rows the next listener must still run in the same send: once A is gone, B
// moves into its place, and a walk that simply stepped on would skip B. A listener added at the
// end is reached in the same send, even when the last one adds it.
const WalkCase kWalkCases[] = {
    {"InRegistrationOrder", 0, During::Nothing, {"A", "B", "C"}, {"A", "B", "C"}},
    {"FirstRemovesItself", 0, During::RemoveSelf, {"A", "B", "C"}, {"B", "C"}},
    {"MiddleRemovesItself", 1, During::RemoveSelf, {"A", "B", "C"}, {"A", "C"}},
    {"LastRemovesItself", 2, During::RemoveSelf, {"A", "B", "C"}, {"A", "B"}},
    {"FirstRemovesTheNextOne", 0, During::RemoveNext, {"A", "C"}, {"A", "C"}},
    {"FirstRemovesTheLastOne", 0, During::RemoveLast, {"A", "B"}, {"A", "B"}},
    // Both gone before the walk moves on: the removed one is passed over, the one after still runs.
    {"FirstRemovesItselfAndTheNext", 0, During::RemoveSelfAndNext, {"A", "C"}, {"C"}},
    {"MiddleAddsOneAtTheEnd", 1, During::AddNew, {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
    {"LastAddsOneAtTheEnd", 2, During::AddNew, {"A", "B", "C", "D"}, {"A", "B", "C", "D"}},
    {"ClearingEverythingStopsTheWalk", 0, During::ClearAll, {"A"}, {}},
};

// Each case is listed under its own name. GoogleTest needs these to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EventSystem, EventWalkTable, ::testing::ValuesIn(kWalkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, NestedSendOfTheSameKeyRunsAFullInnerWalk) {
    Probe a{"A", &calls}, b{"B", &calls};
    // The outer send calls A, whose first run sends again. The inner walk calls A and B in full,
    // then the outer one goes on with B, giving A, A, B, B. In the inner call runs is already 2,
    // so the nesting stops there.
    a.during = [&] {
        if (a.runs == 1) bus.Send(UICommonMessage::RefreshCoins);
    };
    bus.Register(UICommonMessage::RefreshCoins, &a, &Probe::OnEvent);
    bus.Register(UICommonMessage::RefreshCoins, &b, &Probe::OnEvent);
    bus.Send(UICommonMessage::RefreshCoins);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "B", "B"}));
}

// ---- identity and the duplicate warning ----

TEST_F(EventSystemTest, SecondRegistrationOfTheSameListenerIsRefusedWithTheMemberName) {
    LogRecorder log;
    Probe p{"P", &calls};
    // A generic lambda, so each call below registers with the key's own enum type, which the bus
    // needs to find the member name for the warning.
    auto check = [&](auto key, const std::string& expected) {
        // The log and the calls are cleared for each key, so the single expected warning can only
        // come from this one.
        log.entries.clear();
        calls.clear();
        EXPECT_TRUE(bus.Register(key, &p, &Probe::OnEvent));
        EXPECT_FALSE(bus.Register(key, &p, &Probe::OnEvent));
        EXPECT_EQ(log.Messages(engine::LogType::Warning), std::vector<std::string>{expected});
        bus.Send(key);
        // One call per send shows that the refused registration was not added as well.
        EXPECT_EQ(calls.size(), 1u) << expected;
    };
    check(DatasChangedMessage::RefreshTheme, "Already Register Same Event:RefreshTheme");
    check(UICommonMessage::RefreshCoins, "Already Register Same Event:RefreshCoins");
    check(UIPageMessage::UIDialogDidShow, "Already Register Same Event:UIDialogDidShow");
    check(GameMessage::StartNewGame, "Already Register Same Event:StartNewGame");
    // A plain int has no member name, so the number is printed. The same goes for an enum value
    // without a matching member, as in the next line.
    check(77, "Already Register Same Event:77");
    check(static_cast<UICommonMessage>(1999), "Already Register Same Event:1999");
}

TEST_F(EventSystemTest, ListenersDifferByObjectAndByMethod) {
    Probe a{"A", &calls}, b{"B", &calls};
    const auto key = UICommonMessage::TopBarShow;
    EXPECT_TRUE(bus.Register(key, &a, &Probe::OnEvent));
    EXPECT_TRUE(bus.Register(key, &b, &Probe::OnEvent));
    // The same object with another method counts as a separate listener, and removing one of the
    // two below leaves the other in place.
    EXPECT_TRUE(bus.Register(key, &a, &Probe::OnOther));
    bus.Send(key);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A'"}));

    calls.clear();
    bus.UnRegister(key, &a, &Probe::OnEvent);
    bus.Send(key);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A'"}));
}

TEST_F(EventSystemTest, DerivedObjectWithABaseMethodIsOneIdentity) {
    TopBarLike bar("Bar", &calls);
    // OnEvent is inherited, so &TopBarLike::OnEvent has the type of a Probe member. Registering
    // through the derived pointer or the base pointer must lead to the same identity, or the
    // duplicate would be accepted and the removal would miss.
    EXPECT_TRUE(bus.Register(UICommonMessage::RefreshCoins, &bar, &TopBarLike::OnEvent));
    EXPECT_FALSE(bus.Register(UICommonMessage::RefreshCoins, static_cast<Probe*>(&bar), &Probe::OnEvent));
    bus.UnRegister(UICommonMessage::RefreshCoins, static_cast<Probe*>(&bar), &Probe::OnEvent);
    bus.Send(UICommonMessage::RefreshCoins);
    EXPECT_TRUE(calls.empty());
}

// A free function cannot capture anything, so it reaches the list through this pointer. The test
// below sets it to a local before FreeListener is registered.
std::vector<int>* g_freeCalls = nullptr;
void FreeListener(int key, const Args&) { g_freeCalls->push_back(key); }

TEST_F(EventSystemTest, FreeFunctionsAreKnownByAddressAndLambdasByToken) {
    std::vector<int> got;
    g_freeCalls = &got;
    const int key = 5000;
    EXPECT_TRUE(bus.Register(key, &FreeListener));
    EXPECT_FALSE(bus.Register(key, &FreeListener));
    // Lambdas cannot be compared with each other, so the token stands for the listener, both when
    // a duplicate is refused and when it is removed.
    const engine::ListenerId token = engine::ListenerId::Token();
    EXPECT_TRUE(bus.Register(key, token, [&](int k, const Args&) { got.push_back(-k); }));
    // This one would add 0, so the expected 5000, -5000 shows that the first lambda was kept and
    // not replaced.
    EXPECT_FALSE(bus.Register(key, token, [&](int k, const Args&) { got.push_back(0); }));
    bus.Send(key);
    EXPECT_EQ(got, (std::vector<int>{5000, -5000}));

    got.clear();
    bus.UnRegister(key, &FreeListener);
    bus.UnRegister(key, token);
    bus.Send(key);
    EXPECT_TRUE(got.empty());
}

TEST_F(EventSystemTest, UnregisteringSomethingAbsentDoesNothingAndSaysNothing) {
    LogRecorder log;
    Probe p{"P", &calls}, other{"O", &calls};
    bus.UnRegister(UIPageMessage::PageEnterEnd, &p, &Probe::OnEvent);  // key never registered
    bus.Register(UIPageMessage::PageEnterEnd, &p, &Probe::OnEvent);
    bus.UnRegister(UIPageMessage::PageEnterEnd, &other, &Probe::OnEvent);  // listener not in
    bus.Send(UIPageMessage::PageEnterEnd);
    EXPECT_EQ(calls, std::vector<std::string>{"P"});
    // No entry of any log type is allowed, not just no warnings.
    EXPECT_TRUE(log.entries.empty());
}

// ---- sending ----

TEST_F(EventSystemTest, SendAnswersWhetherTheKeyEverHadAListener) {
    Probe p{"P", &calls};
    // An unknown key answers false. Once a listener has been registered the answer stays true,
    // even after the last one leaves, so true does not mean that somebody received the message.
    EXPECT_FALSE(bus.Send(UICommonMessage::StarChestClose));
    bus.Register(UICommonMessage::StarChestClose, &p, &Probe::OnEvent);
    EXPECT_TRUE(bus.Send(UICommonMessage::StarChestClose));
    bus.UnRegister(UICommonMessage::StarChestClose, &p, &Probe::OnEvent);
    EXPECT_TRUE(bus.Send(UICommonMessage::StarChestClose)) << "the emptied list stays";
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventSystemTest, ListenersGetTheKeyAndThePayload) {
    int gotKey = 0;
    Args gotParam;
    // Holds the addresses of the empty lists seen, not their contents, so that two sends can be
    // compared for using the same object.
    const Args* emptySeen[2] = {nullptr, nullptr};
    int sends = 0;
    bus.Register(UIPageMessage::UIDialogDidShow, engine::ListenerId::Token(), [&](int k, const Args& p) {
        gotKey = k;
        // Copied so that the payload can be examined after the send has returned.
        gotParam = p;
        if (p.empty() && sends < 2) emptySeen[sends] = &p;
        ++sends;
    });
    bus.Send(UIPageMessage::UIDialogDidShow, Args{std::string("SettingDialog"), 3});
    // The listener gets the key as a plain int, here the number behind UIDialogDidShow.
    EXPECT_EQ(gotKey, 2001);
    ASSERT_EQ(gotParam.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(gotParam[0]), "SettingDialog");
    EXPECT_EQ(std::any_cast<int>(gotParam[1]), 3);

    // The send with a payload has already raised the counter to 1; starting again at 0 lets the
    // two empty sends fill both address slots.
    sends = 0;
    bus.Send(UIPageMessage::UIDialogDidShow);
    bus.Send(UIPageMessage::UIDialogDidShow);
    EXPECT_TRUE(gotParam.empty());
    // Without this check two null pointers would also compare equal below.
    EXPECT_NE(emptySeen[0], nullptr);
    EXPECT_EQ(emptySeen[0], emptySeen[1]) << "a send without payload passes the one shared empty list";
}

TEST_F(EventSystemTest, ThrowingListenerEndsTheSendButLeavesTheListIntact) {
    Probe a{"A", &calls}, b{"B", &calls}, c{"C", &calls};
    bool fail = true;
    // B is recorded before it throws, so it appears in calls, while C is never reached. The
    // exception passes out of Send to the caller.
    b.during = [&] {
        if (fail) throw std::runtime_error("listener failed");
    };
    for (Probe* p : {&a, &b, &c}) bus.Register(GameMessage::StartNewGame, p, &Probe::OnEvent);
    EXPECT_THROW(bus.Send(GameMessage::StartNewGame, Args{-1}), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));

    fail = false;
    calls.clear();
    // The same bus is used again without a reset: all three listeners must still be registered and
    // run in order after the aborted send.
    bus.Send(GameMessage::StartNewGame, Args{-1});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(EventSystemTest, CacheResetForgetsEveryKey) {
    Probe p{"P", &calls};
    bus.Register(UICommonMessage::RefreshExp, &p, &Probe::OnEvent);
    bus.OnCacheReset();
    // The key itself is gone, so Send answers false, unlike after UnRegister, which leaves an
    // empty list. The same listener can then register again without counting as a duplicate.
    EXPECT_FALSE(bus.Send(UICommonMessage::RefreshExp));
    EXPECT_TRUE(bus.Register(UICommonMessage::RefreshExp, &p, &Probe::OnEvent));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
