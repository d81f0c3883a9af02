/*
 * Stands between the game and the native cloud service: requests go straight down to
 * KrCloud_Android, and answers come back as JSON text through the messenger's events. Each answer
 * is parsed into a record and raised on the matching event, where listeners receive it by
 * reference. Start must run first, since it connects the handlers that carry the answers.
 * Malformed messages still reach listeners, as records with error code -1.
 */
#include "platform/cloud/KrCloud.h"

#include "platform/bridge/HbVessaMessenger.h"
#include "platform/cloud/KrCloud_Android.h"

namespace {
// Missing members and members of another type both give none, so {"token": 5} reads like an answer
// without a token.
std::optional<std::string> TextMember(const JsonHelper::Json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

template <class Record>
void Raise(const KrCloud::CloudDataCallback& event, const std::string& message) {
    // Tested before parsing, so an unheard message costs no JSON work.
    if (!event.HasListeners()) return;
    event.Invoke(Record::From(message));
}
}  // namespace

bool KrCloud::Response::Read(const std::string& message, JsonHelper::Json* object) {
    // Parsing with exceptions off returns a discarded value for bad text, which the next test
    // turns into code -1.
    JsonHelper::Json o = JsonHelper::Json::parse(message, nullptr, false);
    if (o.is_discarded() || !o.is_object()) {
        errorCode = -1;
        return false;
    }
    errorCode = JsonHelper::GetInt(o, "errcode", 0);
    error = TextMember(o, "err");
    // Moved out last, after both fields have been read from it.
    if (object) *object = std::move(o);
    return true;
}

KrCloud::AuthData KrCloud::AuthData::From(const std::string& message) {
    AuthData d;
    JsonHelper::Json o;
    if (!d.Read(message, &o)) return d;
    d.userId = TextMember(o, "userid");
    d.token = TextMember(o, "token");
    return d;
}

KrCloud::CloudData KrCloud::CloudData::From(const std::string& message) {
    CloudData d;
    JsonHelper::Json o;
    if (!d.Read(message, &o)) return d;
    d.data = TextMember(o, "data");
    return d;
}

// The parsed result is cached, null included, so bad text is parsed once. The reference points
// into this record and dies with it; a listener that needs the document later must copy it.
const JsonHelper::Json& KrCloud::CloudData::Json() const {
    if (!m_json) {
        JsonHelper::Json j;
        if (data) {
            j = JsonHelper::Json::parse(*data, nullptr, false);
            // A bare value such as 5 is valid JSON but no document, so it becomes null as well.
            if (j.is_discarded() || !(j.is_object() || j.is_array())) j = nullptr;
        }
        m_json = std::move(j);
    }
    return *m_json;
}

void KrCloud::Start(const std::string& appId) {
    using H = HbVessaMessenger;
    H::eventCloudAuth.Remove(&KrCloud::OnCloudAuth);
    H::eventCloudAuth.Add(&KrCloud::OnCloudAuth);
    H::eventCloudPullData.Remove(&KrCloud::OnCloudPullData);
    H::eventCloudPullData.Add(&KrCloud::OnCloudPullData);
    H::eventCloudPushData.Remove(&KrCloud::OnCloudPushData);
    H::eventCloudPushData.Add(&KrCloud::OnCloudPushData);
    H::eventCloudPullDeviceData.Remove(&KrCloud::OnCloudPullDeviceData);
    H::eventCloudPullDeviceData.Add(&KrCloud::OnCloudPullDeviceData);
    H::eventCloudPushDeviceData.Remove(&KrCloud::OnCloudPushDeviceData);
    H::eventCloudPushDeviceData.Add(&KrCloud::OnCloudPushDeviceData);
    sAppId = appId;
    // Called last, so the handlers are already listening when the native side can first answer.
    KrCloud_Android::Start(appId);
}

bool KrCloud::IsAuthorized() { return KrCloud_Android::IsAuthorized(); }
void KrCloud::AuthFacebook(const std::string& fb_userid, const std::string& fb_token) {
    KrCloud_Android::AuthFacebook(fb_userid, fb_token);
}
void KrCloud::PullData() { KrCloud_Android::PullData(); }
void KrCloud::PushData(const std::string& data, bool is_manual) { KrCloud_Android::PushData(data, is_manual); }
void KrCloud::PullDeviceData(const std::string& device_id) { KrCloud_Android::PullDeviceData(device_id); }
void KrCloud::PushDeviceData(const std::string& device_id, const std::string& data) {
    KrCloud_Android::PushDeviceData(device_id, data);
}

// Repeats the listener test of Raise by hand, because Raise accepts only events that carry
// CloudData.
void KrCloud::OnCloudAuth(const std::string& message) {
    if (!eventAuth.HasListeners()) return;
    eventAuth.Invoke(AuthData::From(message));
}
void KrCloud::OnCloudPullData(const std::string& message) { Raise<CloudData>(eventPullData, message); }
void KrCloud::OnCloudPushData(const std::string& message) { Raise<CloudData>(eventPushData, message); }
void KrCloud::OnCloudPullDeviceData(const std::string& message) { Raise<CloudData>(eventPullDeviceData, message); }
void KrCloud::OnCloudPushDeviceData(const std::string& message) { Raise<CloudData>(eventPushDeviceData, message); }

void KrCloud::ResetForTests() {
    using H = HbVessaMessenger;
    H::eventCloudAuth.Remove(&KrCloud::OnCloudAuth);
    H::eventCloudPullData.Remove(&KrCloud::OnCloudPullData);
    H::eventCloudPushData.Remove(&KrCloud::OnCloudPushData);
    H::eventCloudPullDeviceData.Remove(&KrCloud::OnCloudPullDeviceData);
    H::eventCloudPushDeviceData.Remove(&KrCloud::OnCloudPushDeviceData);
    eventAuth.Clear();
    eventPullData.Clear();
    eventPushData.Clear();
    eventPullDeviceData.Clear();
    eventPushDeviceData.Clear();
    // An empty id makes IsStarted false again; the native service itself is not told.
    sAppId.clear();
}
