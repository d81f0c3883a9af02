/*
 * Builds interface objects by name from the GameDefines templates and records what is open. Pages
 * form a stack, dialogs and notifications sit in maps by name, and effects are not recorded; these
 * four are built by Instantiate under uiCanvas. Global controls hang under a container that
 * outlives scene loads and are hidden by count instead of destroyed. Popup dialogs take their
 * sorting order from m_popupCount, so opening and closing must change the count and the canvases
 * together. The records are references that do not keep objects alive, so a lookup can give null
 * for an entry that still exists.
 */
#include "foundation/core/UnsetHook.h"
#include "foundation/ui/UIMgr.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "foundation/adapt/OrientatableCanvas.h"
#include "foundation/core/EventSystem.h"
#include "foundation/services/GameDefines.h"
#include "foundation/ui/CommonAlertDialog.h"
#include "foundation/ui/CommonUIMgr.h"
#include "foundation/ui/ControlBlock.h"
#include "foundation/ui/DialogVeil.h"
#include "foundation/ui/UIPage.h"

namespace {

// The canvas of a root that sorts on the popup layer; dialogs without one keep the interface
// canvas's sorting and do not count.
engine::Canvas* PopupCanvasOf(const engine::GameObject* go) {
    if (!engine::IsAlive(go)) return nullptr;
    engine::Canvas* c = go->GetComponent<engine::Canvas>();
    if (c && c->overrideSorting && c->sortingLayerName() == UIMgr::kPopupLayer) return c;
    return nullptr;
}

// Null also for a living root without a UIPage; such pages are pushed and popped without animation
// or page events.
UIPage* PageOf(const engine::GameObject* go) { return engine::IsAlive(go) ? go->GetComponent<UIPage>() : nullptr; }

// Closes the gap a removed order leaves: with 1, 2, 3 open and 2 closed, 3 becomes 2 and 1 stays.
// Entries without a popup canvas are passed over.
template <class Map>
void LowerOrdersAbove(const Map& open, int order) {
    for (auto& [name, ref] : open)
        if (engine::Canvas* c = PopupCanvasOf(ref.get()); c && c->sortingOrder > order) --c->sortingOrder;
}

}  // namespace

void UIMgr::OnSingletonInit() {
    // The project's layers: system overlays above the popups, both above the default layer.
    engine::SortingLayer::IndexOf(kPopupLayer);
    engine::SortingLayer::IndexOf(kSystemLayer);
    CommonUIMgr::set_S(this);
}

// Gives null for an empty template or one that builds nothing. The object is parented before it is
// switched on, so it is already under the canvas when it becomes active; with no uiCanvas it stays
// without that parent.
engine::GameObject* UIMgr::Instantiate(const UITemplate& prefab) const {
    if (!prefab) return nullptr;
    engine::GameObject* go = prefab();
    if (!go) return nullptr;
    if (engine::Canvas* canvas = uiCanvas.get()) go->transform()->SetParent(canvas->transform(), false);
    go->SetActive(true);
    return go;
}

// ---- pages

void UIMgr::PushUIPage(UIPageName uiName, bool animated, std::function<void()> finishedCallback) {
    GameDefines* defines = GameDefines::S();
    const UIPageNameGroup* group = defines ? defines->GetUIPage(uiName) : nullptr;
    engine::GameObject* go = group ? Instantiate(group->prefab) : nullptr;
    // Without a template nothing is pushed and finishedCallback does not run.
    if (!go) return;
    // On the stack before the animation starts, so a pop during the animation already takes this
    // page.
    m_listOpendPage.emplace_back(go);
    engine::Ref<engine::GameObject> ref(go);
    UIPage* page = PageOf(go);
    if (animated && page) {
        // The callback holds a reference, not the page pointer, because the page may be destroyed
        // while it animates. In that case PageDidAppear is skipped, but finishedCallback still
        // runs.
        page->PageWillAppearAnimated([ref, finishedCallback] {
            if (UIPage* p = PageOf(ref.get())) p->PageDidAppear();
            if (finishedCallback) finishedCallback();
        });
        return;
    }
    if (page) page->PageDidAppear();
    if (finishedCallback) finishedCallback();
}

void UIMgr::PopUIPage(bool animated, std::function<void()> finishedCallback) {
    if (m_listOpendPage.empty()) {
        if (finishedCallback) finishedCallback();
        return;
    }
    engine::Ref<engine::GameObject> ref = m_listOpendPage.back();
    // Removed before the animation, so a second pop meanwhile takes the next page down instead of
    // this one again. The copy in ref is what the closing steps work on.
    m_listOpendPage.pop_back();
    // Shared by the animated and the immediate path: the page is told first, then destroyed, and
    // the caller hears last, when the stack no longer holds it.
    auto disappear = [ref, finishedCallback] {
        if (UIPage* p = PageOf(ref.get())) p->PageDidDisappear();
        engine::Destroy(ref.get());
        if (finishedCallback) finishedCallback();
    };
    UIPage* page = PageOf(ref.get());
    if (animated && page)
        page->PageWillDisappearAnimated(disappear);
    else
        disappear();
}

void UIMgr::ReplaceUIPage(UIPageName uiName, bool animated, std::function<void()> finishedCallback) {
    // The push waits in the pop's callback, so the new page is not built until the old one has
    // finished disappearing. On an empty stack the pop calls back at once and this is a plain
    // push.
    PopUIPage(animated, [this, uiName, animated, finishedCallback] { PushUIPage(uiName, animated, finishedCallback); });
}

// ---- dialogs

engine::GameObject* UIMgr::OpenUIDialog(UIDialogName uiName, OpenAction openActionCallBack, const Tessel::Args&) {
    // The map entry decides what counts as open. A dialog opened again keeps its sorting order.
    if (auto it = m_dicOpendDialog.find(uiName); it != m_dicOpendDialog.end()) {
        engine::GameObject* open = it->second.get();
        if (openActionCallBack) openActionCallBack(open);
        return open;
    }
    GameDefines* defines = GameDefines::S();
    const UIDialogNameGroup* group = defines ? defines->GetUIDialog(uiName) : nullptr;
    engine::GameObject* go = group ? Instantiate(group->prefab) : nullptr;
    if (!go) return nullptr;
    // Recorded and ordered before the callback runs, so the callback can already find the dialog
    // by name.
    m_dicOpendDialog[uiName].reset(go);
    // The first popup dialog gets order 1. A dialog without a popup canvas uses up no number.
    if (engine::Canvas* c = PopupCanvasOf(go)) c->sortingOrder = ++m_popupCount;
    if (openActionCallBack) openActionCallBack(go);
    // Not drawn before its first frame has set it up.
    go->AddComponent<DialogVeil>();
    // Sent after the caller's callback, so listeners meet a dialog the caller has already set up.
    Tessel::EventSystem::S().Send(UIPageMessage::UIDialogDidShow, Tessel::Args{uiName});
    return go;
}

void UIMgr::CloseUIDialog(UIDialogName uiName) {
    auto it = m_dicOpendDialog.find(uiName);
    if (it == m_dicOpendDialog.end()) return;
    engine::GameObject* go = it->second.get();
    // The order is read while the canvas is still there; after Destroy, popup serves only as a
    // yes-or-no flag and is not dereferenced.
    engine::Canvas* popup = PopupCanvasOf(go);
    const int closedOrder = popup ? popup->sortingOrder : 0;
    engine::Destroy(go);
    // Erased before the message, so listeners no longer find the dialog. They may open another
    // one: closing 1 of 1, 2, the new dialog gets 3, then the count falls from 3 to 2 and orders
    // 2, 3 become 1, 2.
    m_dicOpendDialog.erase(it);
    Tessel::EventSystem::S().Send(UIPageMessage::UIDialogDidHide, Tessel::Args{uiName});
    if (!popup) return;
    m_popupCount = std::max(0, m_popupCount - 1);
    // Every dialog above the closed one moves down, so the orders stay 1..n without gaps.
    LowerOrdersAbove(m_dicOpendDialog, closedOrder);
}

// Counts dialogs without a popup canvas too, so it can be higher than popupCount().
int UIMgr::GetOpenedUIDialogCount() const { return static_cast<int>(m_dicOpendDialog.size()); }

engine::GameObject* UIMgr::GetOpenedUIDialogByName(UIDialogName uiName) const {
    auto it = m_dicOpendDialog.find(uiName);
    return it == m_dicOpendDialog.end() ? nullptr : it->second.get();
}

// ---- notifications

engine::GameObject* UIMgr::OpenUINotification(UINotificationName uiName, OpenAction openActionCallBack, const Tessel::Args&) {
    if (auto it = m_dicOpendNotification.find(uiName); it != m_dicOpendNotification.end()) {
        engine::GameObject* open = it->second.get();
        if (openActionCallBack) openActionCallBack(open);
        return open;
    }
    GameDefines* defines = GameDefines::S();
    const UINotificationNameGroup* group = defines ? defines->GetUINotification(uiName) : nullptr;
    engine::GameObject* go = group ? Instantiate(group->prefab) : nullptr;
    if (!go) return nullptr;
    m_dicOpendNotification[uiName].reset(go);
    // The count is read but not raised: over two dialogs a notification gets order 3 while
    // m_popupCount stays 2, which keeps the dialogs' own numbering free of gaps.
    if (engine::Canvas* c = PopupCanvasOf(go)) c->sortingOrder = m_popupCount + 1;
    if (openActionCallBack) openActionCallBack(go);
    return go;
}

void UIMgr::CloseUINotification(UINotificationName uiName) {
    auto it = m_dicOpendNotification.find(uiName);
    if (it == m_dicOpendNotification.end()) return;
    engine::GameObject* go = it->second.get();
    // As with dialogs, the order must be read before the object is destroyed.
    engine::Canvas* popup = PopupCanvasOf(go);
    const int closedOrder = popup ? popup->sortingOrder : 0;
    engine::Destroy(go);
    m_dicOpendNotification.erase(it);
    // Only the notifications above it move down; the dialogs' count is theirs alone.
    if (popup) LowerOrdersAbove(m_dicOpendNotification, closedOrder);
}

engine::GameObject* UIMgr::GetOpenedUINotificationByName(UINotificationName uiName) const {
    auto it = m_dicOpendNotification.find(uiName);
    return it == m_dicOpendNotification.end() ? nullptr : it->second.get();
}

// ---- effects

engine::GameObject* UIMgr::OpenEffect(UIEffectName uiName, OpenAction openActionCallBack, const Tessel::Args&) {
    GameDefines* defines = GameDefines::S();
    const UIEffectNameGroup* group = defines ? defines->GetUIEffect(uiName) : nullptr;
    engine::GameObject* go = group ? Instantiate(group->prefab) : nullptr;
    if (!go) return nullptr;
    // No reference is kept, so opening the same name twice gives two independent effects, and
    // there is no matching close call.
    if (openActionCallBack) openActionCallBack(go);
    return go;
}

// ---- global controls

engine::GameObject* UIMgr::GlobalControlsContainer() {
    // The reference gives null once the container is destroyed, and a new one is then built.
    if (engine::GameObject* existing = m_globalControlsContainer.get()) return existing;
    engine::GameObject* go = engine::GameObject::Create(kGlobalContainerName);
    go->AddComponent<engine::RectTransform>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->set_sortingLayerName(kSystemLayer);
    go->AddComponent<OrientatableCanvas>();
    // Keeps the container, and the controls under it, through scene loads; their counts would
    // otherwise refer to objects that are gone.
    engine::DontDestroyOnLoad(go);
    m_globalControlsContainer.reset(go);
    return go;
}

engine::GameObject* UIMgr::OpenGlobalControl(UIGlobalControlName uiName) {
    engine::GameObject* container = GlobalControlsContainer();
    engine::GameObject* control = GetOpenedGlobalControl(uiName);
    if (!control) {
        // Never made, or gone with a container that did not survive.
        GameDefines* defines = GameDefines::S();
        const UIGlobalControlNameGroup* group = defines ? defines->GetUIGlobalControl(uiName) : nullptr;
        // Built directly and not through Instantiate, which would put it under the scene's
        // uiCanvas.
        control = group && group->prefab ? group->prefab() : nullptr;
        if (!control) return nullptr;
        m_dicOpendGlobalControl[uiName].reset(control);
        // A count left from a destroyed control must not carry over, or the new one would need
        // extra closes before it hides.
        m_dicOpendGlobalControlCount[uiName] = 0;
        control->transform()->SetParent(container->transform(), false);
    }
    // Opens add up: after two opens the first close leaves the control showing and the second
    // hides it.
    ++m_dicOpendGlobalControlCount[uiName];
    control->SetActive(true);
    return control;
}

void UIMgr::CloseGlobalControl(UIGlobalControlName uiName, bool) {
    engine::GameObject* control = GetOpenedGlobalControl(uiName);
    if (!control) return;
    int& count = m_dicOpendGlobalControlCount[uiName];
    // Surplus closes stop at 0, so the next open still brings the count to 1.
    if (count > 0) --count;
    if (count == 0) control->SetActive(false);
}

int UIMgr::GetGlobalControlOpeningCount(UIGlobalControlName uiName) const {
    // The count entry can outlast its control, so a missing control is answered with 0 whatever
    // the map says.
    if (!GetOpenedGlobalControl(uiName)) return 0;
    auto it = m_dicOpendGlobalControlCount.find(uiName);
    return it == m_dicOpendGlobalControlCount.end() ? 0 : it->second;
}

engine::GameObject* UIMgr::GetOpenedGlobalControl(UIGlobalControlName uiName) const {
    auto it = m_dicOpendGlobalControl.find(uiName);
    return it == m_dicOpendGlobalControl.end() ? nullptr : it->second.get();
}

// ---- the rest

UITemplate UIMgr::GetUIComponentPrefab(UIComponentName uiName) const {
    GameDefines* defines = GameDefines::S();
    const UIComponentNameGroup* group = defines ? defines->GetUIComponent(uiName) : nullptr;
    return group ? group->prefab : UITemplate{};
}

void UIMgr::AddCoins(int coins, engine::Vector3 startPosition, std::function<void()> finishedCallback, bool bShowText) {
    // A missing callback is sent as an empty any, so a receiver can tell it from a real one with
    // has_value. The order of the four arguments is part of the message and must match what its
    // listeners read.
    std::any finished = finishedCallback ? std::any(std::move(finishedCallback)) : std::any();
    Tessel::EventSystem::S().Send(UICommonMessage::RefreshCoins, Tessel::Args{coins, startPosition, finished, bShowText});
}

void UIMgr::Reset() {
    m_popupCount = 0;
    // Only the references are dropped: nothing is destroyed here, and neither page events nor
    // UIDialogDidHide go out.
    m_listOpendPage.clear();
    m_dicOpendDialog.clear();
    m_dicOpendNotification.clear();
    // Control entries stay in the map, so the next open reuses the object and counts from 1.
    for (auto& [name, ref] : m_dicOpendGlobalControl)
        if (engine::GameObject* control = ref.get()) control->SetActive(false);
    for (auto& [name, count] : m_dicOpendGlobalControlCount) count = 0;
}

void UIMgr::ShowAlert(const std::string& titleText, const std::string& contentText, const std::string& doneButtonText,
                      std::function<void()> doneCallback, bool hideClose) {
    CommonAlertDialog::Show(titleText, contentText, doneButtonText, std::move(doneCallback), hideClose);
}

void UIMgr::ShowADBreak(bool bShow, float lockDuration, std::function<void()> manualCancelCallback) {
    if (bShow && s_showADBreak) {
        s_showADBreak(lockDuration, std::move(manualCancelCallback));
    } else if (!bShow && s_hideADBreak) {
        s_hideADBreak();
    } else {
        // Showing and hiding share this one flag, so whichever is first called without its hook
        // uses up the single log entry.
        static std::atomic_flag told;
        Tessel::LogUnsetHookOnce(told, "UIMgr: the ad-break overlay is not wired");
    }
}

void UIMgr::BlockControl(bool b) {
    if (b)
        ControlBlock::Show({});
    else
        ControlBlock::Hide();
}
