#pragma once
// The immediate-mode interface pass: after the canvases, every registered drawer's OnGUI runs
// and the labels it asks for are drawn on top, in screen pixels with the origin at the top left.
// Nothing is kept between passes, so a drawer that stops asking stops showing.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Component;
class DrawList;

// Implemented by a component that draws in the pass.
class IGUIDrawer {
public:
    virtual ~IGUIDrawer() = default;
    virtual void OnGUI() = 0;
};

class GUI {
public:
    struct Style {
        int fontSize = 14;
        Color color = Color::white();
        TextAnchor alignment = TextAnchor::UpperLeft;
    };

    // A component draws while registered and alive (register in OnEnable, remove in OnDisable).
    static void Add(Component* owner, IGUIDrawer* drawer);
    static void Remove(Component* owner);
    static bool HasDrawers();

    // Only inside OnGUI: a label filling `rect`. Colour components are clamped to 0..1.
    static void Label(const Rect& rect, const std::string& text, const Style& style);

    // The pass, run by the interface system after the canvases.
    static void Draw(DrawList& out);

private:
    struct Entry {
        Ref<Component> owner;
        IGUIDrawer* drawer = nullptr;
    };
    static inline std::vector<Entry> s_drawers;
    static inline DrawList* s_out = nullptr;
};

}  // namespace engine
