#pragma once
// Keyboard, mouse and touch as the game reads them. The backend (the window, or a test) reports
// events between frames; "down" and "up" answers hold for the frame that follows and are cleared
// at its end. Pointer events are also queued for the UI event system. Escape is the back key.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    None, Escape, Backspace, Delete, Return, Tab, Space, LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, LeftShift, RightShift, LeftControl, RightControl,
    Count
};

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct PointerInput {
    enum class Kind { Down, Move, Up, Scroll };
    Kind kind;
    int pointerId;
    Vector2 position;  // pixels from the bottom-left
    Vector2 scroll;
};

class Input {
public:
    static bool GetKey(KeyCode k);
    static bool GetKeyDown(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition() { return s_mouse; }
    static Vector2 mouseScrollDelta() { return s_scroll; }
    // Counts presses and moves of a pressed pointer.
    static uint64_t pointerStamp() { return s_pointerStamp; }
    // Whether the mouse's left button or a touch is down.
    static bool pointerHeld();
    // Characters typed since the last frame (UTF-8).
    static const std::string& inputString() { return s_text; }
    // The desktop has no sensor: the window's aspect stands for the way the device is held.
    static DeviceOrientation deviceOrientation();

    // Reported by the backend or a test. Positions in pixels from the bottom-left.
    static void PointerDown(Vector2 position, int pointerId = 0);
    static void PointerMove(Vector2 position, int pointerId = 0);
    static void PointerUp(Vector2 position, int pointerId = 0);
    static void Scroll(Vector2 position, Vector2 delta);
    static void KeyDown(KeyCode k);
    static void KeyUp(KeyCode k);
    static void TypeText(const std::string& utf8);
    // Pointer events in the order they came, emptied by the event system.
    static std::vector<PointerInput> TakePointerEvents();

    // Asked by text fields: the window shows the text-input method while true.
    static void SetTextInputWanted(bool on);
    static bool textInputWanted() { return s_textWanted; }

    static void EndFrame();
    static void ResetForTests();

private:
    static inline Vector2 s_mouse, s_scroll;
    static inline uint64_t s_pointerStamp = 0;
    static inline std::string s_text;
    static inline bool s_textWanted = false;
};

}  // namespace engine
