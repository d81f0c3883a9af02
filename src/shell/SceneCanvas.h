#pragma once
// The screen canvases the three scenes are built on: reference 1080 x 1920, scaled as the table's.
#include <string>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class SceneCanvas {
public:
    static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

    // A root screen canvas of that name, active.
    static engine::GameObject* Build(const std::string& name, int sortingOrder = 0);
    // The game scene's canvas of pages and dialogs.
    static engine::GameObject* BuildInterface(const std::string& name, int sortingOrder);
    // A full-canvas child picture in the table's green, under everything else on the canvas.
    static engine::Image* AddBackground(engine::GameObject* canvas);
    // A full-size child rectangle of that name.
    static engine::GameObject* AddFill(engine::GameObject* parent, const std::string& name);
};
