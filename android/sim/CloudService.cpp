// The simulated cloud save service and social login. Saves are files in a folder beside the data
// folder; each is written beside itself and renamed over, so a reader sees the old save or the new
// one, never half of one. Answers are the service's JSON through the message queue.
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "android/MessageQueue.h"
#include "android/sim/SimFiles.h"
#include "android/sim/Simulator.h"
#include "engine/core/Application.h"
#include "engine/ui/GUIUtility.h"

namespace android {

namespace {
namespace fs = std::filesystem;

// The argument counts characters, not bytes: each is one hex digit worth 4 bits, so 16 digits
// carry 64 bits. A remainder of 10 picks 'a'.
std::string RandomToken(int digits) {
    std::random_device rd;
    std::ostringstream s;
    for (int i = 0; i < digits; ++i) s << "0123456789abcdef"[rd() % 16];
    return s.str();
}

// A small file of the cloud folder holding an id, made on first use.
std::string KeptId(const char* name, const std::string& prefix) {
    const fs::path file = fs::path(Simulator::CloudPath()) / name;
    if (auto text = ReadWholeFile(file)) {
        // Keeps the first line only. Without a newline, find gives npos and substr takes the whole
        // text.
        std::string id = text->substr(0, text->find('\n'));
        // An empty or damaged file fails this check and is replaced by a new id below. The check
        // matters because the social id later becomes a file name in SocialSavePath.
        if (Simulator::IsCloudId(id)) return id;
    }
    // The new id has to pass IsCloudId when it is next read: "sim-" plus 16 hex digits is 20
    // characters, all of them allowed.
    std::string id = prefix + RandomToken(16);
    WriteFileReplacing(file, id + "\n");  // an unwritable folder only costs the id its permanence
    return id;
}

// An empty err is left out, and so is an absent data, but a data that is present and empty is
// still written. A stored push therefore answers {"errcode":0}, while a pull that finds nothing
// also has a "data" key.
void Answer(const char* message, int errcode, const std::string& err, std::optional<std::string> data = std::nullopt) {
    nlohmann::ordered_json j;
    j["errcode"] = errcode;
    if (!err.empty()) j["err"] = err;
    if (data) j["data"] = *data;
    MessageQueue::S().PostToReceiver(message, j.dump());
}

void AnswerPull(const char* message, const std::string& id, const std::string& path) {
    if (!Simulator::IsCloudId(id)) return Answer(message, 400, "invalid id");
    auto text = ReadWholeFile(path);
    Answer(message, 0, "", text.value_or(std::string()));  // nothing stored: an empty document
}

// Each path through here posts exactly one answer: 400 for a bad id, 500 when the write fails, 0
// once the document is stored. The id is checked before the path is touched, since callers pass an
// empty path with a bad id.
void AnswerPush(const char* message, const std::string& id, const std::string& path, const std::string& document) {
    if (!Simulator::IsCloudId(id)) return Answer(message, 400, "invalid id");
    if (!WriteFileReplacing(path, document)) return Answer(message, 500, "cannot store");
    Answer(message, 0, "");
}
}  // namespace

std::string Simulator::CloudPath() {
    fs::path data = fs::path(engine::Application::persistentDataPath());
    // "/x/save/" has no file name, so its parent "/x/save" is taken and the result is
    // "/x/save-cloud". Without this step the suffix would land inside the data folder, as
    // "/x/save/-cloud".
    if (!data.has_filename()) data = data.parent_path();  // a trailing separator
    return data.string() + "-cloud";
}

// Ids become file names, so neither dots nor slashes pass: "../x" is refused, and so is an empty
// id. A length of 64 is accepted, 65 is not.
bool Simulator::IsCloudId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

// Does not check the id itself; PullDeviceData and PushDeviceData call IsCloudId before they build
// this path.
std::string Simulator::DeviceSavePath(const std::string& deviceId) {
    return (fs::path(CloudPath()) / "device" / (deviceId + ".json")).string();
}

// A folder separate from the device saves, so a user id equal to a device id does not share its
// file.
std::string Simulator::SocialSavePath(const std::string& userId) {
    return (fs::path(CloudPath()) / "social" / (userId + ".json")).string();
}

std::string Simulator::AttributionId() { return KeptId("attribution_id", ""); }
// The id is read from its file once made, so logging in again gives the same user and finds the
// same save.
std::string Simulator::SocialUserId() { return KeptId("social_user", "sim-"); }

void Simulator::PullDeviceData(const std::string& deviceId) {
    AnswerPull("onCloudPullDeviceData", deviceId, IsCloudId(deviceId) ? DeviceSavePath(deviceId) : "");
}

void Simulator::PushDeviceData(const std::string& deviceId, const std::string& document) {
    AnswerPush("onCloudPushDeviceData", deviceId, IsCloudId(deviceId) ? DeviceSavePath(deviceId) : "", document);
}

void Simulator::AuthFacebook(const std::string& userId, const std::string& token) {
    nlohmann::ordered_json j;
    // Accepts only the user and token pair that AnswerLogin issued last. The empty checks matter
    // before any login, when empty arguments would otherwise equal the empty stored fields.
    if (!IsCloudId(userId) || userId != cloud.loggedInUser || token.empty() || token != cloud.loginToken) {
        j["errcode"] = 401;
        j["err"] = "token not accepted";
    } else {
        // This field is what later pulls and pushes go by; the token answered below is not stored
        // here. A refused attempt leaves an earlier authorisation as it was.
        cloud.authorizedUser = userId;
        j["errcode"] = 0;
        j["userid"] = userId;
        j["token"] = "cloud-" + RandomToken(12);
    }
    MessageQueue::S().PostToReceiver("onCloudAuth", j.dump());
}

bool Simulator::CloudIsAuthorized() const {
    // The empty check keeps two empty strings from counting as a match. The comparison ends the
    // authorisation as soon as a different user is logged in.
    return !cloud.authorizedUser.empty() && cloud.authorizedUser == cloud.loggedInUser;
}

void Simulator::PullData() {
    if (!CloudIsAuthorized()) return Answer("onCloudPullData", 401, "not authorized");
    AnswerPull("onCloudPullData", cloud.authorizedUser, SocialSavePath(cloud.authorizedUser));
}

void Simulator::PushData(const std::string& document) {
    if (!CloudIsAuthorized()) return Answer("onCloudPushData", 401, "not authorized");
    AnswerPush("onCloudPushData", cloud.authorizedUser, SocialSavePath(cloud.authorizedUser), document);
}

void Simulator::ShowLogin() {
    if (m_adScreen != AdScreen::None) {
        MessageQueue::S().PostToReceiver("onFBLogin", "{}");  // one native screen at a time
        return;
    }
    // Set at once although the screen opens later from the queue, so a second ShowLogin or
    // ShowShare made in between already finds it taken. The queued action holds this, so the
    // Simulator must outlive it.
    m_adScreen = AdScreen::Login;
    MessageQueue::S().PostAction([this] { OpenAdScreen(AdScreen::Login); });
}

void Simulator::ShowShare(const std::string& text, const std::string& url) {
    if (m_adScreen != AdScreen::None) {
        MessageQueue::S().PostToReceiver("onVessaShareResult", "false");  // one native screen at a time
        return;
    }
    // Text "Hi" with url "u" gives "Hi", a newline and "u"; if either is empty the other stands
    // alone without a newline. Assigned after the busy check, so a refused call does not overwrite
    // the text of a share in progress.
    m_shareText = url.empty() ? text : text.empty() ? url : text + "\n" + url;
    m_adScreen = AdScreen::Share;
    MessageQueue::S().PostAction([this] { OpenAdScreen(AdScreen::Share); });
}

void Simulator::AnswerShare(bool share) {
    // An answer that comes when no share screen is up, such as a second tap, posts nothing.
    if (m_adScreen != AdScreen::Share) return;
    CloseAdScreen();
    if (share) engine::GUIUtility::set_systemCopyBuffer(m_shareText);
    m_shareText.clear();
    MessageQueue::S().PostToReceiver("onVessaShareResult", share ? "true" : "false");
}

void Simulator::AnswerLogin(bool logIn) {
    if (m_adScreen != AdScreen::Login) return;
    CloseAdScreen();
    if (!logIn) {
        MessageQueue::S().PostToReceiver("onFBLogin", "{}");
        return;
    }
    // User and token must be set before LoginTokenJson below, which builds the message from them.
    // The new token replaces the last one, so AuthFacebook refuses the old one from here on.
    cloud.loggedInUser = SocialUserId();
    cloud.loginToken = "fb-" + RandomToken(24);
    cloud.authorizedUser.clear();  // a new token needs a new authorisation
    MessageQueue::S().PostToReceiver("onFBLogin", LoginTokenJson());
}

std::string Simulator::LoginTokenJson() const {
    // Nobody logged in gives an empty text, whereas a cancelled login is posted as "{}".
    if (cloud.loggedInUser.empty()) return {};
    nlohmann::ordered_json j;
    j["userID"] = cloud.loggedInUser;
    j["tokenString"] = cloud.loginToken;
    return j.dump();
}

void Simulator::WipeCloudForTests() {
    std::error_code ec;
    // The error_code form does not throw on a file system error, such as a file that cannot be
    // removed. The kept attribution and social ids go with the folder, but the login fields in
    // memory stay.
    fs::remove_all(CloudPath(), ec);
}

}  // namespace android
