#pragma once
// The drawing surface: its size in pixels, its orientation and safe area. The window backend
// sets the size; without a window (tests, offscreen) it is whatever SetSize last gave.
#include <functional>

#include "engine/core/Rect.h"

namespace engine {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static float dpi() { return s_dpi; }
    static bool isPortrait() { return s_height >= s_width; }

    // Reading gives Portrait or LandscapeLeft as the surface is taller or wider (or the forced side);
    // forcing Portrait or a landscape side turns the surface to that aspect (the window is resized);
    // AutoRotation follows the surface.
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation o);
    static ScreenOrientation requestedOrientation() { return s_requested; }
    static inline bool autorotateToPortrait = true, autorotateToPortraitUpsideDown = false,
                       autorotateToLandscapeLeft = true, autorotateToLandscapeRight = true;

    // Area not covered by notches or rounded corners, in pixels from the bottom-left.
    static Rect safeArea();
    static void set_safeAreaForTests(const Rect& r) { s_safeArea = r; s_hasSafeArea = true; }

    // The backend reports the surface size here (and tests set it).
    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { s_dpi = dpi; }
    // Set by the window backend: asked to change the surface size when an orientation is forced.
    static inline std::function<void(int width, int height)> resizeRequest;

    static void ResetForTests();

private:
    static inline int s_width = 1080, s_height = 1920;
    static inline float s_dpi = 420;
    static inline ScreenOrientation s_requested = ScreenOrientation::AutoRotation;
    static inline Rect s_safeArea;
    static inline bool s_hasSafeArea = false;
};

}  // namespace engine
