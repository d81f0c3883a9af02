// The game-server client against a server of the test's own on the loopback address: what each kind
// of answer raises, the limits that turn redirects and oversized answers into errors, time-outs, an
// empty base address, abandoned requests, and the reward manager that pays nothing from an answer.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/net/WebRequest.h"
#include "foundation/storage/FreshStore.h"
#include "platform/PnJni.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/server/ZuIServer.h"
#include "platform/server/ZuNetwork.h"
#include "platform/server/ZuRewardMgr.h"
#include "support/LoopbackHttpServer.h"

namespace {

using Json = nlohmann::ordered_json;
using test_support::LoopbackHttpServer;

// One raise of an event, copied out of the references the listener receives, so that a test can
// look at it after the callback has returned.
struct Answer {
    Json result;
    std::string error;
    Json postData;
};

// Frames until `done` holds, within a deadline of real time: the transfers run on the wall clock.
template <class Done>
bool FramesUntilReal(Done done, double limitSeconds = 10) {
    // The steady clock is used because changes of the system time do not move it. The condition is
    // tested before the deadline, so one that already holds returns true without running a frame.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        // Each round advances the engine by a sixtieth of a second but sleeps for only about a
        // millisecond. Engine time can therefore run ahead of real time, and the deadline must not
        // be measured in frames.
        engine::PlayerLoop::Tick(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

struct ZuIServerTest : FreshStore {
    LoopbackHttpServer server;
    std::vector<Answer> answers;

    void SetUp() override {
        FreshStore::SetUp();
        // The base address is static and outlives the test, so TearDown puts the shipped one back.
        // Otherwise the next user would post to a server that no longer exists.
        ZuIServer::baseAddress = server.base();
        ZuIServer::Current()->eventGetRewards.Add(
            [this](const Json& r, const std::string& e, const Json& p) { answers.push_back({r, e, p}); });
    }
    void TearDown() override {
        ZuIServer::baseAddress = ServerSettings::kServerBaseAddress;
        FreshStore::TearDown();
    }
    // The count is a total for the whole test, since the answers are not cleared between requests:
    // a second wait has to ask for 2.
    bool Answered(size_t n = 1) {
        return FramesUntilReal([&] { return answers.size() >= n; });
    }
};

TEST_F(ZuIServerTest, EachAnswerRaisesTheEventWithItsResultOrError) {
    struct Case {
        const char* name;
        LoopbackHttpServer::Reply reply;
        std::optional<Json> result;  // none: null
        std::optional<std::string> error;  // none: any non-empty text
    };
    // This is 2,097,152 spaces. Between braces they still form a valid empty object, so only the
    // size limit can turn this answer into an error.
    const std::string big(2u << 20, ' ');
    // Only a text under "err" counts as an error: the number 3 leaves the object as the result,
    // and an empty text is reported as "err". An empty body gives neither a result nor an error.
    // For a status of 500 or 302 the body is not used, although it is valid JSON.
    const Case cases[] = {
        {"empty object", {200, "{}"}, Json::object(), ""},
        {"error member", {200, R"({"err": "x"})"}, std::nullopt, "x"},
        {"empty error member", {200, R"({"err": ""})"}, std::nullopt, "err"},
        {"error of another kind", {200, R"({"err": 3})"}, Json{{"err", 3}}, ""},
        {"empty body", {200, ""}, std::nullopt, ""},
        {"no JSON", {200, "oops"}, std::nullopt, "JsonException"},
        {"server error", {500, R"({"ok": 1})"}, std::nullopt, std::nullopt},
        {"redirect", {302, "{}", "Location: /user/info_data\r\n"}, std::nullopt, std::nullopt},
        {"over 1 MiB", {200, "{" + big + "}"}, std::nullopt, std::nullopt},
    };
    size_t n = 0;
    for (const Case& c : cases) {
        // The cases share one server and one list of answers, so each has to wait for its own
        // answer before the next reply is set. The trace names the case that failed.
        SCOPED_TRACE(c.name);
        server.SetReply(c.reply);
        ZuIServer::Current()->GetRewards(1);
        ASSERT_TRUE(Answered(++n));
        const Answer& a = answers.back();
        EXPECT_EQ(a.result, c.result.value_or(nullptr));
        if (c.error) EXPECT_EQ(a.error, *c.error);
        else EXPECT_FALSE(a.error.empty());
        // The event also hands back what was posted, after a failure too, so a listener can tell
        // which request an answer belongs to. This JSON type keeps the order of its members, so
        // uid has to come before id.
        EXPECT_EQ(a.postData, (Json{{"uid", PnJni::GetDeviceId()}, {"id", 1}}));
    }
    // One request each: the redirect was not followed.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), std::size(cases));
    for (const auto& r : requests) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/user/get_reward");
        EXPECT_NE(r.head.find("Content-Type: application/json"), std::string::npos) << r.head;
        EXPECT_EQ(Json::parse(r.body), (Json{{"uid", PnJni::GetDeviceId()}, {"id", 1}}));
    }
    // With an empty id the comparisons above would still hold, so this makes sure that they
    // compared something.
    EXPECT_FALSE(PnJni::GetDeviceId().empty());
    EXPECT_EQ(engine::WebRequest::inFlight(), 0u);
}

// Three requests are under way at once and may finish in any order. Both the events and the paths
// are sorted before they are compared, and the short words in front of the texts fix the order as
// auth, info, name.
TEST_F(ZuIServerTest, EndpointsPostTheirBodiesToTheirPaths) {
    server.SetReply({200, "{}"});
    std::vector<std::string> raised;
    ZuIServer* s = ZuIServer::Current();
    s->eventAuthFacebook.Add([&](const Json&, const std::string&, const Json& p) { raised.push_back("auth " + p.dump()); });
    s->eventSetName.Add([&](const Json&, const std::string&, const Json& p) { raised.push_back("name " + p.dump()); });
    s->eventRewardData.Add([&](const Json&, const std::string&, const Json& p) { raised.push_back("info " + p.dump()); });
    s->AuthFacebook("u1", "t1");
    s->SetName(Json{{"name", "Ann"}});
    s->QueryRewards();
    ASSERT_TRUE(FramesUntilReal([&] { return raised.size() == 3; }));
    // Dumping the id adds the quotes and any escapes, so it can be placed directly into the
    // expected JSON texts.
    const std::string uid = Json(PnJni::GetDeviceId()).dump();
    std::sort(raised.begin(), raised.end());
    // The raw text makes a JSON string here, not an object. For this endpoint the event carries
    // the posted body as text, while the other two carry an object.
    EXPECT_EQ(raised[0], "auth " + Json(R"({"uid":"u1","token":"t1"})").dump());  // the posted text
    EXPECT_EQ(raised[1], "info {\"uid\":" + uid + "}");
    // The uid is added behind the members the caller passed in.
    EXPECT_EQ(raised[2], "name {\"name\":\"Ann\",\"uid\":" + uid + "}");
    std::vector<std::string> paths;
    for (const auto& r : server.requests()) paths.push_back(r.path);
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{"/_auth/facebook", "/user/info_data", "/user/set_name"}));
}

TEST_F(ZuIServerTest, ASilentServerOrAnEmptyBaseAddressGivesTheErrorEvent) {
    server.SetReply({200, "{}", "", /*never=*/true});
    // Set to 1, the time-out ends the request well before the ten seconds the wait allows, so a
    // missing time-out shows as a failed wait and not as a hanging test.
    ZuIServer::Current()->requestTimeout = 1;
    ZuIServer::Current()->GetRewards(2);
    ASSERT_TRUE(Answered(1));
    EXPECT_TRUE(answers[0].result.is_null());
    EXPECT_FALSE(answers[0].error.empty());

    // Without an address there is nothing to connect to, but the caller must still get its event,
    // or it would wait for ever. The server's count stays at the one request of the first half.
    ZuIServer::baseAddress = "";
    ZuIServer::Current()->GetRewards(2);
    EXPECT_EQ(engine::WebRequest::inFlight(), 0u);  // no connection opened
    ASSERT_TRUE(Answered(2));
    EXPECT_TRUE(answers[1].result.is_null());
    EXPECT_FALSE(answers[1].error.empty());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ZuIServerTest, ARequestAbandonedWithTheClientIsCancelledAndRaisesNothing) {
    server.SetReply({200, "{}", "", /*never=*/true});
    ZuIServer::Current()->GetRewards(1);
    // The request has to have reached the server before the client is reset. Otherwise the test
    // could pass with a transfer that had not begun.
    ASSERT_TRUE(FramesUntilReal([&] { return server.requests().size() == 1; }));
    EXPECT_EQ(engine::WebRequest::inFlight(), 1u);
    ZuIServer::S()->Reset();
    EXPECT_EQ(engine::WebRequest::inFlight(), 0u);
    // More frames run after the reset, so a late answer or a cancellation reported as an error
    // would have a chance to arrive and fail the check.
    engine::PlayerLoop::Run(3);
    EXPECT_TRUE(answers.empty());
}

TEST_F(ZuIServerTest, DestroyedItDropsTheListenersOfItsFirstSevenEvents) {
    ZuIServer* s = ZuIServer::Current();
    int calls = 0;
    s->eventKeyInvalid.Add([&] { ++calls; });
    // These seven events share one listener signature and can be filled in a loop. eventKeyInvalid
    // takes no arguments and gets its listener separately.
    for (auto* e : {&s->eventAuthFacebook, &s->eventMail, &s->eventSendMail, &s->eventDeleteMail,
                    &s->eventUserSaveData, &s->eventSetName, &s->eventRewardData})
        e->Add([&](const Json&, const std::string&, const Json&) { ++calls; });
    s->OnDestroy();
    // Sizes cannot be negative, so a sum of 0 means that each of the seven is empty.
    // eventRewardData has just received a listener and eventGetRewards has the fixture's, and both
    // keep theirs.
    EXPECT_EQ(s->eventKeyInvalid.size() + s->eventAuthFacebook.size() + s->eventMail.size() + s->eventSendMail.size() +
                  s->eventDeleteMail.size() + s->eventUserSaveData.size() + s->eventSetName.size(),
              0u);
    EXPECT_EQ(s->eventRewardData.size(), 1u);
    EXPECT_EQ(s->eventGetRewards.size(), 1u);
}

// The component registers itself as the current one when it is added and gives that place up when
// its object is destroyed. The id is not sent to the server: it comes back with the callback, so
// one handler can tell several posts apart.
TEST_F(ZuIServerTest, APlainPostCallsBackWithItsRequestAndId) {
    server.SetReply({200, "pong"});
    engine::GameObject* go = engine::GameObject::Create("Network");
    auto* network = go->AddComponent<ZuNetwork>();
    EXPECT_EQ(ZuNetwork::Current(), network);
    std::vector<std::pair<std::string, std::string>> done;
    network->DoPost(server.base() + "/ping", "ping", [&](const engine::WebRequest& r, const std::string& id) {
        done.emplace_back(id, r.response().text);
    }, "r1");
    ASSERT_TRUE(FramesUntilReal([&] { return !done.empty(); }));
    EXPECT_EQ(done[0], std::make_pair(std::string("r1"), std::string("pong")));
    EXPECT_EQ(server.requests().at(0).body, "ping");
    engine::DestroyImmediate(go);
    EXPECT_EQ(ZuNetwork::Current(), nullptr);
}

TEST_F(ZuIServerTest, GetRewardSubscribesOnceReportsEachAnswerAndPaysNothing) {
    // An answer shaped like a reward still fills nothing.
    server.SetReply({200, R"({"rewardId": 1, "rewardDetailNums": [5000], "coins": 5000})"});
    // Two listeners record separately, which shows that each one hears every answer and that
    // neither takes it from the other.
    std::vector<std::pair<int, bool>> first, second;
    ZuRewardMgr* mgr = ZuRewardMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    const auto a = mgr->eventRewardResult.Add([&](int id, bool ok) { first.emplace_back(id, ok); });
    const auto b = mgr->eventRewardResult.Add([&](int id, bool ok) { second.emplace_back(id, ok); });
    mgr->GetReward(ZuReward::RewardType::LuckyWheel);
    mgr->GetReward(ZuReward::RewardType::LuckyWheel);
    // The manager subscribes with its first request. If the second subscribed again the size would
    // be 3, and each answer would be reported twice.
    EXPECT_EQ(ZuIServer::Current()->eventGetRewards.size(), 2u);  // the test's and the manager's
    ASSERT_TRUE(Answered(2));
    // These extra frames leave room for a surplus report, which would make the lists longer than
    // two.
    engine::PlayerLoop::Run(2);
    // LuckyWheel goes out as id 1 and, further down, OneChest as id 2. The two requests give two
    // equal pairs, both successful.
    const std::vector<std::pair<int, bool>> twice{{1, true}, {1, true}};
    EXPECT_EQ(first, twice);
    EXPECT_EQ(second, twice);
    // The reward object keeps its empty state although the answer carried an id, amounts and
    // coins: success is reported, but nothing from the server reaches what the player would be
    // paid.
    EXPECT_EQ(mgr->reward().rewardId, ZuReward::RewardType::None);
    EXPECT_TRUE(mgr->reward().rewardDetailNums.empty());
    EXPECT_TRUE(mgr->reward().rewardDetailTypes.empty());
    // A failed answer reports no success.
    server.SetReply({500, ""});
    mgr->GetReward(ZuReward::RewardType::OneChest);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(first.back(), std::make_pair(2, false));
    // The listeners refer to vectors that end with this test, so they must be gone before a
    // manager that may live longer can raise its event again.
    mgr->eventRewardResult.Remove(a);
    mgr->eventRewardResult.Remove(b);

    // While the application is quitting the accessor returns null, so callers have to check it.
    // The flag is static and has to be cleared again, or later tests would get no manager.
    HbVessaMessenger::applicationIsQuitting = true;
    EXPECT_EQ(ZuRewardMgr::Instance(), nullptr);
    HbVessaMessenger::applicationIsQuitting = false;
}

}  // namespace
