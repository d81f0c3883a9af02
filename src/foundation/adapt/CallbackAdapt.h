#pragma once
// A scene-wired event raised with each orientation's text.
#include <string>

#include "engine/core/Delegate.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

// A scene-wired event with one text argument.
using VessaEventString = engine::Delegate<void(const std::string&)>;

struct CallbackAdaptConfig {
    std::string param;
    VessaEventString changeCallback;
};

class CallbackAdapt : public AdaptBase<CallbackAdaptConfig, engine::Component> {
public:
    void ApplyConfig(std::shared_ptr<CallbackAdaptConfig> config) override;
};

}  // namespace ScreenAdapt
