/*
 * Turns the chosen orientation into screen settings and finds flips and resizes by comparing the
 * live screen size with the last one stored. SetOrientation keeps the choice and UpdateOrientation
 * applies it; two flags then carry work over into the per-frame check. While m_readedOrientation
 * is false the check applies the choice again, and m_setOrientation makes the next check consider
 * handing the screen to auto-rotation. When focus returns, the OS rotation settings are read
 * again, as they may have changed in the meantime.
 */
#include "foundation/adapt/AdaptMgr.h"

#include <exception>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "foundation/core/Log.h"
#include "foundation/services/PlatformServices.h"

using engine::DeviceOrientation;
using engine::Screen;
using engine::ScreenOrientation;

namespace {

bool IsPortraitSize(int w, int h) { return w < h; }

bool Known(DeviceOrientation d) { return d != DeviceOrientation::Unknown; }

// Limits the ways auto-rotation may turn the screen; the orientation forced at the moment is set
// separately by the caller.
void Permit(bool portrait, bool upsideDown, bool left, bool right) {
    Screen::autorotateToPortrait = portrait;
    Screen::autorotateToPortraitUpsideDown = upsideDown;
    Screen::autorotateToLandscapeLeft = left;
    Screen::autorotateToLandscapeRight = right;
}

}  // namespace

void AdaptMgr::Awake() {
    // Stores the real size first: against the 0 x 0 defaults the check below would take the first
    // reading for a change and raise the events.
    m_isPortrait = IsPortraitSize(Screen::width(), Screen::height());
    lastScreenWidth = Screen::width();
    lastScreenHeight = Screen::height();
    CheckDeviceAutoUserRotation();
    CheckOrientation(false);
}

void AdaptMgr::Update() { CheckOrientation(false); }

void AdaptMgr::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // Must come before UpdateOrientation, whose Auto branch decides by the two values read here.
    CheckDeviceAutoUserRotation();
    UpdateOrientation();
}

void AdaptMgr::OnDestroy() {
    onOrientationChanged.Clear();
    onCanvasOrientationChanged.Clear();
}

bool AdaptMgr::SetOrientation(Type type) {
    if (m_type && *m_type == type) return true;
    m_type = type;
    return UpdateOrientation();
}

bool AdaptMgr::UpdateOrientation() {
    // Before the first SetOrientation there is no choice to apply, so the screen is left alone.
    if (!m_type) return false;
    // Read before forcing: the answer is whether the device already stands where the choice allows
    // (a desktop window turns at once when forced, a phone only later).
    const DeviceOrientation d = engine::Input::deviceOrientation();
    switch (*m_type) {
        case Type::Portrait:
            Screen::set_orientation(ScreenOrientation::Portrait);
            Permit(true, false, false, false);
            m_readedOrientation = true;
            return d == DeviceOrientation::Portrait;
        case Type::Lanscape: {
            // A device lying landscape right keeps that side; every other reading, portrait and
            // unknown included, gets landscape left.
            const bool right = d == DeviceOrientation::LandscapeRight;
            Screen::set_orientation(right ? ScreenOrientation::LandscapeRight : ScreenOrientation::LandscapeLeft);
            Permit(false, false, true, true);
            // An unknown reading leaves both flags false, so the next check applies the choice
            // again; a known one ends the retries and requests the hand-over in CheckOrientation.
            m_readedOrientation = m_setOrientation = Known(d);
            return right || d == DeviceOrientation::LandscapeLeft;
        }
        case Type::Auto: {
            if (!mRotationOn) {
                // The OS rotation lock holds the screen where the OS keeps it.
                if (user_rotationIsPortait)
                    Screen::set_orientation(ScreenOrientation::Portrait);
                else
                    Screen::set_orientation(d == DeviceOrientation::LandscapeRight ? ScreenOrientation::LandscapeRight
                                                                                   : ScreenOrientation::LandscapeLeft);
                // With every turn forbidden the screen stays as just set, and the answer is true
                // whatever the device reading is.
                Permit(false, false, false, false);
                return true;
            }
            bool result = true;
            if (d == DeviceOrientation::Portrait || d == DeviceOrientation::PortraitUpsideDown) {
                Screen::set_orientation(ScreenOrientation::Portrait);
                // Upside down is shown as plain portrait and not permitted below, so the device
                // does not yet stand in an allowed orientation and the answer is false.
                result = d != DeviceOrientation::PortraitUpsideDown;
            } else if (d == DeviceOrientation::LandscapeLeft) {
                Screen::set_orientation(ScreenOrientation::LandscapeLeft);
            } else if (d == DeviceOrientation::LandscapeRight) {
                Screen::set_orientation(ScreenOrientation::LandscapeRight);
            }
            Permit(true, false, true, true);
            m_readedOrientation = m_setOrientation = Known(d);
            return result;
        }
    }
    return false;
}

void AdaptMgr::CheckOrientation(bool forceUpdate) {
    if (m_setOrientation) {
        // Cleared before acting, so one forced orientation leads to one hand-over at most.
        m_setOrientation = false;
        if ((m_type && *m_type == Type::Auto) || Screen::orientation() == ScreenOrientation::LandscapeLeft)
            Screen::set_orientation(ScreenOrientation::AutoRotation);
    }
    if (!m_readedOrientation) UpdateOrientation();

    const int w = Screen::width(), h = Screen::height();
    const bool portrait = IsPortraitSize(w, h);
    bool resolutionRatio = false;
    // From 1080 x 1920 to 1080 x 1800 the screen stays portrait and the events carry
    // resolutionRatio true; to 1920 x 1080 it flips and they carry false. An unchanged size ends
    // the check here unless forceUpdate is set, in which case the events go out with false.
    if (portrait == m_isPortrait && !forceUpdate) {
        if (w == lastScreenWidth && h == lastScreenHeight) return;
        resolutionRatio = true;
    }
    // Stored before the events go out, so a handler that asks isPortrait() already gets the new
    // answer.
    m_isPortrait = portrait;
    lastScreenWidth = w;
    lastScreenHeight = h;
    onCanvasOrientationChanged(portrait);
    onIphoneXOrientationChanged(resolutionRatio);
    onContainerOrientationChanged(m_isPortrait);
    onOrientationChanged(m_isPortrait);
}

// A setting without a value and a read that throws both give the fallback; only the throw is
// logged.
int AdaptMgr::ReadOSSetting(const char* key, int fallback) {
    try {
        return PlatformServices::Get().GetOSSetting(key).value_or(fallback);
    } catch (const std::exception& e) {
        Tessel::Log::w("GetOSSetting {0} failed: {1}", std::string(key), std::string(e.what()));
        return fallback;
    }
}

void AdaptMgr::CheckDeviceAutoUserRotation() {
    mRotationOn = ReadOSSetting("accelerometer_rotation", 1) == 1;
    user_rotationIsPortait = ReadOSSetting("user_rotation", 0) == 0;
}
