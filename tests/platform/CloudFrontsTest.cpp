// The cloud save and social login fronts: their native calls, the answer records read from the
// messages, and one handler per answer.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "PlatformTestSupport.h"
#include "android/MessageQueue.h"
#include "platform/PnJni.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/cloud/KrCloud.h"
#include "platform/facebook/KrFacebook.h"

using namespace platform_test;

namespace {
// Checks the cloud and login fronts in both directions: calls going out are compared with the
// native call log, and answers coming in are posted to the message queue and handled by the next
// frame. The answer records are also built straight from text, without the queue, to pin down how
// missing, mistyped and unreadable members are taken. The cloud front keeps static state, so it is
// reset both before and after each test.
class CloudFrontsTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        KrCloud::ResetForTests();
        Platform::Init();
        // Comes last so that calls made while the platform starts are not counted in a test.
        Native().ClearCalls();
    }
    void TearDown() override {
        KrCloud::ResetForTests();
        BridgeTest::TearDown();
    }
};

TEST_F(CloudFrontsTest, EachOperationReachesItsNativeMethod) {
    struct Case {
        std::function<void()> call;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {[] { KrCloud::Start("parlorcardsxv"); }, {"VelmarCloud.start(parlorcardsxv)"}},
        {[] { KrCloud::IsAuthorized(); }, {"VelmarCloud.isAuthorized()"}},
        {[] { KrCloud::AuthFacebook("u1", "t1"); }, {"VelmarCloud.authFacebook(u1, t1)"}},
        {[] { KrCloud::PullData(); }, {"VelmarCloud.pullData()"}},
        {[] { KrCloud::PushData("{}", true); }, {"VelmarCloud.pushData({}, true)"}},
        {[] { KrCloud::PullDeviceData("d1"); }, {"VelmarCloud.pullDeviceData(d1)"}},
        {[] { KrCloud::PushDeviceData("d1", "{}"); }, {"VelmarCloud.pushDeviceData(d1, {})"}},
        {[] { KrFacebook::ISFacebookSupported(); }, {"VessaFB.ISFacebookSupported()"}},
        {[] { KrFacebook::IsLogin(); }, {"VessaFB.isLogin()"}},
        {[] { KrFacebook::GetToken(); }, {"VessaFB.getToken()"}},
        {[] { KrFacebook::Login(); }, {R"(VessaFB.login(["public_profile"]))"}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the comparison of the whole log also catches an extra call and
        // not only a missing one.
        Native().ClearCalls();
        c.call();
        EXPECT_EQ(CallLog(), c.expected) << c.expected.back();
    }
    // Checked once after all eleven calls: whatever native handles they opened must have been
    // released.
    EXPECT_EQ(Native().openHandles(), 0);
}

// The records as the messages fill them.
TEST_F(CloudFrontsTest, AnswerRecordsReadTheirMembers) {
    struct Case {
        const char* message;
        int errorCode;
        // Optional, because an absent member and an empty text are told apart.
        std::optional<std::string> error, data;
        bool succeeded;
    };
    // A missing errcode counts as 0, and a member of the wrong type counts as absent. Success
    // needs code 0 and no error text, so an empty err still succeeds while "down" fails despite
    // its code 0. Text that is not a JSON object gives -1.
    const Case cases[] = {
        {R"({"errcode":0,"data":"{\"a\":1}"})", 0, std::nullopt, R"({"a":1})", true},
        {R"({"data":""})", 0, std::nullopt, "", true},
        {R"({})", 0, std::nullopt, std::nullopt, true},
        {R"({"errcode":7})", 7, std::nullopt, std::nullopt, false},
        {R"({"err":"down"})", 0, "down", std::nullopt, false},
        {R"({"err":""})", 0, "", std::nullopt, true},
        {R"({"err":5,"data":6})", 0, std::nullopt, std::nullopt, true},
        {"not json", -1, std::nullopt, std::nullopt, false},
        {"[1]", -1, std::nullopt, std::nullopt, false},
        {"", -1, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const KrCloud::CloudData d = KrCloud::CloudData::From(c.message);
        EXPECT_EQ(d.errorCode, c.errorCode);
        EXPECT_EQ(d.error, c.error);
        EXPECT_EQ(d.data, c.data);
        EXPECT_EQ(d.IsSucceed(), c.succeeded);
    }
    // The document: parsed once, null unless an object or an array; empty below 3 characters.
    EXPECT_TRUE(KrCloud::CloudData::From(R"({"data":"{\"a\":1}"})").Json().is_object());
    EXPECT_TRUE(KrCloud::CloudData::From(R"({"data":"[1,2]"})").Json().is_array());
    EXPECT_TRUE(KrCloud::CloudData::From(R"({"data":"5"})").Json().is_null());
    // The outer message is valid, but the document inside it is cut off. That yields null and not
    // an exception.
    EXPECT_TRUE(KrCloud::CloudData::From(R"({"data":"{\"a\":"})").Json().is_null());
    // "{}" has 2 characters and counts as empty; "[1]" has 3 and does not.
    EXPECT_TRUE(KrCloud::CloudData::From(R"({"data":"{}"})").IsEmpty());
    EXPECT_FALSE(KrCloud::CloudData::From(R"({"data":"[1]"})").IsEmpty());

    EXPECT_TRUE(KrCloud::AuthData::From(R"({"errcode":0,"userid":"u","token":"t"})").IsSucceed());
    // Unlike a cloud answer, an auth answer with code 0 can still fail: a missing token or an
    // empty user id is enough.
    EXPECT_FALSE(KrCloud::AuthData::From(R"({"errcode":0,"userid":"u"})").IsSucceed());
    EXPECT_FALSE(KrCloud::AuthData::From(R"({"errcode":0,"userid":"","token":"t"})").IsSucceed());
    EXPECT_FALSE(KrCloud::AuthData::From(R"({"errcode":3,"userid":"u","token":"t"})").IsSucceed());
    EXPECT_FALSE(KrCloud::AuthData::From(R"({"err":"x","userid":"u","token":"t"})").IsSucceed());
}

TEST_F(CloudFrontsTest, ATokenNeedsAnObjectWithBothTexts) {
    struct Case {
        const char* json;
        bool valid;
    };
    const Case cases[] = {
        {R"({"userID":"u","tokenString":"t"})", true},
        {R"({"userID":"","tokenString":"t"})", false},
        {R"({"userID":"u"})", false},
        {R"({"userID":1,"tokenString":"t"})", false},
        {"{}", false},
        {"", false},
        {"[\"u\",\"t\"]", false},
        {"garbage", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const KrFacebook::Token t(c.json);
        EXPECT_EQ(t.isValid(), c.valid);
        // The two members are set together or not at all. With only a userID in the text, neither
        // may be filled.
        EXPECT_EQ(t.userId.has_value(), t.token.has_value());
    }
}

// A second start does not double the handlers; each answer raises its event once, and only while
// someone listens.
TEST_F(CloudFrontsTest, AnswersRaiseTheirEventOnceAfterTwoStarts) {
    KrCloud::Start("parlorcardsxv");
    KrCloud::Start("parlorcardsxv");
    int pulls = 0, auths = 0, deviceFailures = 0;
    KrCloud::eventPullData.Add([&](const KrCloud::CloudData&) { ++pulls; });
    // Adds the bool, so the count rises only for a successful answer; the line below counts only
    // answers with code -1 in the same way.
    KrCloud::eventAuth.Add([&](const KrCloud::AuthData& d) { auths += d.IsSucceed(); });
    KrCloud::eventPullDeviceData.Add([&](const KrCloud::CloudData& d) { deviceFailures += d.errorCode == -1; });
    android::MessageQueue::S().PostToReceiver("onCloudPullData", R"({"data":""})");
    android::MessageQueue::S().PostToReceiver("onCloudAuth", R"({"userid":"u","token":"t"})");
    // A page instead of JSON still raises the event, as a record with code -1, so a listener
    // learns of the failure.
    android::MessageQueue::S().PostToReceiver("onCloudPullDeviceData", "<html>");
    android::MessageQueue::S().PostToReceiver("onCloudPushData", "{}");  // no listener: dropped
    // One frame is enough to deliver all four queued messages.
    Frame();
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(auths, 1);
    EXPECT_EQ(deviceFailures, 1);
}

TEST_F(CloudFrontsTest, ALoginTakesOneAnswerAndLeavesTheGame) {
    std::vector<bool> tokens;
    KrFacebook::eventLogin.Add([&](const KrFacebook::Token& t) { tokens.push_back(t.isValid()); });
    KrFacebook::Login();
    EXPECT_TRUE(PnJni::IsPausedByApp());
    KrFacebook::Login();  // asked twice: still one handler
    EXPECT_EQ(HbVessaMessenger::eventPlatformLogin.size(), 1u);
    // Drops anything the two logins may have queued, so that the two answers posted next are the
    // only ones.
    android::MessageQueue::S().Clear();
    android::MessageQueue::S().PostToReceiver("onFBLogin", R"({"userID":"u","tokenString":"t"})");
    // The first answer has already removed the handler. If it were still there, a second entry,
    // false, would follow in the list.
    android::MessageQueue::S().PostToReceiver("onFBLogin", "{}");
    Frame();
    EXPECT_EQ(tokens, std::vector<bool>{true});
    EXPECT_FALSE(HbVessaMessenger::eventPlatformLogin.HasListeners());
    // The listener holds a reference to the local vector and the event is static, so it must be
    // removed before the test returns.
    KrFacebook::eventLogin.Clear();
}

}  // namespace
