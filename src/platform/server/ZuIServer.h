#pragma once
// The game-server client's front as the dialogs see it: the answer events of its requests. The
// requests themselves are not sent from here yet; nothing in the game posts a name.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Delegate.h"
#include "foundation/core/TMonoSingleton.h"

class ZuIServer : public Tessel::TMonoSingleton<ZuIServer> {
public:
    // The parsed answer (null when the request failed), an error text and the posted data.
    using OnServerResponse =
        engine::Delegate<void(const nlohmann::ordered_json& result, const std::string& error,
                              const nlohmann::ordered_json& postData)>;

    // Made on first access.
    static ZuIServer* Current() { return S(); }

    // The answer of "/user/set_name".
    OnServerResponse eventSetName;

    void OnDestroy() override { eventSetName.Clear(); }
};
