#pragma once
// JSON posts to the game server, and a plain post that no part of the game calls.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/net/WebRequest.h"

class ZuNetwork : public engine::Component {
public:
    using OnNetworkResponse = std::function<void(const engine::WebRequest& request, const std::string& requestId)>;

    // A POST of the UTF-8 `json` with "Content-Type: application/json"; the caller sends it.
    static std::unique_ptr<engine::WebRequest> PostJsonRequest(const std::string& url, const std::string& json);

    // The component while it exists.
    static ZuNetwork* Current() { return s_current.get(); }

    // Posts `data` and calls `callback` (when given) with the finished request and `requestId`.
    void DoPost(std::string url, std::string data, OnNetworkResponse callback, std::string requestId);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine PostRoutine(std::string url, std::string data, OnNetworkResponse callback, std::string requestId);
    static inline engine::Ref<ZuNetwork> s_current;
};
