#pragma once
// Front of the native cloud save service: the device save under the attribution id, the social save
// under the authorised social account. Every request answers later through one of the events below,
// raised only while something listens.
#include <optional>
#include <string>

#include "foundation/storage/JsonHelper.h"
#include "platform/bridge/NativeEvent.h"

class KrCloud {
public:
    // An answer of the service, read from the JSON object of its message.
    struct Response {
        // "errcode" when present, else 0; -1 when the message is not a JSON object.
        int errorCode = 0;
        // "err" when it is a text.
        std::optional<std::string> error;
        bool IsSucceed() const { return errorCode == 0 && (!error || error->empty()); }
        // Fills the record from a message; false (and errorCode -1) when it is not a JSON object.
        bool Read(const std::string& message, JsonHelper::Json* object = nullptr);
    };
    struct AuthData : Response {
        std::optional<std::string> userId, token;
        bool IsSucceed() const {
            return userId && !userId->empty() && token && !token->empty() && errorCode == 0 && (!error || error->empty());
        }
        static AuthData From(const std::string& message);
    };
    struct CloudData : Response {
        // The stored document's text ("data" when it is a text).
        std::optional<std::string> data;
        // The document parsed on first access and kept; null unless it is a JSON object or array.
        const JsonHelper::Json& Json() const;
        bool IsEmpty() const { return !data || data->size() < 3; }
        static CloudData From(const std::string& message);

    private:
        mutable std::optional<JsonHelper::Json> m_json;
    };

    using AuthCallback = NativeEvent<const AuthData&>;
    using CloudDataCallback = NativeEvent<const CloudData&>;
    static inline AuthCallback eventAuth;
    static inline CloudDataCallback eventPullData, eventPushData, eventPullDeviceData, eventPushDeviceData;

    // Subscribes the five answer handlers to the receiver (each removed first, so a second start does
    // not double them), then starts the native service.
    static void Start(const std::string& appId);
    static bool IsStarted() { return !sAppId.empty(); }
    static bool IsAuthorized();
    static void AuthFacebook(const std::string& fb_userid, const std::string& fb_token);
    static void PullData();
    static void PushData(const std::string& data, bool is_manual);
    static void PullDeviceData(const std::string& device_id);
    static void PushDeviceData(const std::string& device_id, const std::string& data);

    // The receiver's answer messages.
    static void OnCloudAuth(const std::string& message);
    static void OnCloudPullData(const std::string& message);
    static void OnCloudPushData(const std::string& message);
    static void OnCloudPullDeviceData(const std::string& message);
    static void OnCloudPushDeviceData(const std::string& message);

    // Unsubscribes the handlers and drops every listener.
    static void ResetForTests();

private:
    static inline std::string sAppId;
};
