/*
 * Keeps a smoothed frame time and draws it as a rate through the immediate GUI while enabled.
 */
#include "shell/FPSDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "foundation/core/Format.h"
#include "platform/PnJni.h"

// Deactivating the object also stops Update and, through OnDisable, the drawing.
void FPSDisplay::Start() {
    if (!PnJni::IsTestOn("Fps")) gameObject()->SetActive(false);
}

// Moves a tenth of the way to each new frame time, which damps jumps: from 0.020 s, a frame of
// 0.030 s gives 0.021 s.
void FPSDisplay::Update() { deltaTime += (engine::Time::deltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::OnEnable() { engine::GUI::Add(this, this); }

void FPSDisplay::OnDisable() { engine::GUI::Remove(this); }

std::string FPSDisplay::ReadoutText() const {
    const double seconds = deltaTime;
    return Tessel::Format("{0:0.} fps ({1:0.0} ms)", 1.0 / seconds, seconds * 1000.0);
}

void FPSDisplay::OnGUI() {
    const int H = engine::Screen::height();
    // The text height follows the screen by whole-number division: 1920 high gives 76.
    const int h = H / 25;
    engine::GUI::Style style;
    style.fontSize = h;
    // Given as 0..255; the pass clamps to white.
    style.color = {255, 255, 255, 255};
    style.alignment = engine::TextAnchor::LowerLeft;
    engine::GUI::Label({0, static_cast<float>(H - h), static_cast<float>(engine::Screen::width()), static_cast<float>(h)},
                       ReadoutText(), style);
}
