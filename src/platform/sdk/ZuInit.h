#pragma once
// SDK start-up for a scene that carries it: starts the native bridge and statistics once per
// process, and makes the persistent object "Global" with its services when there is none. No
// scene of the game carries it: the loading scene runs the fuller start itself.
#include "engine/core/Component.h"
#include "foundation/ui/UITemplate.h"

class ZuInit : public engine::Component {
public:
    static constexpr const char* kGlobalName = "Global";
    static constexpr const char* kAppId = "parlorcardsxv";

    // The template "Global" is made from; a bare object without one.
    UITemplate m_globalTemplate;

    void Awake() override;
};
