#pragma once
// A virtual list over a scroll view that keeps a fixed set of item objects, one per slot, and
// re-places them whenever the first visible data index changes: the object of slot k always shows
// data item start + k. The owner fills a slot through the cell renderer. Subclasses give the
// geometry. Set up by the first SetDataCount.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/Layout.h"

namespace engine {
class GameObject;
}

namespace Tessel {

class IUListView : public engine::Component, public engine::IPointerClickHandler {
public:
    // Fills the slot's object (its transform) with the data item of that index.
    using CellRenderer = std::function<void(engine::Transform* item, int index)>;

    // Set by the template.
    Layout layout = Layout::Vertical;
    engine::Vector2 spacing;  // gaps between items
    bool needMask = false;    // clip the items to the window
    engine::Ref<engine::ScrollRect> m_ScrollRect;  // none: the one on this object

    bool initialized = false;
    engine::Ref<engine::RectTransform> content;   // none: made by the set-up
    engine::Ref<engine::RectTransform> viewPort;  // kept for the template; nothing reads it
    engine::Vector2 scrollRectSize;               // the window's size as last seen
    int lastStartInex = -1;                       // first index of the last scroll refresh, -1 none
    int lstCount = 0;
    engine::Vector2 leftTopCorner;
    bool leftTopCornerInit = false;
    CellRenderer m_CellRenderer;
    engine::Ref<engine::RectTransform> m_ScrollRectTransform;

    // A tap on the list: the item under it goes to OnClick.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    virtual void Init();
    // Scrolls so that the item comes into view over aniTime seconds; the callback runs once at the end.
    virtual void Jump2Index(int index, float aniTime, std::function<void()> jumpCompeleteCallback);
    virtual void SetDataCount(int count);
    virtual void AdjustViewportSize(engine::Vector2 contentSize) {}
    virtual void OnClick(int index) {}
    virtual void OnProgress(float progress) {}
    virtual int GetDataCount() { return lstCount; }
    virtual int GetMaxShowItemNum() = 0;
    virtual engine::Vector2 GetContentSize() = 0;
    // Centre of the item relative to the content's centre.
    virtual engine::Vector2 GetItemAnchorPos(int index) = 0;
    virtual int GetStartIndex() = 0;
    // The object of a slot, made when the slot has none yet; null when none can be made.
    virtual engine::GameObject* GetItemObject(engine::RectTransform* content, int index) = 0;
    virtual void HideNonuseableItems() = 0;
    virtual engine::Vector2 GetItemSize(int index) = 0;

    // After the owner changed its data: shows it again from the current start.
    void ForceUpdateList();
    void RefreshListView();
    engine::Vector2 normalizedPosition() const;
    void set_normalizedPosition(const engine::Vector2& p);
    // min(GetMaxShowItemNum(), lstCount - GetStartIndex()).
    int GetCurrentShowItemNum();
    // Screen point of the window's top-left corner, also kept in leftTopCorner.
    engine::Vector2 GetTopLeftCornerScreenPoint();

    void Update() override;
    void OnDestroy() override;

protected:
    IUListView() = default;
    // The scroll view's value-changed listener.
    void OnScrollValueChanged(engine::Vector2 value);
    // Tweens the normalized position to target and calls back once at its end.
    void TweenNormalizedPosition(engine::Vector2 target, float aniTime, std::function<void()> callback);

private:
    engine::Ref<engine::ScrollRect> m_Listened;  // the scroll view whose changes reach us
};

}  // namespace Tessel
