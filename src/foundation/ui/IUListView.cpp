/*
 * Maps a long data list onto a few item objects inside a scroll view. SetDataCount runs Init while
 * the list is not initialized, then RefreshListView, which sizes the content and places and fills
 * the slots. Scroll events, window size changes and ForceUpdateList lead back to the same refresh.
 * Geometry and item objects come from the subclass's overrides, which must agree with one another,
 * since taps are resolved from the same indices and positions.
 */
#include "foundation/ui/IUListView.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace Tessel {

namespace {
constexpr int kUILayer = 5;
// Nearly transparent: the mask needs a graphic, the player should not see it.
constexpr float kMaskAlpha = 5.f / 255.f;
}  // namespace

void IUListView::Init() {
    if (!m_ScrollRect) m_ScrollRect.reset(GetComponent<engine::ScrollRect>());
    engine::ScrollRect* scroll = m_ScrollRect.get();
    // The template stands for the scene editor, so a scroll view it names is listened to as well.
    if (scroll && !(m_Listened == scroll)) {
        // m_Listened remembers whose event holds our listener: a repeated Init does not add it
        // twice, and a replaced scroll view loses it first.
        if (engine::ScrollRect* old = m_Listened.get())
            old->onValueChanged.Remove(this, &IUListView::OnScrollValueChanged);
        scroll->onValueChanged.Add(this, &IUListView::OnScrollValueChanged);
        m_Listened.reset(scroll);
    }
    if (scroll) {
        scroll->vertical = layout == Layout::Vertical;
        scroll->horizontal = layout == Layout::Horizontal;
    }
    if (!content) {
        engine::GameObject* go = engine::GameObject::Create("content");
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetParent(transform(), true);
        go->set_layer(kUILayer);
        content.reset(rt);
    }
    engine::RectTransform* c = content.get();
    // Anchored and pivoted at the top-left corner, so anchoredPosition is the scroll offset from
    // that corner; OnPointerClick counts on this.
    c->set_pivot({0, 1});
    c->SetAnchors({0, 1}, {0, 1});
    c->set_anchoredPosition3D({0, 0, 0});
    c->set_localScale(engine::Vector3::one());
    if (scroll) scroll->content.reset(c);

    m_ScrollRectTransform.reset(scroll ? dynamic_cast<engine::RectTransform*>(scroll->transform())
                                       : dynamic_cast<engine::RectTransform*>(transform()));
    if (engine::RectTransform* rt = m_ScrollRectTransform.get()) scrollRectSize = rt->rect().size();

    if (needMask) {
        // A second set-up (after ResetPrefab) finds them in place.
        engine::Image* image = GetComponent<engine::Image>();
        if (!image) image = gameObject()->AddComponent<engine::Image>();
        image->set_color({0, 0, 0, kMaskAlpha});
        if (!GetComponent<engine::Mask>()) gameObject()->AddComponent<engine::Mask>();
    }
}

void IUListView::SetDataCount(int count) {
    if (!initialized) {
        Init();
        initialized = true;
    }
    // Forgets the last start, so the next scroll event refreshes even if the first index is the
    // same.
    lastStartInex = -1;
    lstCount = count;
    RefreshListView();
}

void IUListView::RefreshListView() {
    engine::RectTransform* c = content.get();
    if (!c) return;
    const engine::Vector2 size = GetContentSize();
    AdjustViewportSize(size);
    c->set_sizeDelta(size);  // anchors at one point: the size delta is the size

    const int start = std::max(GetStartIndex(), 0);
    const int maxShow = GetMaxShowItemNum();
    const int n = std::min(maxShow, lstCount - GetStartIndex());
    if (n > 0 && start < lstCount) {
        // Slot 0 is certain here, since n > 0 and start < lstCount. The second check matters when
        // GetStartIndex is negative: -1 with 3 items and 5 slots gives n = 4, but the loop ends
        // after item 2.
        for (int k = 0;; ++k) {
            if (engine::GameObject* go = GetItemObject(c, k)) {
                go->SetActive(true);
                if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) {
                    // GetItemAnchorPos measures from centre to centre, hence the centred anchors
                    // and pivot.
                    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                    rt->set_pivot({0.5f, 0.5f});
                    rt->set_anchoredPosition(GetItemAnchorPos(start + k));
                }
                go->transform()->set_localScale(engine::Vector3::one());
                if (m_CellRenderer) m_CellRenderer(go->transform(), start + k);
            }
            if (!(k + 1 < n && start + k + 1 < lstCount)) break;
        }
    }
    for (int k = std::max(n, 0); k < maxShow; ++k) {
        engine::GameObject* go = GetItemObject(c, k);
        if (go && go->activeSelf()) go->SetActive(false);
    }
    HideNonuseableItems();
    // With 10 items and 5 slots the divisor is 7: start 0 reports 1/7 and start 6 reports 1. The
    // inner max keeps the divisor positive when slots outnumber items.
    const float progress = float(start + 1) / float(std::max(GetDataCount() - maxShow + 2, 1));
    OnProgress(std::clamp(progress, 0.f, 1.f));
}

void IUListView::OnScrollValueChanged(engine::Vector2) {
    if (!initialized) return;
    const int start = GetStartIndex();
    // Slots need refilling only when the first index changes, not at each scroll step; a negative
    // start is ignored.
    if (start >= 0 && start != lastStartInex) {
        RefreshListView();
        lastStartInex = start;
    }
}

void IUListView::ForceUpdateList() {
    if (!initialized) return;
    RefreshListView();
    // Recorded so that a scroll event with this same start does not refresh again.
    lastStartInex = GetStartIndex();
}

void IUListView::Update() {
    if (!initialized) return;
    engine::RectTransform* rt = m_ScrollRectTransform.get();
    if (!rt) return;
    const engine::Vector2 size = rt->rect().size();
    if (size == scrollRectSize) return;
    // Stored before the refresh, so that an override reading it sees the new size.
    scrollRectSize = size;
    RefreshListView();
}

void IUListView::OnDestroy() {
    // The scroll view may sit on another object and outlive this one; its event must not keep a
    // listener into a destroyed list.
    if (engine::ScrollRect* s = m_Listened.get()) s->onValueChanged.Remove(this, &IUListView::OnScrollValueChanged);
    m_Listened.reset();
}

engine::Vector2 IUListView::normalizedPosition() const {
    engine::ScrollRect* s = m_ScrollRect.get();
    return s ? s->normalizedPosition() : engine::Vector2{};
}

void IUListView::set_normalizedPosition(const engine::Vector2& p) {
    if (engine::ScrollRect* s = m_ScrollRect.get()) s->set_normalizedPosition(p);
}

// Zero or negative when the start lies at or past the end of the data; the loop in OnPointerClick
// then takes no step.
int IUListView::GetCurrentShowItemNum() { return std::min(GetMaxShowItemNum(), lstCount - GetStartIndex()); }

// Index 3 of 11 items goes to 3 / 10 = 0.3 of the scroll range, while the first and last stop a
// thousandth short of the ends. Only the scrolling axis gets a new value; the other keeps its
// present one.
void IUListView::Jump2Index(int index, float aniTime, std::function<void()> jumpCompeleteCallback) {
    const int count = GetDataCount();
    // With fewer than two items there is no span to divide.
    const float t = count > 1 ? std::clamp(float(index) / float(count - 1), 0.001f, 0.999f) : 0.001f;
    const engine::Vector2 now = normalizedPosition();
    const engine::Vector2 target = layout == Layout::Vertical ? engine::Vector2{now.x, t} : engine::Vector2{t, now.y};
    TweenNormalizedPosition(target, aniTime, std::move(jumpCompeleteCallback));
}

void IUListView::TweenNormalizedPosition(engine::Vector2 target, float aniTime, std::function<void()> callback) {
    if (!m_ScrollRect) m_ScrollRect.reset(GetComponent<engine::ScrollRect>());
    engine::ScrollRect* scroll = m_ScrollRect.get();
    // Without a scroll view nothing is tweened and the callback is not called.
    if (!scroll) return;
    // The tween can outlast the scroll view, so the lambdas hold a Ref and test it at each step.
    engine::Ref<engine::ScrollRect> ref(scroll);
    engine::TweenPtr tween = engine::Tweens::To(
        [ref] { return ref ? ref->normalizedPosition() : engine::Vector2{}; },
        [ref](engine::Vector2 v) {
            if (ref) ref->set_normalizedPosition(v);
        },
        target, aniTime);
    tween->SetTarget(scroll);
    if (callback) tween->OnComplete(std::move(callback));
}

engine::Vector2 IUListView::GetTopLeftCornerScreenPoint() {
    engine::RectTransform* rt = m_ScrollRectTransform.get();
    if (!rt) rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return leftTopCorner;
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Through the canvas's camera when it has one, else world units are screen pixels.
    leftTopCorner = rt->WorldToScreenPoint(corners[1]);
    leftTopCornerInit = true;
    return leftTopCorner;
}

void IUListView::OnPointerClick(engine::PointerEventData& eventData) {
    engine::RectTransform* c = content.get();
    if (!initialized || !c) return;
    const engine::Vector2 p = eventData.position;
    const engine::Vector2 q = GetTopLeftCornerScreenPoint();
    const engine::Vector2 cp = c->anchoredPosition();
    const engine::Vector2 size = c->rect().size();
    const int start = std::max(GetStartIndex(), 0);
    const int shown = GetCurrentShowItemNum();
    // The content's centre is q + cp + (size.x / 2, -size.y / 2), and item centres are relative to
    // it. With q = (0, 1000), cp = (0, 200) and a size of 400 x 2000 that centre is (200, 200); an
    // item at (0, 300), 100 high, takes taps from y = 450 to 550. A tap in a gap between items
    // reaches none.
    for (int k = 0; k < shown; ++k) {
        const int d = start + k;
        const engine::Vector2 pos = GetItemAnchorPos(d);
        const engine::Vector2 item = GetItemSize(d);
        if (std::fabs(p.x - q.x - cp.x - size.x / 2 - pos.x) <= item.x / 2 &&
            std::fabs(p.y - q.y - cp.y + size.y / 2 - pos.y) <= item.y / 2) {
            OnClick(d);
            return;
        }
    }
}

}  // namespace Tessel
