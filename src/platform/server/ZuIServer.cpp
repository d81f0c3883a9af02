/*
 * Posts JSON to the game server and raises the endpoint's event with the outcome. An endpoint
 * method builds the body, Send turns it into text and starts RequestRoutine, and that waits for
 * the transfer and gives the response to OnResponse, which sorts it into a result or an error
 * text. The posted data travels along, so a listener can see what was asked.
 */
#include "platform/server/ZuIServer.h"

#include "foundation/storage/JsonHelper.h"
#include "platform/PnJni.h"
#include "platform/server/ZuNetwork.h"

void ZuIServer::AuthFacebook(const std::string& uid, const std::string& token) {
    const Json body = {{"uid", uid}, {"token", token}};
    // The login's answer carries its post data as the posted text.
    Send("/_auth/facebook", body, Json(body.dump()), eventAuthFacebook);
}

void ZuIServer::SetName(const Json& data) {
    const Json body = SetPostData(data);
    Send("/user/set_name", body, body, eventSetName);
}

void ZuIServer::QueryRewards() {
    const Json body = SetPostData(nullptr);
    Send("/user/info_data", body, body, eventRewardData);
}

void ZuIServer::GetRewards(int rewardId) {
    Json body = SetPostData(nullptr);
    body["id"] = rewardId;
    Send("/user/get_reward", body, body, eventGetRewards);
}

ZuIServer::Json ZuIServer::SetPostData(Json data) {
    // A key cannot be set on an array or a number, so such a value is swapped for an empty object.
    // A "uid" the caller supplied is overwritten below.
    if (!data.is_object()) data = Json::object();
    data["uid"] = PnJni::GetDeviceId();
    return data;
}

std::unique_ptr<engine::WebRequest> ZuIServer::PostRequest(const std::string& url, const Json& data) {
    // Replaced, not thrown on: a text of the caller that is no UTF-8 must not stop the game.
    return ZuNetwork::PostJsonRequest(url, data.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void ZuIServer::Send(const char* path, const Json& body, Json postData, OnServerResponse& event) {
    StartCoroutine(RequestRoutine(baseAddress + path, body.dump(-1, ' ', false, Json::error_handler_t::replace),
                                  std::move(postData), &event, requestTimeout));
}

// Texts and posted data are taken by value because the coroutine outlives the call that started
// it. The event is a pointer to a member, so it is good only while this component lives.
engine::Routine ZuIServer::RequestRoutine(std::string url, std::string body, Json postData, OnServerResponse* event,
                                          int timeout) {
    // Dropped with the routine when the component goes, which cancels the transfer.
    std::unique_ptr<engine::WebRequest> request = ZuNetwork::PostJsonRequest(url, body);
    request->set_timeout(timeout);
    request->SendWebRequest();
    engine::WebRequest* r = request.get();
    co_await engine::WaitUntil{[r] { return r->isDone(); }};
    OnResponse(request->response(), postData, *event);
}

void ZuIServer::OnResponse(const engine::WebResponse& response, const Json& postData, OnServerResponse& event) {
    // Without listeners the answer is not even parsed.
    if (event.size() == 0) return;
    if (response.failed()) {
        event(nullptr, response.error, postData);
        return;
    }
    if (response.text.empty()) {
        event(nullptr, std::string(), postData);
        return;
    }
    Json parsed = JsonHelper::ToObject(response.text);
    if (parsed.is_null()) {
        event(nullptr, "JsonException", postData);
        return;
    }
    // Only a text under "err" is a refusal: {"err":"busy"} gives listeners null and "busy", while
    // {"err":0} goes through as a result. An array has no members to search and goes through as
    // well.
    const auto err = parsed.is_object() ? parsed.find("err") : parsed.end();
    if (err != parsed.end() && err->is_string()) {
        // An empty text is still the server's refusal; listeners take an empty error for none.
        const std::string text = err->get<std::string>();
        event(nullptr, text.empty() ? std::string("err") : text, postData);
        return;
    }
    event(parsed, std::string(), postData);
}

void ZuIServer::OnDestroy() {
    eventKeyInvalid.Clear();
    eventAuthFacebook.Clear();
    eventMail.Clear();
    eventSendMail.Clear();
    eventDeleteMail.Clear();
    eventUserSaveData.Clear();
    eventSetName.Clear();
}
