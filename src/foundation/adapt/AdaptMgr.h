#pragma once
// The one source of the current orientation. It forces the screen orientation the player chose,
// polls the screen size every frame and, on a flip or a size change, raises its four events in a
// fixed order: canvases rescale first, then safe-area insets, then layout containers, then the rest.
#include <optional>

#include "engine/core/Delegate.h"
#include "foundation/core/TMonoSingleton.h"

class AdaptMgr : public Tessel::TMonoSingleton<AdaptMgr> {
public:
    // Stored as Settings.adaptMode.
    enum class Type : int { Portrait = 0, Lanscape = 1, Auto = 2 };
    using OrientationChangedCallback = engine::Delegate<void(bool)>;

    // Raised last; argument: is portrait.
    OrientationChangedCallback onOrientationChanged;
    // Raised first; argument: is portrait.
    OrientationChangedCallback onCanvasOrientationChanged;
    // Raised second; argument resolutionRatio: the size changed while the orientation stayed.
    OrientationChangedCallback onIphoneXOrientationChanged;
    // Raised third; argument: is portrait.
    OrientationChangedCallback onContainerOrientationChanged;

    // As of the last check; a square screen is landscape.
    bool isPortrait() const { return m_isPortrait; }

    // True at once, changing nothing, when the choice in force is already `type`.
    bool SetOrientation(Type type);
    // Forces the screen for the choice in force; true when the device already stands in an
    // orientation the choice allows.
    bool UpdateOrientation();
    void CheckOrientation(bool forceUpdate);
    // Reads the OS auto-rotate switch and fixed rotation; a failed read counts as automatic
    // rotation on and the natural rotation.
    void CheckDeviceAutoUserRotation();

    bool mRotationOn = true;
    bool user_rotationIsPortait = true;
    int lastScreenWidth = 0;
    int lastScreenHeight = 0;

    std::optional<Type> type() const { return m_type; }

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    static int ReadOSSetting(const char* key, int fallback);

    bool m_isPortrait = true;
    std::optional<Type> m_type;
    bool m_setOrientation = false;
    bool m_readedOrientation = false;
};
