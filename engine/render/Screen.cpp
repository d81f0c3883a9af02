/*
 * Keeps the surface's size, requested orientation and safe area as static state. Forcing a side
 * records the request and, if the aspect disagrees, asks for width and height swapped, through
 * resizeRequest or else directly through SetSize. SetSize reports real changes to VisibleState.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/PlayerLoop.h"
#include "engine/core/VisibleState.h"

namespace engine {

namespace {
// The bool exists only so that the reset hook is registered during static initialization.
const bool kResetHooked = (PlayerLoop::onResetForTests().Add([] { Screen::ResetForTests(); }), true);

bool WantsPortrait(ScreenOrientation o) { return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown; }
bool WantsLandscape(ScreenOrientation o) { return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight; }
}  // namespace

ScreenOrientation Screen::orientation() {
    // A forced side is reported even before the surface has turned.
    if (WantsPortrait(s_requested) || WantsLandscape(s_requested)) return s_requested;
    return isPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::set_orientation(ScreenOrientation o) {
    s_requested = o;
    // Forcing LandscapeLeft at 1080 x 1920 asks for 1920 x 1080; a square surface suits either
    // side.
    const bool wrongAspect = (WantsPortrait(o) && s_width > s_height) || (WantsLandscape(o) && s_height > s_width);
    if (!wrongAspect) return;
    if (resizeRequest)
        resizeRequest(s_height, s_width);
    else
        SetSize(s_height, s_width);  // no window: the "device" turns at once
}

Rect Screen::safeArea() {
    if (s_hasSafeArea) return s_safeArea;
    return {0, 0, static_cast<float>(s_width), static_cast<float>(s_height)};
}

void Screen::SetSize(int width, int height) {
    // Compares the clamped size, so 0 x 0 on a 1 x 1 surface is no change.
    if (std::max(1, width) == s_width && std::max(1, height) == s_height) return;
    s_width = std::max(1, width);
    s_height = std::max(1, height);
    VisibleState::Changed();
}

void Screen::ResetForTests() {
    s_width = 1080;
    s_height = 1920;
    s_dpi = 420;
    s_requested = ScreenOrientation::AutoRotation;
    s_hasSafeArea = false;
    resizeRequest = nullptr;
    VisibleState::Changed();
}

}  // namespace engine
