#pragma once
// Client of the game's own server: each endpoint posts JSON in one routine and hands the answer to
// its event. The base address is a build setting, empty as shipped, so a request fails at once with
// the client's error text; nothing in the game sends a name or a login.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Coroutine.h"
#include "engine/core/Delegate.h"
#include "engine/net/WebRequest.h"
#include "foundation/core/TMonoSingleton.h"
#include "spider/ServerSettings.h"

class ZuIServer : public Tessel::TMonoSingleton<ZuIServer> {
public:
    using Json = nlohmann::ordered_json;
    using OnKeyInvalid = engine::Delegate<void()>;
    // The parsed answer (null when the request failed), an error text (empty: none) and the posted data.
    using OnServerResponse =
        engine::Delegate<void(const Json& result, const std::string& error, const Json& postData)>;

    static constexpr int kTimeoutSeconds = 60;
    // Where the endpoints' paths are appended.
    static inline std::string baseAddress = ServerSettings::kServerBaseAddress;

    // Made on first access.
    static ZuIServer* Current() { return S(); }

    OnKeyInvalid eventKeyInvalid;
    OnServerResponse eventAuthFacebook;
    OnServerResponse eventMail;
    OnServerResponse eventSendMail;
    OnServerResponse eventDeleteMail;
    OnServerResponse eventUserSaveData;
    OnServerResponse eventSetName;
    OnServerResponse eventRewardData;
    OnServerResponse eventGetRewards;

    // Seconds a request may take; the endpoints' routines read it when they start.
    int requestTimeout = kTimeoutSeconds;

    // "/_auth/facebook" with the social user id and token.
    void AuthFacebook(const std::string& uid, const std::string& token);
    // "/user/set_name" with the caller's object plus "uid".
    void SetName(const Json& data);
    // "/user/info_data".
    void QueryRewards();
    // "/user/get_reward" with "id".
    void GetRewards(int rewardId);

    // The given object (a new one for null or a value of another kind) with "uid" set to the device id.
    static Json SetPostData(Json data);
    static std::unique_ptr<engine::WebRequest> PostRequest(const std::string& url, const Json& data);
    // Raises `event` for a finished request: (null, the error text) for a failure, (null, none) for an
    // empty answer, the parsed object or array with none, or (null, its "err" text), (null,
    // "JsonException") for a text that is no JSON.
    static void OnResponse(const engine::WebResponse& response, const Json& postData, OnServerResponse& event);

    void OnDestroy() override;

private:
    void Send(const char* path, const Json& body, Json postData, OnServerResponse& event);
    engine::Routine RequestRoutine(std::string url, std::string body, Json postData, OnServerResponse* event,
                                   int timeout);
};
