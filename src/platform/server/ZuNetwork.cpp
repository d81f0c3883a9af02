/*
 * Builds JSON post requests for callers that run them themselves, and offers DoPost, which runs a
 * post in a coroutine and hands the finished request to a callback with the caller's id.
 */
#include "platform/server/ZuNetwork.h"

std::unique_ptr<engine::WebRequest> ZuNetwork::PostJsonRequest(const std::string& url, const std::string& json) {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Post(url, json);
    request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

void ZuNetwork::Awake() { s_current.reset(this); }

void ZuNetwork::OnDestroy() {
    if (s_current.get() == this) s_current.reset();
}

void ZuNetwork::DoPost(std::string url, std::string data, OnNetworkResponse callback, std::string requestId) {
    StartCoroutine(PostRoutine(std::move(url), std::move(data), std::move(callback), std::move(requestId)));
}

engine::Routine ZuNetwork::PostRoutine(std::string url, std::string data, OnNetworkResponse callback,
                                       std::string requestId) {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Post(std::move(url), std::move(data));
    request->SendWebRequest();
    engine::WebRequest* r = request.get();
    co_await engine::WaitUntil{[r] { return r->isDone(); }};
    // Failed transfers arrive here too, so the callback has to check the request. It is freed when
    // the routine ends; whatever should last must be copied.
    if (callback) callback(*request, requestId);
}
