// The simulated cloud save service and social login: files beside the data folder, answers as the
// service's JSON between frames, ids that may name a file and ids that may not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "AndroidTestSupport.h"
#include "android/JavaClass.h"
#include "android/MessageQueue.h"
#include "android/sim/Simulator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"

using namespace android;

namespace {
namespace fs = std::filesystem;
constexpr const char* kCloud = "com.sorvik.velmargameshow.VelmarCloud";
constexpr const char* kFB = "com.cocos2d.velmar.template.VessaFB";
constexpr const char* kAdjust = "com.vessa.velmar.VessaAdjust";

// Calls to the simulated Java classes do not answer at once: the answer is queued and reaches the
// receiver during a later frame. The tests therefore make a call, then use AnswerTo to run one
// frame and check what arrived.
class CloudSimulatorTest : public android_test::StandInTest {
protected:
    // The one answer of `method` delivered by the next frame, parsed.
    nlohmann::json AnswerTo(const char* method) {
        // Made on first use and told every message name the tests wait for, so an answer under the
        // wrong name is also recorded and fails the check below.
        if (!m_receiver)
            m_receiver = MakeReceiver({"onCloudAuth", "onCloudPullData", "onCloudPushData", "onCloudPullDeviceData",
                                       "onCloudPushDeviceData", "onFBLogin"});
        // Forgets what earlier frames delivered, so that the count below covers this frame alone.
        m_receiver->got.clear();
        engine::PlayerLoop::Tick(1.0 / 60);
        EXPECT_EQ(m_receiver->got.size(), 1u) << method;
        const std::string prefix = std::string(method) + ":";
        // A missing, extra or wrongly named answer becomes a plain string, which equals none of
        // the objects the tests expect.
        if (m_receiver->got.size() != 1 || m_receiver->got[0].rfind(prefix, 0) != 0) return nlohmann::json("<no answer>");
        const std::string text = m_receiver->got[0].substr(prefix.size());
        // Empty text becomes JSON null. Malformed text gives a discarded value instead of an
        // exception, so the caller's comparison fails normally.
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
    }
    // Null at the start of each test, as GoogleTest builds a new fixture for each; a receiver from
    // before the engine's reset is thus not reused.
    android_test::RecordingReceiver* m_receiver = nullptr;
    // Returns the exact bytes of the file, or an empty string if it cannot be opened.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Goes through a whole accepted login and returns the token JSON as text. The first frame
    // brings up the sheet, which must be there before it is answered; AnswerTo then runs the frame
    // that delivers the result.
    std::string LogIn() {
        JavaClass(kFB).CallStatic("login", std::string(R"(["public_profile"])"));
        engine::PlayerLoop::Tick(1.0 / 60);
        Simulator::S().AnswerLogin(true);
        return AnswerTo("onFBLogin").dump();
    }
};

TEST_F(CloudSimulatorTest, TheCloudFolderLiesBesideTheDataFolderNotInIt) {
    const fs::path data = fs::path(engine::Application::persistentDataPath());
    const fs::path cloud = Simulator::CloudPath();
    // weakly_canonical resolves links and relative parts without requiring that the folder exists
    // yet, so equal places compare equal.
    EXPECT_EQ(fs::weakly_canonical(cloud).parent_path(), fs::weakly_canonical(data).parent_path());
    EXPECT_NE(fs::weakly_canonical(cloud), fs::weakly_canonical(data));
}

TEST_F(CloudSimulatorTest, TheAttributionIdIsMadeOnceAndOutlivesTheDataFolder) {
    JavaClass adjust(kAdjust);
    const std::string id = adjust.CallStatic<std::string>("adjustGetAdid");
    EXPECT_TRUE(Simulator::IsCloudId(id)) << id;
    // The id must survive this removal but change after the cloud is wiped, which shows that it is
    // kept with the cloud and not in the data folder.
    fs::remove_all(fs::path(engine::Application::persistentDataPath()) / "native");  // the device id goes
    EXPECT_EQ(adjust.CallStatic<std::string>("adjustGetAdid"), id);
    Simulator::WipeCloudForTests();
    EXPECT_NE(adjust.CallStatic<std::string>("adjustGetAdid"), id);
}

TEST_F(CloudSimulatorTest, ADeviceSaveIsStoredUnderItsIdAndPulledBack) {
    JavaClass cloud(kCloud);
    auto pull = [&](const std::string& id) {
        cloud.CallStatic("pullDeviceData", id);
        return AnswerTo("onCloudPullDeviceData");
    };
    // An id without a save is no error: errcode is 0 and data is empty, so the caller can tell a
    // new player from a failure.
    EXPECT_EQ(pull("abc-1_X"), (nlohmann::json{{"errcode", 0}, {"data", ""}})) << "nothing stored: an empty document";
    cloud.CallStatic("pushDeviceData", std::string("abc-1_X"), std::string(R"({"Player_coins":300})"));
    // Checked before any frame runs, while the answer must still be in the queue.
    EXPECT_EQ(MessageQueue::S().pendingCount(), 1u) << "the answer waits for the frame's end";
    EXPECT_EQ(AnswerTo("onCloudPushDeviceData"), (nlohmann::json{{"errcode", 0}}));
    EXPECT_EQ(Read(Simulator::DeviceSavePath("abc-1_X")), R"({"Player_coins":300})");
    // A leftover temporary file would mean that the rename over the real save did not happen.
    EXPECT_FALSE(fs::exists(Simulator::DeviceSavePath("abc-1_X") + ".tmp")) << "written beside, renamed over";
    EXPECT_EQ(pull("abc-1_X")["data"], R"({"Player_coins":300})");
    // Saves are kept apart by id: the push above must not show up under another one.
    EXPECT_EQ(pull("other")["data"], "");
}

// An id names a file only when it is 1 to 64 letters, digits, '-' or '_'; any other gets an error
// answer and makes no file anywhere.
TEST_F(CloudSimulatorTest, AnIdThatCannotNameAFileGetsAnErrorAnswerAndMakesNoFile) {
    JavaClass cloud(kCloud);
    const std::string ok64(64, 'a');
    // The longest id allowed; the list below holds the same letter 65 times, just over the limit.
    EXPECT_TRUE(Simulator::IsCloudId(ok64));
    // Covers a path out of the folder, excess length, no characters, a separator, a dot, a space
    // and a letter outside ASCII.
    for (const std::string& id : {std::string("../x"), std::string(65, 'a'), std::string(""), std::string("a/b"),
                                  std::string("a.b"), std::string("a b"), std::string("\xc3\xa9")}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Simulator::IsCloudId(id));
        cloud.CallStatic("pushDeviceData", id, std::string("{}"));
        nlohmann::json push = AnswerTo("onCloudPushDeviceData");
        EXPECT_NE(push["errcode"], 0);
        EXPECT_TRUE(push["err"].is_string());
        cloud.CallStatic("pullDeviceData", id);
        nlohmann::json pull = AnswerTo("onCloudPullDeviceData");
        EXPECT_NE(pull["errcode"], 0);
        // Asked with contains, because indexing a non-const JSON object would insert the missing
        // key.
        EXPECT_FALSE(pull.contains("data"));
    }
    // With an error code a missing cloud folder ends the loop at once instead of throwing, and the
    // count stays 0, which is a valid result here.
    std::error_code ec;
    int files = 0;
    for (auto it = fs::recursive_directory_iterator(Simulator::CloudPath(), ec); !ec && it != fs::end(it); ++it)
        if (it->is_regular_file() && it->path().extension() == ".json") ++files;
    EXPECT_EQ(files, 0) << "no save anywhere in the cloud folder";
}

TEST_F(CloudSimulatorTest, TheLoginSheetIssuesATokenThatOnlyItsUserMayAuthoriseWith) {
    JavaClass fb(kFB), cloud(kCloud);
    EXPECT_TRUE(fb.CallStatic<bool>("ISFacebookSupported")) << "supported by default";
    EXPECT_FALSE(fb.CallStatic<bool>("isLogin"));
    EXPECT_EQ(fb.CallStatic<std::string>("getToken"), "");

    fb.CallStatic("login", std::string(R"(["public_profile"])"));
    // The page counts as open right after the call, but the sheet and the pause are checked only
    // after a frame.
    EXPECT_EQ(Simulator::S().nativeScreenOpen(), "login page");
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(Simulator::S().adScreen(), Simulator::AdScreen::Login);
    EXPECT_NE(engine::GameObject::Find("SimulatedAdScreen"), nullptr) << "a marked stand-in sheet";
    EXPECT_TRUE(engine::Application::isPaused());
    Simulator::S().AnswerLogin(true);
    // The game resumes as soon as the sheet is answered, before the token itself is delivered by
    // the next frame.
    EXPECT_FALSE(engine::Application::isPaused());
    const nlohmann::json token = AnswerTo("onFBLogin");
    // These stop the test early, since the conversions to std::string further down would throw on
    // any other type.
    ASSERT_TRUE(token["userID"].is_string());
    ASSERT_TRUE(token["tokenString"].is_string());
    EXPECT_TRUE(fb.CallStatic<bool>("isLogin"));
    EXPECT_EQ(nlohmann::json::parse(fb.CallStatic<std::string>("getToken")), token);

    const std::string user = token["userID"], tok = token["tokenString"];
    EXPECT_FALSE(cloud.CallStatic<bool>("isAuthorized"));
    cloud.CallStatic("pullData");
    EXPECT_NE(AnswerTo("onCloudPullData")["errcode"], 0) << "not authorised yet";
    // Each pair spoils one thing: the right user with a wrong token, another user with the real
    // token, and an id that cannot name a file with the real token. None may leave the service
    // authorised.
    for (auto [u, t] : {std::pair{user, std::string("forged")}, std::pair{std::string("someone"), tok},
                        std::pair{std::string("../x"), tok}}) {
        cloud.CallStatic("authFacebook", u, t);
        EXPECT_NE(AnswerTo("onCloudAuth")["errcode"], 0) << u << " " << t;
        EXPECT_FALSE(cloud.CallStatic<bool>("isAuthorized"));
    }
    cloud.CallStatic("authFacebook", user, tok);
    const nlohmann::json auth = AnswerTo("onCloudAuth");
    EXPECT_EQ(auth["errcode"], 0);
    EXPECT_EQ(auth["userid"], user);
    EXPECT_FALSE(auth["token"].get<std::string>().empty());
    EXPECT_TRUE(cloud.CallStatic<bool>("isAuthorized"));

    cloud.CallStatic("pullData");
    EXPECT_EQ(AnswerTo("onCloudPullData"), (nlohmann::json{{"errcode", 0}, {"data", ""}}));
    cloud.CallStatic("pushData", std::string(R"({"Player_coins":7})"), true);
    EXPECT_EQ(AnswerTo("onCloudPushData")["errcode"], 0);
    // The social save is filed under the user id from the login, apart from the device saves.
    EXPECT_EQ(Read(Simulator::SocialSavePath(user)), R"({"Player_coins":7})");
    cloud.CallStatic("pullData");
    EXPECT_EQ(AnswerTo("onCloudPullData")["data"], R"({"Player_coins":7})");
}

TEST_F(CloudSimulatorTest, ACancelledLoginAnswersAnEmptyObjectAndStaysLoggedOut) {
    JavaClass fb(kFB);
    fb.CallStatic("login", std::string(R"(["public_profile"])"));
    engine::PlayerLoop::Tick(1.0 / 60);
    Simulator::S().AnswerLogin(false);
    // A cancelled login still answers, with an empty object; that differs from the null AnswerTo
    // returns for empty text.
    EXPECT_EQ(AnswerTo("onFBLogin"), nlohmann::json::object());
    EXPECT_FALSE(fb.CallStatic<bool>("isLogin"));
    EXPECT_EQ(Simulator::S().adScreen(), Simulator::AdScreen::None);
    EXPECT_FALSE(engine::Application::isPaused());
}

TEST_F(CloudSimulatorTest, ANewLoginNeedsANewAuthorisationAndKeepsTheAccount) {
    JavaClass cloud(kCloud);
    const nlohmann::json first = nlohmann::json::parse(LogIn());
    cloud.CallStatic("authFacebook", first["userID"].get<std::string>(), first["tokenString"].get<std::string>());
    // Runs the frame that delivers the answer and checks that there is just one; its outcome is
    // checked by isAuthorized below.
    AnswerTo("onCloudAuth");
    EXPECT_TRUE(cloud.CallStatic<bool>("isAuthorized"));
    // Logs in again without logging out. The account stays the same, but the new token replaces
    // the old one and the authorisation made with it lapses.
    const nlohmann::json second = nlohmann::json::parse(LogIn());
    EXPECT_EQ(second["userID"], first["userID"]) << "the same simulated account";
    EXPECT_NE(second["tokenString"], first["tokenString"]);
    EXPECT_FALSE(cloud.CallStatic<bool>("isAuthorized"));
    cloud.CallStatic("authFacebook", first["userID"].get<std::string>(), first["tokenString"].get<std::string>());
    EXPECT_NE(AnswerTo("onCloudAuth")["errcode"], 0) << "the old token is no longer accepted";
}

}  // namespace
