#pragma once
// Grids of coloured, numbered cells on a 1080 x 1920 screen at canvas scale 1, with a renderer that
// counts its calls and remembers which item each slot shows; and the check that every slot k shows
// item start + k at its place while the items in the window are all shown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UGridListView.h"
#include "foundation/ui/UListItemView.h"

namespace gridtest {

using engine::Vector2;

// The item a slot's object was last filled with.
class Cell : public Tessel::UListItemView {
public:
    int shown = -1;
};

// A cell template: a rectangle of the given size with a picture and a number.
inline engine::GameObject* BuildCell(Vector2 size) {
    auto* go = engine::GameObject::Create("cell");
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta(size);
    go->AddComponent<engine::Image>()->set_color({0.8f, 0.8f, 0.8f, 1});
    go->AddComponent<Cell>();
    auto* label = engine::GameObject::Create("label");
    auto* lrt = label->AddComponent<engine::RectTransform>();
    lrt->SetParent(rt, false);
    lrt->SetAnchors({0, 0}, {1, 1});
    lrt->set_sizeDelta({0, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->set_fontSize(28);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->set_color({0.05f, 0.05f, 0.1f, 1});
    text->raycastTarget = false;
    return go;
}

// A colour of its own for every item, so pictures show which item lies where.
inline engine::Color ItemColor(int index) {
    const float h = std::fmod(index * 0.137f, 1.f) * 6;
    const float f = h - std::floor(h);
    const float v = 0.9f, p = 0.35f, q = p + (v - p) * (1 - f), t = p + (v - p) * f;
    switch (static_cast<int>(h)) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

struct GridSpec {
    Tessel::Layout layout = Tessel::Layout::Vertical;
    Vector2 window{330, 400};
    Vector2 item{100, 80};
    Vector2 spacing{10, 20};
    Vector2 padding{0, -10};
    bool needMask = false;
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();
        m_echo = engine::Debug::echo;
        engine::Debug::echo = false;
        engine::Screen::SetSize(1080, 1920);
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        canvas = go->AddComponent<engine::Canvas>();
        canvas->UpdatePlacement();
    }
    void TearDown() override {
        engine::PlayerLoop::ResetForTests();
        engine::Debug::echo = m_echo;
    }

    // A grid of kind T (a test subclass, or the grid itself) centred on the canvas, not yet set up.
    template <class T = Tessel::UGridListView>
    T* MakeGrid(const GridSpec& spec) {
        auto* go = engine::GameObject::Create("grid");
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetParent(canvas->transform(), false);
        rt->set_sizeDelta(spec.window);
        go->AddComponent<engine::ScrollRect>()->movementType = engine::ScrollRect::MovementType::Elastic;
        T* grid = go->AddComponent<T>();
        grid->layout = spec.layout;
        grid->spacing = spec.spacing;
        grid->padding = spec.padding;
        grid->needMask = spec.needMask;
        const Vector2 item = spec.item;
        grid->itemPrefab = {[item] { return BuildCell(item); }};
        grid->SetCellRenderer([this](engine::Transform* t, int index) {
            ++calls;
            if (auto* cell = t->gameObject()->GetComponent<Cell>()) cell->shown = index;
            if (auto* image = t->gameObject()->GetComponent<engine::Image>()) image->set_color(ItemColor(index));
            if (auto* label = t->gameObject()->GetComponentInChildren<engine::Text>(true))
                label->set_text(std::to_string(index));
        });
        return grid;
    }

    static engine::RectTransform* RectOf(engine::Component* c) {
        return dynamic_cast<engine::RectTransform*>(c->transform());
    }
    static void Frame() { engine::PlayerLoop::Tick(1.0 / 60); }
    // Moves the content as a drag would, then runs the frame that reports the scroll.
    static void ScrollContentTo(Tessel::UGridListView* grid, Vector2 pos) {
        grid->content->set_anchoredPosition(pos);
        Frame();
    }

    // Slot k active and showing item start + k at its anchor, the other slots hidden, no more objects
    // than slots, and every item that overlaps the window among those shown.
    static void ExpectSlotsFollowStart(Tessel::UGridListView* grid, const std::string& where) {
        SCOPED_TRACE(where);
        const int start = grid->GetStartIndex();
        const int n = grid->GetCurrentShowItemNum();
        ASSERT_LE(static_cast<int>(grid->lstItems.size()), grid->GetMaxShowItemNum());
        for (int k = 0; k < static_cast<int>(grid->lstItems.size()); ++k) {
            engine::GameObject* go = grid->lstItems[k].get();
            ASSERT_NE(go, nullptr);
            if (k >= n) {
                EXPECT_FALSE(go->activeSelf()) << "slot " << k;
                continue;
            }
            ASSERT_TRUE(go->activeSelf()) << "slot " << k;
            EXPECT_EQ(go->GetComponent<Cell>()->shown, start + k) << "slot " << k;
            const Vector2 at = RectOf(go->transform())->anchoredPosition();
            const Vector2 want = grid->GetItemAnchorPos(start + k);
            EXPECT_FLOAT_EQ(at.x, want.x) << "slot " << k;
            EXPECT_FLOAT_EQ(at.y, want.y) << "slot " << k;
        }
        // Items overlapping the window, in the window's own space (origin at its centre).
        auto* view = RectOf(grid);
        const Vector2 vs = view->rect().size();
        const Vector2 c = grid->content->anchoredPosition();
        const Vector2 cs = grid->content->rect().size();
        for (int i = 0; i < grid->lstCount; ++i) {
            const Vector2 pos = grid->GetItemAnchorPos(i);
            const Vector2 centre{-vs.x / 2 + c.x + cs.x / 2 + pos.x, vs.y / 2 + c.y - cs.y / 2 + pos.y};
            const Vector2 size = grid->GetItemSize(i);
            const bool overlaps = std::fabs(centre.x) < (vs.x + size.x) / 2 - 0.01f &&
                                  std::fabs(centre.y) < (vs.y + size.y) / 2 - 0.01f;
            if (overlaps) {
                EXPECT_TRUE(i >= start && i < start + n) << "item " << i << " is in the window but not shown";
            }
        }
    }

    engine::Canvas* canvas = nullptr;
    int calls = 0;  // renderer calls

private:
    bool m_echo = true;
};

}  // namespace gridtest
