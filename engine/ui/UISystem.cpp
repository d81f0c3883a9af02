/*
 * Turns canvases and world-space sprites into a draw list and finds the graphics under a point.
 * Collect walks the object trees into m_items in drawing order, PlaceMoved patches those items
 * after mere moves, BuildItems makes vertices of them, and RaycastAll reads them from the back.
 * RenderIfChanged compares the new list with the last one drawn, then draws nothing, a few
 * rectangles or the whole frame. What is kept between frames is reused only while VisibleState's
 * counters and the values from ReadFields and ItemFields agree with it. Both render calls run
 * UpdateLayout before building.
 */
#include "engine/ui/UISystem.h"

#include "engine/ui/GUI.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/VisibleState.h"
#include "engine/render/Camera.h"
#include "engine/render/Matrix4x4.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// One thing to draw or to hit. With draw false (the graphic of a mask that hides it) it still
// takes part in raycasts. clip has a meaning only while clipped is true.
struct UISystem::Item {
    Graphic* graphic;
    Matrix4x4 toScreen;  // local -> screen pixels, y up
    float alpha;
    bool blocks;
    bool draw;
    bool clipped;
    Rect clip;  // screen pixels, y up
    SpriteRenderer* sprite;  // set instead of graphic for a world-space sprite
};

// Items that are sorted as one block. Batches go by group, then layer, then order, then seq, the
// order in which they were met, so the items of two batches never mix.
struct UISystem::Batch {
    int group, layer, order, seq;
    std::vector<Item> items;
    size_t first = 0;  // where its items start among all, once sorted
};

namespace {

// What a node hands down to its children. Walk takes it by value, so what one branch changes does
// not reach its siblings.
struct State {
    float alpha = 1;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

// Multiplies the local matrices from the root down, without the pixel snapping that NodeMatrix
// does.
Matrix4x4 WorldMatrix(const Transform* t) {
    const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? WorldMatrix(t->parent()) * local : local;
}

// The upright box around the four corners. It is larger than a rotated rectangle: a 10 by 10
// square turned by 45 degrees gives about 14.1 by 14.1, and a mask turned like that clips to this
// box.
Rect ScreenBox(const Matrix4x4& m, const Rect& r) {
    const Vector2 p[4] = {m.MultiplyPoint2D(r.xMin(), r.yMin()), m.MultiplyPoint2D(r.xMin(), r.yMax()),
                          m.MultiplyPoint2D(r.xMax(), r.yMax()), m.MultiplyPoint2D(r.xMax(), r.yMin())};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// What a camera draws is cut to its viewport, unless that is the whole screen.
State ViewState(const Camera* cam) {
    State st;
    if (cam && !(cam->rect == Rect{0, 0, 1, 1})) {
        st.clipped = true;
        st.clip = cam->pixelRect();
    }
    return st;
}

// Widens a value to 64 bits, so that fields of different types can be kept and compared in one
// vector.
template <class T>
void Put(std::vector<uint64_t>& out, const T& v) {
    static_assert(sizeof(T) <= sizeof(uint64_t));
    // memcpy fills only sizeof(T) bytes. The others must start at zero, or equal values could
    // compare as different.
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof(T));
    out.push_back(bits);
}

// What the walk needs to know of a component, found once per type: dynamic_cast compares type
// names, and the walk meets every component of every canvas every frame.
enum class Kind : uint8_t { Other, Canvas, Group, Graphic, Mask };

#ifdef NDEBUG
constexpr bool kCheckMoves = false;
#else
constexpr bool kCheckMoves = true;
#endif

// Declared ahead for Build; the definitions stand further down, where the namespace is opened
// again.
bool SameVertices(const std::vector<DrawVertex>& a, const std::vector<DrawVertex>& b);
bool SameCommands(const DrawList& a, const DrawList& b, const std::vector<uint32_t>& versions);

Kind KindOf(Component* p) {
    // Needs no clearing, as the kind of a type cannot change while the program runs. typeid of the
    // object itself gives its most derived type, so each derived class gets its own entry.
    static std::unordered_map<const std::type_info*, Kind> kinds;
    const std::type_info* type = &typeid(*p);
    if (auto it = kinds.find(type); it != kinds.end()) return it->second;
    const Kind k = dynamic_cast<Canvas*>(p) ? Kind::Canvas
                   : dynamic_cast<CanvasGroup*>(p) ? Kind::Group
                   : dynamic_cast<Graphic*>(p) ? Kind::Graphic
                   : dynamic_cast<Mask*>(p) ? Kind::Mask
                                             : Kind::Other;
    kinds.emplace(type, k);
    return k;
}

// A node's matrix from its parent's: its own placement, its position snapped to whole pixels
// where it asks for that.
Matrix4x4 NodeMatrix(const Matrix4x4& parent, const Transform* t) {
    Matrix4x4 m = parent * Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    if (t->isRectTransform() && static_cast<const RectTransform*>(t)->pixelSnap()) {
        // Column 3 holds the translation. Children are multiplied onto the rounded matrix, so when
        // a node at 10.4 goes to 10 they shift by the same 0.4.
        m.m[0][3] = std::round(m.m[0][3]);
        m.m[1][3] = std::round(m.m[1][3]);
    }
    return m;
}

// Walks a tree depth first, a parent before its children, which is also the drawing order within a
// batch. nodes and itemOf grow in step: entry i of one belongs to entry i of the other.
struct Walker {
    std::vector<std::unique_ptr<UISystem::Batch>>* batches;
    int seq = 0;
    // Each node walked, with its matrix, and where its graphic's item went (batch, place in it).
    std::vector<std::pair<const Transform*, UISystem::Node>>* nodes = nullptr;
    std::vector<std::pair<const UISystem::Batch*, size_t>>* itemOf = nullptr;

    template <class BatchT, class ItemT>
    void Walk(GameObject* go, const Matrix4x4& parent, State st, BatchT* batch, int group, bool isBatchRoot) {
        // An inactive object ends its whole branch. Nothing below it enters nodes, and PlaceMoved
        // tells by that where the walk went.
        if (!go->activeSelf() || go->isDestroyed()) return;
        const Transform* t = go->transform();
        // For a batch root the caller passes the node's own finished matrix, so its local
        // placement must not be applied a second time.
        Matrix4x4 m = isBatchRoot ? parent : NodeMatrix(parent, t);
        Canvas* canvas = nullptr;
        Graphic* graphic = nullptr;
        Mask* mask = nullptr;
        for (auto& c : go->components()) {
            if (c->isDestroyed() || !c->enabled()) continue;
            Component* p = c.get();
            switch (KindOf(p)) {
                case Kind::Canvas: canvas = static_cast<Canvas*>(p); break;
                case Kind::Group: {
                    auto* g = static_cast<CanvasGroup*>(p);
                    // ignoreParentGroups starts again from this group's values. Otherwise alphas
                    // multiply, 0.5 under 0.5 giving 0.25, and a single group that does not block
                    // is enough to stop the graphics below it from blocking.
                    if (g->ignoreParentGroups) { st.alpha = g->alpha; st.blocks = g->blocksRaycasts; }
                    else { st.alpha *= g->alpha; st.blocks = st.blocks && g->blocksRaycasts; }
                    break;
                }
                // Only the first enabled graphic of an object gets an item.
                case Kind::Graphic: if (!graphic) graphic = static_cast<Graphic*>(p); break;
                case Kind::Mask: mask = static_cast<Mask*>(p); break;
                case Kind::Other: break;
            }
        }
        // A nested canvas with its own sorting opens a new batch, and its object is walked again
        // as the root of it. Returning before nodes is filled keeps the object from being recorded
        // twice. The batch stays in the root canvas's group, so no layer or order can lift it from
        // the camera batches above the overlays.
        if (canvas && !isBatchRoot && canvas->overrideSorting) {
            auto nb = std::make_unique<BatchT>();
            nb->group = group;
            nb->layer = canvas->sortingLayerID();
            nb->order = canvas->sortingOrder;
            nb->seq = seq++;
            BatchT* raw = nb.get();
            batches->push_back(std::move(nb));
            Walk<BatchT, ItemT>(go, m, st, raw, group, true);
            return;
        }
        if (nodes) {
            // A root canvas's matrix comes from its camera and the world, not its parent: a move of
            // it is walked again whole.
            nodes->push_back({t, UISystem::Node{m, -1, isBatchRoot && canvas && canvas->isRootCanvas(), mask != nullptr}});
        }
        if (graphic) {
            // The item takes the clip as it is before this object's own mask narrows it: a mask
            // cuts its children, not its own graphic.
            ItemT it{graphic, m, st.alpha, st.blocks, !(mask && !mask->showMaskGraphic), st.clipped, st.clip, nullptr};
            if (nodes) itemOf->push_back({batch, batch->items.size()});
            batch->items.push_back(it);
        } else if (nodes) {
            // An empty entry keeps itemOf in step with nodes when the object has no graphic.
            itemOf->push_back({nullptr, 0});
        }
        if (mask) {
            if (t->isRectTransform()) {
                const Rect box = ScreenBox(m, static_cast<const RectTransform*>(t)->rect());
                // Nested masks narrow each other: a clip from 0 to 100 and a box from 50 to 150
                // leave 50 to 100.
                st.clip = st.clipped ? st.clip.Intersect(box) : box;
                st.clipped = true;
            }
        }
        for (auto& child : t->children()) Walk<BatchT, ItemT>(child.get(), m, st, batch, group, false);
    }
};

}  // namespace

UISystem& UISystem::S() {
    // Never deleted, so the hooks that capture this in the constructor stay valid until the
    // process ends.
    static UISystem* s = new UISystem();
    return *s;
}

UISystem::UISystem() {
    PlayerLoop::onEndOfFrame().Add([this] { UpdateLayout(); });
    // Drops what is kept between frames, so the next list is walked and built anew rather than
    // patched from an earlier one.
    PlayerLoop::onResetForTests().Add([this] {
        m_drawn = Drawn{};
        m_checked = Drawn{};
        m_next.Clear();
        m_itemsValid = false;
        m_items.clear();
        m_nodes.clear();
        m_builtReusable = false;
    });
}

void UISystem::UpdateLayout() {
    Canvas::ForceUpdateCanvases();
    LayoutGroup::RunAll();
}

void UISystem::Collect(bool meshes) {
    std::vector<std::unique_ptr<Batch>> batches;
    // Static only to keep their memory from call to call; both are cleared before use.
    thread_local std::vector<std::pair<const Transform*, Node>> nodes;
    thread_local std::vector<std::pair<const Batch*, size_t>> itemOf;
    nodes.clear();
    itemOf.clear();
    Walker w{&batches, 0, &nodes, &itemOf};
    for (Canvas* c : Canvas::allCanvases()) {
        // Nested canvases are reached through the walk of their root. Starting from them as well
        // would list their graphics twice.
        if (c->isDestroyed() || !c->isRootCanvas() || !c->gameObject()->activeInHierarchy()) continue;
        Matrix4x4 proj;
        // A world-space canvas without a camera of its own falls back to the main one. A
        // screen-space canvas that uses a camera has no such fallback.
        Camera* cam = c->renderMode == RenderMode::WorldSpace ? (c->worldCamera ? c->worldCamera.get() : Camera::main())
                      : c->usesCamera() ? c->worldCamera.get() : nullptr;
        if (cam) proj = cam->worldToScreenMatrix();
        auto b = std::make_unique<Batch>();
        // Group 1 is drawn after group 0. A canvas left without a camera is put with the overlays,
        // above the camera canvases and the sprites.
        b->group = c->renderMode == RenderMode::ScreenSpaceOverlay || !cam ? 1 : 0;
        b->layer = c->sortingLayerID();
        b->order = c->sortingOrder;
        b->seq = w.seq++;
        // batches holds pointers, so raw and the batch pointers in itemOf stay valid while the
        // vector grows.
        Batch* raw = b.get();
        batches.push_back(std::move(b));
        w.Walk<Batch, Item>(c->gameObject(), proj * WorldMatrix(c->transform()), ViewState(cam), raw, raw->group, true);
    }
    // World-space sprites sort with the camera canvases; each is a batch of its own.
    if (Camera* cam = Camera::main()) {
        const Matrix4x4 proj = cam->worldToScreenMatrix();
        const State view = ViewState(cam);
        for (SpriteRenderer* sr : SpriteRenderer::allRenderers()) {
            if (sr->isDestroyed() || !sr->enabled() || !sr->sprite() || !sr->gameObject()->activeInHierarchy()) continue;
            auto b = std::make_unique<Batch>();
            b->group = 0;
            b->layer = sr->sortingLayerID();
            b->order = sr->sortingOrder;
            b->seq = w.seq++;
            // With no graphic and blocks false, a sprite is drawn but RaycastAll passes over it.
            b->items.push_back({nullptr, proj * WorldMatrix(sr->transform()), 1, false, true, view.clipped, view.clip, sr});
            batches.push_back(std::move(b));
        }
    }
    // seq is different for each batch, so canvases of equal layer and order keep the order in
    // which they were met.
    std::stable_sort(batches.begin(), batches.end(), [](const auto& a, const auto& b) {
        if (a->group != b->group) return a->group < b->group;
        if (a->layer != b->layer) return a->layer < b->layer;
        if (a->order != b->order) return a->order < b->order;
        return a->seq < b->seq;
    });
    m_items.clear();
    for (auto& b : batches) {
        b->first = m_items.size();
        for (auto& it : b->items) m_items.push_back(it);
    }
    m_lastGraphics = m_items.size();
    (void)meshes;
    m_nodes.clear();
    m_nodes.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node n = nodes[i].second;
        // Turns a place within a batch into an index into m_items: a batch whose first is 12 and a
        // place of 3 give item 15. This has to wait for the sort, as first is not known earlier.
        if (itemOf[i].first) n.item = static_cast<int>(itemOf[i].first->first + itemOf[i].second);
        m_nodes.emplace(nodes[i].first, n);
    }
    // World-space sprites take their matrices from the world: any move is walked again whole.
    m_itemsMovable = SpriteRenderer::allRenderers().empty();
    // The kept vertices are found by item index, and the items have just been numbered anew, so
    // the next build may copy none of them.
    m_builtReusable = false;
    m_placed.assign(m_items.size(), 0);
    m_itemsValid = true;
    // Notes what the items were made from, for PlaceMoved and RaycastAll to compare with.
    // m_itemsMoves marks the end of the moves already taken in; later ones start at that index.
    m_itemsState = VisibleState::version();
    m_itemsLayout = VisibleState::layoutVersion();
    m_itemsMoves = VisibleState::moves().size();
    ItemFields(m_itemsFields);
}

// Brings m_items up to date when nothing but transforms has moved. On false some items may already
// have new matrices, so the caller must run Collect, which replaces them all.
bool UISystem::PlaceMoved() {
    if (!m_itemsValid || !m_itemsMovable || m_itemsLayout != VisibleState::layoutVersion()) return false;
    ItemFields(m_rayFields);
    if (m_itemsFields != m_rayFields) return false;
    const std::vector<const Transform*>& moves = VisibleState::moves();
    // Each node under a moved one again from its parent's matrix, as the walk makes it: only
    // where the walk went (inactive ones are passed over as it passes them), and no mask's clip
    // moves with it.
    auto place = [this](auto&& self, const Transform* t, const Matrix4x4& parent) -> bool {
        auto it = m_nodes.find(t);
        if (it == m_nodes.end()) return true;
        Node& n = it->second;
        // The clip of a mask is stored in the items below it. New matrices alone would leave the
        // old clip in them, so a moved mask needs a full walk.
        if (n.mask) return false;
        n.m = NodeMatrix(parent, t);
        if (n.item >= 0) {
            m_items[static_cast<size_t>(n.item)].toScreen = n.m;
            m_placed[static_cast<size_t>(n.item)] = 1;
        }
        // A child is always placed from the matrix just computed for its parent, so the whole
        // subtree follows the move.
        for (auto& child : t->children())
            if (!self(self, child->transform(), n.m)) return false;
        return true;
    };
    for (size_t i = m_itemsMoves; i < moves.size(); ++i) {
        const Transform* t = moves[i];
        auto it = m_nodes.find(t);
        // A move the walk did not reach: a camera's, a root canvas's, above the canvases, or in
        // an inactive branch. (The last changes nothing, but is not told from the others here.)
        if (it == m_nodes.end() || it->second.root) return false;
        const Transform* p = t->parent();
        auto up = p ? m_nodes.find(p) : m_nodes.end();
        if (up == m_nodes.end()) return false;
        // The moves may come in any order: a child first placed from its parent's old matrix is
        // placed again when the parent's own move takes in its subtree.
        if (!place(place, t, up->second.m)) return false;
    }
    // Marks the re-placed items as current, so that a raycast after this need not walk again.
    m_itemsState = VisibleState::version();
    m_itemsMoves = moves.size();
    return true;
}

// blocksRaycasts decides hits, not the picture. It is added here and not in ReadFields, so that it
// makes the items out of date without making RenderIfChanged's fields differ.
void UISystem::ItemFields(std::vector<uint64_t>& out) {
    ReadFields(out);
    for (const CanvasGroup* g : CanvasGroup::all()) Put(out, g->blocksRaycasts);
}

void UISystem::Build(DrawList& out) {
    // Only moves since the last walk: its items are re-placed, not walked again, and those that did
    // not move put in what they put in the last list. Builds without NDEBUG walk and build again
    // anyway and count a difference as an unannounced change (and keep what the walk gives).
    const bool placed = PlaceMoved();
    if (!placed) Collect(true);
    const float H = static_cast<float>(Screen::height());
    const size_t base = out.vertices.size();
    // Old vertices can be copied only if they were built from these same items and at this height,
    // because they store y as H - y. The size test expects one entry more than there are items,
    // the closing one BuildItems adds.
    BuildItems(out, placed && m_builtReusable && m_builtHeight == H && m_builtItemParts.size() == m_items.size() + 1);
    if (kCheckMoves && placed) {
        DrawList walked;
        walked.vertices.assign(out.vertices.begin(), out.vertices.begin() + static_cast<std::ptrdiff_t>(base));
        for (const DrawCommand& c : out.commands)
            if (c.first < base) walked.commands.push_back(c);
        // The last command before base may have been extended by the first item's vertices. Its
        // count is cut back so that it ends at base again.
        if (!walked.commands.empty()) walked.commands.back().count = static_cast<uint32_t>(base - walked.commands.back().first);
        // The second BuildItems refills m_runs, so the runs of the first are set aside for the
        // comparison below.
        std::vector<Run> runs = m_runs;
        Collect(true);
        BuildItems(walked, false);
        std::vector<uint32_t> versions;
        for (const DrawCommand& c : out.commands) versions.push_back(c.texture ? c.texture->version() : 0);
        if (runs.size() != m_runs.size() || !SameVertices(walked.vertices, out.vertices) || !SameCommands(walked, out, versions)) {
            ++m_unannounced;
            Debug::LogError("UISystem: the list of a frame of moves differs from a walk's");
            out = std::move(walked);
        }
    }
    // The immediate-mode labels lie over every canvas.
    const size_t labels = out.vertices.size();
    GUI::Draw(out);
    // The labels count as one run. Its owner is the address of m_runs, which stays the same from
    // frame to frame, so ChangedAreas can pair the labels of two lists.
    if (out.vertices.size() > labels)
        m_runs.push_back({&m_runs, 0, static_cast<uint32_t>(labels), static_cast<uint32_t>(out.vertices.size() - labels)});
}

// Appends the vertices of m_items to out. Each piece gets a run, by which ChangedAreas pairs two
// frames, and each piece of a graphic also a BuiltPart, from which the next build can copy it.
void UISystem::BuildItems(DrawList& out, bool reuse) {
    m_runs.clear();
    auto run = [&](const void* owner, uint32_t part, size_t first) {
        if (out.vertices.size() > first)
            m_runs.push_back({owner, part, static_cast<uint32_t>(first), static_cast<uint32_t>(out.vertices.size() - first)});
    };
    const float H = static_cast<float>(Screen::height());
    const Rect screen{0, 0, static_cast<float>(Screen::width()), H};
    const size_t base = out.vertices.size();
    thread_local std::vector<BuiltPart> parts;
    thread_local std::vector<uint32_t> itemParts;
    parts.clear();
    itemParts.clear();
    parts.reserve(m_builtParts.size());
    itemParts.reserve(m_items.size() + 1);
    m_placed.resize(m_items.size());
    for (size_t i = 0; i < m_items.size(); ++i) {
        // The parts of item i go from itemParts[i] up to itemParts[i + 1]. The entry is made
        // before any continue, so an item that draws nothing has an empty range: with 0, 2, 2, 3
        // the second of three items has no parts.
        itemParts.push_back(static_cast<uint32_t>(parts.size()));
        Item& it = m_items[i];
        if (reuse && !m_placed[i]) {
            for (uint32_t k = m_builtItemParts[i]; k < m_builtItemParts[i + 1]; ++k) {
                const BuiltPart& p = m_builtParts[k];
                const size_t first = out.vertices.size();
                out.Begin(p.texture, p.clipped, p.clip);
                out.vertices.insert(out.vertices.end(), m_builtVertices.begin() + p.first, m_builtVertices.begin() + p.first + p.count);
                out.commands.back().count += p.count;
                run(p.owner, p.part, first);
                // first is counted from base, where m_builtVertices starts. It is worked out anew
                // because a moved item earlier in the list may have come on or gone off the screen
                // and shifted what follows.
                parts.push_back({p.texture, p.owner, p.part, static_cast<uint32_t>(first - base), p.count, p.clipped, p.clip});
            }
            continue;
        }
        if (!it.draw || it.alpha <= 0) continue;
        Rect clipTl;
        if (it.clipped) {
            if (it.clip.width <= 0 || it.clip.height <= 0) continue;
            // From y up to y down: at a height of 1080, a clip with y 100 and height 50 has its
            // top edge at 150, so it starts at 930 from the top.
            clipTl = Rect(it.clip.x, H - it.clip.yMax(), it.clip.width, it.clip.height);
        }
        if (it.sprite) {
            // (Not kept: a list with world-space sprites is never built from moves alone.)
            const size_t first = out.vertices.size();
            it.sprite->AppendTo(out, it.toScreen, H, it.clipped, clipTl);
            run(it.sprite, 0, first);
            continue;
        }
        Graphic* g = it.graphic;
        const Color tint = g->tint();
        // Something wholly transparent is left before its mesh is asked for.
        const float ka = it.alpha * tint.a;
        if (ka <= 0) continue;
        const Mesh& mesh = g->GetMesh();
        uint32_t partIndex = 0;
        for (const Mesh::Part& part : mesh.parts()) {
            // Counted before empty parts are passed over, so a part keeps its number when another
            // one becomes empty, and runs of two frames still pair up.
            ++partIndex;
            if (part.vertices.empty()) continue;
            // Cull parts wholly off screen.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            thread_local std::vector<DrawVertex> tmp;
            tmp.clear();
            for (const UIVertex& v : part.vertices) {
                const Vector2 p = it.toScreen.MultiplyPoint2D(v.position.x, v.position.y);
                x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
                Color32 c = v.color;
                // The cast drops the fraction: 255 with a tint of 0.5 gives 127.
                c.r = static_cast<uint8_t>(c.r * tint.r);
                c.g = static_cast<uint8_t>(c.g * tint.g);
                c.b = static_cast<uint8_t>(c.b * tint.b);
                c.a = static_cast<uint8_t>(c.a * ka);
                tmp.push_back({p.x, H - p.y, v.uv.x, v.uv.y, c});
            }
            // The bounds and the screen are both y up here; only the stored vertices are flipped.
            // The clip is not looked at, so a part wholly outside it but on the screen still goes
            // into the list.
            if (!Rect::MinMax(x0, y0, x1, y1).Overlaps(screen)) continue;
            const size_t first = out.vertices.size();
            out.Begin(part.texture, it.clipped, clipTl);
            for (auto& v : tmp) out.Push(v);
            run(g, partIndex, first);
            parts.push_back({part.texture, g, partIndex, static_cast<uint32_t>(first - base), static_cast<uint32_t>(tmp.size()), it.clipped, clipTl});
        }
    }
    // The closing entry gives the last item an end to its range too.
    itemParts.push_back(static_cast<uint32_t>(parts.size()));
    m_builtParts.swap(parts);
    m_builtItemParts.swap(itemParts);
    m_builtVertices.assign(out.vertices.begin() + static_cast<std::ptrdiff_t>(base), out.vertices.end());
    m_builtHeight = H;
    m_builtReusable = true;
    // The moves are now in the kept vertices. A flag left set would only make the next build
    // compute that item again.
    std::fill(m_placed.begin(), m_placed.end(), uint8_t{0});
}

// Returns the hits topmost first, by reading the items from the last drawn to the first.
std::vector<RaycastResult> UISystem::RaycastAll(const Vector2& sp) {
    // The walk the last frame's draw made holds while nothing it depends on changed (a drag's
    // pointer moves between two frames): only then is it walked again.
    ItemFields(m_rayFields);
    if (!m_itemsValid || m_itemsState != VisibleState::version() || m_itemsFields != m_rayFields) Collect(false);
    std::vector<RaycastResult> hits;
    for (auto i = m_items.rbegin(); i != m_items.rend(); ++i) {
        const Item& it = *i;
        Graphic* g = it.graphic;
        // Sprites have no graphic and are passed over. Neither draw nor alpha is asked, so a
        // graphic that does not show can still be hit.
        if (!g || !g->raycastTarget || !it.blocks) continue;
        if (it.clipped && !it.clip.Contains(sp)) continue;
        auto* rt = g->rectTransform();
        if (!rt) continue;
        const Rect r = rt->rect();
        // Solve sp = bl + u * (br - bl) + v * (tl - bl) on the projected rectangle.
        const Vector2 bl = it.toScreen.MultiplyPoint2D(r.xMin(), r.yMin());
        const Vector2 br = it.toScreen.MultiplyPoint2D(r.xMax(), r.yMin());
        const Vector2 tl = it.toScreen.MultiplyPoint2D(r.xMin(), r.yMax());
        const Vector2 e1 = br - bl, e2 = tl - bl, d = sp - bl;
        const float det = e1.x * e2.y - e1.y * e2.x;
        // det is the signed area of the projected rectangle. It is near zero for one without width
        // or height or scaled to nothing, and dividing by it would give no usable u and v.
        if (std::fabs(det) < 1e-6f) continue;
        // u and v are the shares of the way along the two edges. For an unrotated rectangle of 100
        // by 50 pixels and a point 25 right of and 10 above bl, det is 5000, u is 1250 / 5000 =
        // 0.25 and v is 1000 / 5000 = 0.2.
        const float u = (d.x * e2.y - d.y * e2.x) / det;
        const float v = (e1.x * d.y - e1.y * d.x) / det;
        if (u < 0 || u > 1 || v < 0 || v > 1) continue;
        const Vector2 local{r.xMin() + u * r.width, r.yMin() + v * r.height};
        if (!g->IsRaycastLocationValid(local)) continue;
        // The last value is the hit's place in the result, 0 for the topmost.
        hits.push_back({g, g->gameObject(), local, static_cast<int>(hits.size())});
    }
    return hits;
}

void UISystem::Render(Renderer& renderer, const Color& clear) {
    UpdateLayout();
    // Read before Build, so that a change raised while building counts as new in the next frame.
    const uint64_t state = VisibleState::version();
    DrawList list;
    Build(list);
    CheckQuiet(list, state);
    renderer.Clear(clear);
    renderer.Draw(list);
}

}  // namespace engine

namespace engine {

namespace {

#ifdef NDEBUG
constexpr bool kCheckQuietFrames = false;
#else
constexpr bool kCheckQuietFrames = true;
#endif


bool SameVertices(const std::vector<DrawVertex>& a, const std::vector<DrawVertex>& b) {
    static_assert(sizeof(DrawVertex) == 5 * 4, "DrawVertex has no padding");
    // Comparing bytes needs a vertex without padding, whose bytes could differ between equal
    // vertices. Empty vectors are settled first, as data() may then be null.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(DrawVertex)) == 0);
}

bool SameCommands(const DrawList& a, const DrawList& b, const std::vector<uint32_t>& versions) {
    if (a.commands.size() != b.commands.size()) return false;
    for (size_t i = 0; i < a.commands.size(); ++i) {
        const DrawCommand &x = a.commands[i], &y = b.commands[i];
        if (x.texture != y.texture || x.first != y.first || x.count != y.count || x.clipped != y.clipped) return false;
        if (x.clipped && !(x.clip == y.clip)) return false;
        // The same texture may have got new pixels since. versions holds the number noted for each
        // command of one of the lists, so a different number means another picture.
        if (x.texture && x.texture->version() != versions[i]) return false;
    }
    return true;
}

}  // namespace

// Where two lists differ: the whole pixels each triangle that changed covered and covers, a pixel
// wider for safety, with rectangles that touch merged (a card dragged a little is one rectangle, a
// card here and a clock there two). Lists of one shape (the same commands, textures and clips, as
// many vertices) are compared triangle by triangle. Of two of different shapes, the runs (one per
// graphic's mesh part) are paired by their owner in order: a pixel outside every triangle of an
// unpaired run and of a pair that differs is covered, in both, by the same triangles in the same
// order, so it stays as it was. False when nothing differs, the runs do not account for the lists,
// or the change covers most of the screen: then the whole frame is drawn.
static bool ChangedAreas(const DrawList& was, const std::vector<UISystem::Run>& wasRuns, const DrawList& now,
                         const std::vector<UISystem::Run>& nowRuns, const std::vector<uint32_t>& versions, const Rect& screen,
                         std::vector<Rect>& areas) {
    areas.clear();
    const bool sameShape = was.commands.size() == now.commands.size() && was.vertices.size() == now.vertices.size();
    auto box = [&](const DrawVertex* v) {
        float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
        for (int j = 1; j < 3; ++j) {
            x0 = std::min(x0, v[j].x); x1 = std::max(x1, v[j].x);
            y0 = std::min(y0, v[j].y); y1 = std::max(y1, v[j].y);
        }
        // A triangle from x 10.2 to 20.5 gives 9 to 22: rounded outwards to 10 and 21, then one
        // pixel more on each side. The cut to the screen may leave nothing, which add drops.
        return Rect::MinMax(std::floor(x0) - 1, std::floor(y0) - 1, std::ceil(x1) + 1, std::ceil(y1) + 1).Intersect(screen);
    };
    auto touch = [](const Rect& a, const Rect& b) {
        return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
    };
    auto unite = [](const Rect& a, const Rect& b) {
        return Rect::MinMax(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                            std::max(a.yMax(), b.yMax()));
    };
    // Past this many separate rectangles one around them all costs less than walking the list for each.
    constexpr size_t kMaxAreas = 8;
    // Keeps the rectangles apart: no two of them touch once add returns. covered relies on this
    // when it sums their areas, since overlaps would count twice.
    auto add = [&](Rect r) {
        if (r.width <= 0 || r.height <= 0) return;
        for (size_t i = 0; i < areas.size();) {
            if (touch(areas[i], r)) {
                r = unite(areas[i], r);
                areas[i] = areas.back();
                areas.pop_back();
                // The grown rectangle may now touch one that was already passed, so the search
                // starts again.
                i = 0;
            } else {
                ++i;
            }
        }
        areas.push_back(r);
        // A ninth separate rectangle makes them all collapse into one around everything.
        if (areas.size() > kMaxAreas) {
            Rect all = areas[0];
            for (const Rect& a : areas) all = unite(all, a);
            areas.assign(1, all);
        }
    };
    auto covered = [&] {
        if (areas.empty()) return false;
        float sum = 0;
        for (const Rect& a : areas) sum += a.width * a.height;
        // From half the screen on, the whole frame is drawn. On 1000 by 800 the areas must stay
        // below 400000 pixels.
        return sum < 0.5f * screen.width * screen.height;
    };
    auto byRuns = [&] {
        areas.clear();
        // Each run whole in one list, in triangles.
        auto whole = [](const DrawList& l, const std::vector<UISystem::Run>& runs) {
            size_t n = 0;
            for (const UISystem::Run& r : runs) {
                // The runs must follow one another from vertex 0 without a gap and in whole
                // triangles. A vertex outside every run could change without being noticed.
                if (r.first != n || r.count % 3 != 0) return false;
                n += r.count;
            }
            return n == l.vertices.size();
        };
        if (!whole(was, wasRuns) || !whole(now, nowRuns)) return false;
        // The command a vertex is drawn by.
        auto commandOf = [](const DrawList& l, uint32_t v) {
            // Finds the first command that starts after v and steps back one. With commands
            // starting at 0, 30 and 90, vertex 45 finds the third and so belongs to the second.
            auto it = std::upper_bound(l.commands.begin(), l.commands.end(), v, [](uint32_t i, const DrawCommand& c) { return i < c.first; });
            return static_cast<size_t>(it - l.commands.begin()) - 1;
        };
        auto sameTriangle = [&](uint32_t i, uint32_t j) {
            if (std::memcmp(&was.vertices[i], &now.vertices[j], 3 * sizeof(DrawVertex)) != 0) return false;
            const size_t a = commandOf(was, i), b = commandOf(now, j);
            const DrawCommand &x = was.commands[a], &y = now.commands[b];
            return x.texture == y.texture && (!y.texture || y.texture->version() == versions[a]) && x.clipped == y.clipped &&
                   (!x.clipped || x.clip == y.clip);
        };
        auto changed = [&](const DrawList& l, const UISystem::Run& r) {
            for (uint32_t i = r.first; i < r.first + r.count; i += 3) add(box(&l.vertices[i]));
        };
        auto key = [](const UISystem::Run& r) { return std::pair<const void*, uint32_t>(r.owner, r.part); };
        std::map<std::pair<const void*, uint32_t>, size_t> where;
        // emplace keeps the first run when two have the same key.
        for (size_t k = 0; k < nowRuns.size(); ++k) where.emplace(key(nowRuns[k]), k);
        auto find = [&](const UISystem::Run& r) {
            auto it = where.find(key(r));
            return it == where.end() ? nowRuns.size() : it->second;
        };
        // j is the first run of the new list not yet accounted for. From A B C D to A C D B, B has
        // its partner at 3, but C stands at j, so only B's old place is marked; C and D pair up,
        // and B's new place is marked at the end. Pairing B at once would mark C and D as changed
        // too.
        size_t j = 0;
        for (size_t o = 0; o < wasRuns.size(); ++o) {
            const UISystem::Run& r = wasRuns[o];
            const size_t k = find(r);
            // Gone, or met already; or moved later on its own (a lifted card) while the next
            // one goes on where the new list is.
            if (k == nowRuns.size() || k < j || (k > j && o + 1 < wasRuns.size() && find(wasRuns[o + 1]) == j)) {
                changed(was, r);
                continue;
            }
            // The new runs passed over on the way to the partner have none of their own, so all
            // their pixels count as changed.
            for (; j < k; ++j) changed(now, nowRuns[j]);
            const UISystem::Run& n = nowRuns[k];
            if (n.count != r.count) {
                // With another number of triangles they cannot be matched one to one, so the whole
                // old and the whole new mesh are marked.
                changed(was, r);
                changed(now, n);
            } else {
                for (uint32_t t = 0; t < r.count; t += 3)
                    if (!sameTriangle(r.first + t, n.first + t)) {
                        add(box(&was.vertices[r.first + t]));
                        add(box(&now.vertices[n.first + t]));
                    }
            }
            j = k + 1;
        }
        // What is left of the new list was met by no old run.
        for (; j < nowRuns.size(); ++j) changed(now, nowRuns[j]);
        return covered();
    };
    if (!sameShape) return byRuns();
    for (size_t c = 0; c < now.commands.size(); ++c) {
        const DrawCommand &x = was.commands[c], &y = now.commands[c];
        // Equal totals can still be divided otherwise among the commands, and then equal indices
        // need not mean the same graphic. byRuns clears the areas gathered so far.
        if (x.first != y.first || x.count != y.count || x.clipped != y.clipped || (x.clipped && !(x.clip == y.clip))) return byRuns();
        // Another picture (a text drawn anew), or its pixels changed: all its triangles changed.
        const bool picture = x.texture != y.texture || (y.texture && y.texture->version() != versions[c]);
        for (uint32_t i = y.first; i + 2 < y.first + y.count; i += 3) {
            if (!picture && std::memcmp(&was.vertices[i], &now.vertices[i], 3 * sizeof(DrawVertex)) == 0) continue;
            // Both places count: the old one must show what lay beneath, the new one the triangle
            // itself.
            add(box(&was.vertices[i]));
            add(box(&now.vertices[i]));
        }
    }
    return covered();
}

// Reads the plain fields that bear on the picture, to be compared by value beside VisibleState's
// counter. The address of each object goes in before its values, so an object added, removed or
// replaced shows as a difference too.
void UISystem::ReadFields(std::vector<uint64_t>& out) {
    out.clear();
    for (const Canvas* c : Canvas::allCanvases()) {
        Put(out, c); Put(out, c->renderMode); Put(out, c->worldCamera.get()); Put(out, c->planeDistance);
        Put(out, c->overrideSorting); Put(out, c->sortingOrder); Put(out, c->referencePixelsPerUnit);
    }
    for (const CanvasGroup* g : CanvasGroup::all()) { Put(out, g); Put(out, g->alpha); Put(out, g->ignoreParentGroups); }
    for (const Mask* m : Mask::all()) { Put(out, m); Put(out, m->showMaskGraphic); }
    for (const Camera* c : Camera::allCameras()) {
        Put(out, c); Put(out, c->pixelsPerUnit); Put(out, c->depth);
        Put(out, c->rect.x); Put(out, c->rect.y); Put(out, c->rect.width); Put(out, c->rect.height);
    }
    for (const SpriteRenderer* s : SpriteRenderer::allRenderers()) { Put(out, s); Put(out, s->sortingOrder); }
}

// Render's check in builds without NDEBUG. If the size, the counter and the fields are those of
// the last call, the list has to be the same too; if not, the difference is counted and logged.
// Either way this frame becomes the one to compare the next with.
void UISystem::CheckQuiet(const DrawList& list, uint64_t state) {
    if (!kCheckQuietFrames) return;
    Drawn& c = m_checked;
    ReadFields(m_fields);
    const bool quiet = c.width == Screen::width() && c.height == Screen::height() && c.state == state && c.fields == m_fields;
    if (quiet && !(SameVertices(c.list.vertices, list.vertices) && SameCommands(c.list, list, c.versions))) {
        ++m_unannounced;
        Debug::LogError("UISystem: the frame changed though nothing raised VisibleState");
    }
    c.width = Screen::width();
    c.height = Screen::height();
    c.state = state;
    c.fields.swap(m_fields);
    c.list = list;
    c.versions.resize(list.commands.size());
    for (size_t i = 0; i < list.commands.size(); ++i)
        c.versions[i] = list.commands[i].texture ? list.commands[i].texture->version() : 0;
}

bool UISystem::RenderIfChanged(Renderer& renderer, const Color& clear) {
    UpdateLayout();
    const uint64_t state = VisibleState::version();
    ReadFields(m_fields);
    Drawn& d = m_drawn;
    // Asked before any early return. A lost frame rules out both skipping the draw and drawing
    // only parts of it.
    const bool lost = renderer.TakeLostFrame();
    // The pointer is input, not picture: what it drags shows in the list like any other move.
    const bool sameTarget =
        !lost && d.renderer == &renderer && d.width == renderer.width() && d.height == renderer.height() && d.clear == clear;
    const bool quiet = sameTarget && d.state == state && d.fields == m_fields;
    // With the check on, a quiet frame is built all the same, to see whether it really stayed as
    // it was.
    if (quiet && !kCheckQuietFrames) return false;
    m_next.Clear();
    Build(m_next);
    const bool same = sameTarget && SameVertices(d.list.vertices, m_next.vertices) && SameCommands(d.list, m_next, d.versions);
    if (quiet && !same) {
        ++m_unannounced;
        Debug::LogError("UISystem: the frame changed though nothing raised VisibleState");
    }
    // Stored even when the list turns out the same, so a change without visible effect costs one
    // build and the next call is quiet again.
    d.state = state;
    d.fields.swap(m_fields);
    if (same) return false;
    const Rect whole{0, 0, static_cast<float>(renderer.width()), static_cast<float>(renderer.height())};
    // Drawing only some areas leaves the rest of the target as it is, so the renderer must still
    // hold the last picture, of the same size and clear colour.
    if (sameTarget && renderer.KeepsPicture() && ChangedAreas(d.list, d.runs, m_next, m_runs, d.versions, whole, m_drawnAreas)) {
        // ChangedAreas returns true only with at least one area. m_drawnArea becomes the box
        // around all of them.
        m_drawnArea = m_drawnAreas[0];
        for (const Rect& a : m_drawnAreas) {
            renderer.DrawArea(m_next, clear, a);
            m_drawnArea = Rect::MinMax(std::min(m_drawnArea.xMin(), a.xMin()), std::min(m_drawnArea.yMin(), a.yMin()),
                                       std::max(m_drawnArea.xMax(), a.xMax()), std::max(m_drawnArea.yMax(), a.yMax()));
        }
    } else {
        m_drawnArea = whole;
        m_drawnAreas.assign(1, whole);
        renderer.Clear(clear);
        renderer.Draw(m_next);
    }
    d.renderer = &renderer;
    d.width = renderer.width();
    d.height = renderer.height();
    d.clear = clear;
    // The drawn list is kept to compare with, and the one before it goes to m_next, whose memory
    // the next build can use again.
    std::swap(d.list, m_next);
    d.runs.swap(m_runs);
    d.versions.resize(d.list.commands.size());
    // The numbers are noted apart from the list, because a texture can get new pixels while its
    // pointer stays the same.
    for (size_t i = 0; i < d.list.commands.size(); ++i)
        d.versions[i] = d.list.commands[i].texture ? d.list.commands[i].texture->version() : 0;
    ++m_framesDrawn;
    return true;
}

}  // namespace engine
