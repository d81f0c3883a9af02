#pragma once
// The one door through which interface comes on screen. Everything is named by a UI name and
// built from the template GameDefines lists for it:
// - pages on a stack; dialogs, at most one per name, stacked on "PopupLayer" with sorting orders
//   1..n and announced on the bus; notifications just above the top dialog, not announced;
// - effects that remove themselves; global controls made once on the persistent canvas
//   "UIGlobal" ("SystemLayer") and only shown and hidden afterwards, by an open count.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"
#include "foundation/core/TSingleton.h"
#include "foundation/ui/CommonUIMgrDelegate.h"
#include "foundation/ui/UIComponentName.h"
#include "foundation/ui/UIDialogName.h"
#include "foundation/ui/UIEffectName.h"
#include "foundation/ui/UIGlobalControlName.h"
#include "foundation/ui/UINotificationName.h"
#include "foundation/ui/UIPageName.h"
#include "foundation/ui/UITemplate.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class UIMgr : public Tessel::TSingleton<UIMgr>, public CommonUIMgrDelegate {
public:
    using OpenAction = std::function<void(engine::GameObject*)>;

    static constexpr const char* kPopupLayer = "PopupLayer";
    static constexpr const char* kSystemLayer = "SystemLayer";
    static constexpr const char* kGlobalContainerName = "UIGlobal";

    // The game scene's interface canvas; pages, dialogs, notifications and effects go under it.
    engine::Ref<engine::Canvas> uiCanvas;

    void OnSingletonInit() override;

    void PushUIPage(UIPageName uiName, bool animated, std::function<void()> finishedCallback);
    void PopUIPage(bool animated, std::function<void()> finishedCallback);
    void ReplaceUIPage(UIPageName uiName, bool animated, std::function<void()> finishedCallback);

    // The open dialog of that name (the callback gets it again, nothing is announced), or a new one,
    // or null when the name has no template.
    engine::GameObject* OpenUIDialog(UIDialogName uiName, OpenAction openActionCallBack = {}, const Tessel::Args& param = {});
    void CloseUIDialog(UIDialogName uiName);
    int GetOpenedUIDialogCount() const;
    engine::GameObject* GetOpenedUIDialogByName(UIDialogName uiName) const;

    engine::GameObject* OpenUINotification(UINotificationName uiName, OpenAction openActionCallBack = {},
                                           const Tessel::Args& param = {});
    void CloseUINotification(UINotificationName uiName);
    engine::GameObject* GetOpenedUINotificationByName(UINotificationName uiName) const;

    engine::GameObject* OpenEffect(UIEffectName uiName, OpenAction openActionCallBack = {}, const Tessel::Args& param = {});

    engine::GameObject* OpenGlobalControl(UIGlobalControlName uiName);
    // bForceRemove is accepted and changes nothing: controls are only ever hidden.
    void CloseGlobalControl(UIGlobalControlName uiName, bool bForceRemove);
    int GetGlobalControlOpeningCount(UIGlobalControlName uiName) const;
    // Also while hidden; null when never created.
    engine::GameObject* GetOpenedGlobalControl(UIGlobalControlName uiName) const;

    // Callers build it themselves; empty when the name has none.
    UITemplate GetUIComponentPrefab(UIComponentName uiName) const;

    // Announces a coin change for the coin display; the caller has already changed the balance.
    void AddCoins(int coins, engine::Vector3 startPosition, std::function<void()> finishedCallback, bool bShowText);

    // At every pass through the loading scene: forgets the old scene's pages, dialogs and
    // notifications, hides every global control and sets its count to 0.
    void Reset();

    void ShowAlert(const std::string& titleText, const std::string& contentText, const std::string& doneButtonText,
                   std::function<void()> doneCallback, bool hideClose) override;
    void ShowADBreak(bool bShow, float lockDuration, std::function<void()> manualCancelCallback) override;
    // The ad-break overlay belongs to the ad library; it fills these at start-up. Unset, the facade
    // logs an error once and shows nothing.
    static inline std::function<void(float lockDuration, std::function<void()> manualCancelCallback)> s_showADBreak;
    static inline std::function<void()> s_hideADBreak;
    virtual void BlockControl(bool b);

    // The highest sorting order dialogs use on the popup layer.
    int popupCount() const { return m_popupCount; }

private:
    friend class Tessel::TSingleton<UIMgr>;
    UIMgr() = default;

    engine::GameObject* Instantiate(const UITemplate& prefab) const;
    engine::GameObject* GlobalControlsContainer();

    std::map<UIDialogName, engine::Ref<engine::GameObject>> m_dicOpendDialog;
    std::map<UINotificationName, engine::Ref<engine::GameObject>> m_dicOpendNotification;
    int m_popupCount = 0;
    std::vector<engine::Ref<engine::GameObject>> m_listOpendPage;
    std::map<UIGlobalControlName, engine::Ref<engine::GameObject>> m_dicOpendGlobalControl;
    std::map<UIGlobalControlName, int> m_dicOpendGlobalControlCount;
    engine::Ref<engine::GameObject> m_globalControlsContainer;
};
