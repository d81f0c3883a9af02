#pragma once
// The root of a tree of interface elements. A root canvas covers the screen: in overlay mode one
// canvas unit is (1 / scale factor) screen pixels and world units are screen pixels; in camera
// mode the canvas stands in front of its camera at 100 canvas units per world unit. A nested
// canvas draws with its parent unless it overrides sorting.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    bool overrideSorting = false;
    int sortingOrder = 0;
    float referencePixelsPerUnit = 100;

    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void set_sortingLayerName(const std::string& name);
    int sortingLayerID() const;

    // Set by the canvas scaler each frame; a canvas without one keeps what was set.
    float scaleFactor() const;
    void set_scaleFactor(float f) {
        if (f == m_scaleFactor) return;
        m_scaleFactor = f;
        VisibleState::Changed();
    }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    bool usesCamera() const { return renderMode == RenderMode::ScreenSpaceCamera && worldCamera.get() != nullptr; }
    RectTransform* rectTransform() const;

    // Enabled canvases, nested ones included, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases() { return s_canvases; }
    // Applies the scalers and places every root canvas for the current screen now.
    static void ForceUpdateCanvases();
    // Places this root canvas for the current screen (scaler, size, position, scale).
    void UpdatePlacement();

    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_sortingLayerName = "Default";
    float m_scaleFactor = 1;
    static inline std::vector<Canvas*> s_canvases;
};

}  // namespace engine
