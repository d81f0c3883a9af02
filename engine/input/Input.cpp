/*
 * Gathers key, pointer, scroll and text reports between frames and answers queries about them.
 * Held state lasts until a release, while down and up marks, scroll and typed text last until
 * EndFrame, which the player loop runs at the end of a frame. Pointer reports also enter a queue
 * that EndFrame leaves alone, so events stay there until TakePointerEvents empties it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
struct State {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    std::vector<PointerInput> queue;
    std::vector<int> touches;  // ids of the touches down
};
State& S() {
    static State s;
    return s;
}
// Exists for its initialiser, which hooks both callbacks during static initialisation.
const bool kHooked = [] {
    PlayerLoop::onEndOfFrame().Add([] { Input::EndFrame(); });
    PlayerLoop::onResetForTests().Add([] { Input::ResetForTests(); });
    return true;
}();
size_t Idx(KeyCode k) { return static_cast<size_t>(k); }
}  // namespace

bool Input::GetKey(KeyCode k) { return S().held[Idx(k)]; }
bool Input::GetKeyDown(KeyCode k) { return S().down[Idx(k)]; }
bool Input::GetKeyUp(KeyCode k) { return S().up[Idx(k)]; }
// The range test comes before the indexing, so an unknown button number reads as not pressed.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }

DeviceOrientation Input::deviceOrientation() {
    return Screen::isPortrait() ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

void Input::PointerDown(Vector2 p, int id) {
    s_mouse = p;
    // Id 0 is the left mouse button. Other ids are touches, listed once even if the press is
    // reported twice.
    if (id == 0) { S().mouseHeld[0] = true; S().mouseDown[0] = true; }
    else if (std::find(S().touches.begin(), S().touches.end(), id) == S().touches.end()) S().touches.push_back(id);
    ++s_pointerStamp;
    S().queue.push_back({PointerInput::Kind::Down, id, p, {}});
}

void Input::PointerMove(Vector2 p, int id) {
    s_mouse = p;
    if (id != 0 || S().mouseHeld[0]) ++s_pointerStamp;  // touches move only while down
    S().queue.push_back({PointerInput::Kind::Move, id, p, {}});
}

void Input::PointerUp(Vector2 p, int id) {
    s_mouse = p;
    // mouseDown stays set, so a click that starts and ends between two frames still reads as both
    // down and up.
    if (id == 0) { S().mouseHeld[0] = false; S().mouseUp[0] = true; }
    else std::erase(S().touches, id);
    S().queue.push_back({PointerInput::Kind::Up, id, p, {}});
}

void Input::Scroll(Vector2 p, Vector2 d) {
    // Adds up within a frame: deltas of 1 and 2 read as 3.
    s_scroll = s_scroll + d;
    S().queue.push_back({PointerInput::Kind::Scroll, 0, p, d});
}

void Input::KeyDown(KeyCode k) {
    // A key reported again while held, as auto-repeat does, is not a new press.
    if (!S().held[Idx(k)]) S().down[Idx(k)] = true;
    S().held[Idx(k)] = true;
}

void Input::KeyUp(KeyCode k) {
    S().held[Idx(k)] = false;
    S().up[Idx(k)] = true;
}

void Input::TypeText(const std::string& utf8) { s_text += utf8; }

std::vector<PointerInput> Input::TakePointerEvents() {
    std::vector<PointerInput> out;
    out.swap(S().queue);
    return out;
}

void Input::SetTextInputWanted(bool on) { s_textWanted = on; }

void Input::EndFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s_scroll = {};
    s_text.clear();
    // A held pointer may start or go on dragging without moving: every frame runs while it is down.
    if (pointerHeld()) PlayerLoop::WakeWithin(0);
}

bool Input::pointerHeld() { return S().mouseHeld[0] || !S().touches.empty(); }

void Input::ResetForTests() {
    S() = State{};
    s_mouse = s_scroll = {};
    s_text.clear();
    s_textWanted = false;
}

}  // namespace engine
