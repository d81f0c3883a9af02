#pragma once
// A stand-in interstitial for developers: shows its ad token, and its close reports the dismissal
// to the message receiver as the native layer would. Nothing in the game makes one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class TestInterstitial : public engine::Component {
public:
    std::string token;
    engine::Ref<engine::Text> m_tokenText;

    void Start() override;
    void OnClose();
};
