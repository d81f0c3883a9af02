/*
 * Draws text labels for registered components. Draw points s_out at the frame's draw list, calls
 * each live, enabled owner's OnGUI, then clears s_out. Label works only in between: it lays its
 * text out through one shared text component and pushes the vertices to s_out at once, so the next
 * label can reuse that component.
 */
#include "engine/ui/GUI.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A text component on an object outside every canvas: the canvases never draw it, the pass
// borrows its layout.
class LabelText : public Text {
public:
    void Build(Mesh& mesh, const Rect& r, Color32 c) { PopulateMesh(mesh, r, c); }
};

// Made on first use and kept across scene loads; when the Ref no longer yields the component, a
// new one is made.
LabelText& Labeler() {
    static Ref<LabelText> text;
    if (LabelText* t = text.get()) return *t;
    GameObject* go = GameObject::Create("GUI Label");
    DontDestroyOnLoad(go);
    go->AddComponent<RectTransform>();
    LabelText* t = go->AddComponent<LabelText>();
    t->raycastTarget = false;
    text = t;
    return *t;
}

}  // namespace

void GUI::Add(Component* owner, IGUIDrawer* drawer) {
    // Clears an earlier entry first, so an owner has at most one, and adding it again moves it to
    // the end, drawn last.
    Remove(owner);
    if (owner && drawer) s_drawers.push_back({owner, drawer});
}

void GUI::Remove(Component* owner) {
    // Entries whose owner is gone are swept out here too.
    std::erase_if(s_drawers, [owner](const Entry& e) { return !e.owner || e.owner.get() == owner; });
}

bool GUI::HasDrawers() {
    return std::any_of(s_drawers.begin(), s_drawers.end(), [](const Entry& e) { return bool(e.owner); });
}

void GUI::Label(const Rect& rect, const std::string& text, const Style& style) {
    if (!s_out || rect.width <= 0 || rect.height <= 0) return;
    LabelText& label = Labeler();
    label.set_text(text);
    label.set_fontSize(std::max(1, style.fontSize));
    label.set_alignment(style.alignment);
    const Color c{Clamp01(style.color.r), Clamp01(style.color.g), Clamp01(style.color.b), Clamp01(style.color.a)};
    Mesh mesh;
    label.Build(mesh, Rect{0, 0, rect.width, rect.height}, Color32::From(c));
    for (const Mesh::Part& part : mesh.parts()) {
        if (part.vertices.empty()) continue;
        s_out->Begin(part.texture, false, Rect{});
        // Mesh y runs up and screen y down: with rect.y 100 and height 20, a vertex at y 20 lands
        // at 100 and one at 0 at 120.
        for (const UIVertex& v : part.vertices)
            s_out->Push({rect.x + v.position.x, rect.y + rect.height - v.position.y, v.uv.x, v.uv.y, v.color});
    }
}

void GUI::Draw(DrawList& out) {
    if (s_drawers.empty()) return;
    s_out = &out;
    // A copy: a drawer may add or remove drawers.
    const std::vector<Entry> drawers = s_drawers;
    for (const Entry& e : drawers) {
        Component* owner = e.owner.get();
        if (!owner || !owner->isActiveAndEnabled()) continue;
        SafeCallNamed([owner] { return owner->TypeName() + ".OnGUI"; }, [&] { e.drawer->OnGUI(); });
    }
    s_out = nullptr;
}

}  // namespace engine
