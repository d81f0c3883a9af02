#pragma once
// The theme bag: five pages behind five toggles (backgrounds, effects, card faces, card backs, win
// animations), each with a badge for new items. Four pages are a grid of the store's items; the card
// faces have a table of their own. Dialog 50 (HOME) closes at once; the GAME bag slides its panel and
// coin bar in and out.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/Card.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"
#include "foundation/ui/UGridListView.h"
#include "foundation/ui/UIDialogName.h"
#include "foundation/ui/UITemplate.h"
#include "rewards/theme/Theme.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

class CardFaceTableView;

class BagDialog : public engine::Component {
public:
    enum class eBagType : int { HOME = 0, GAME = 1 };
    static constexpr int kPages = Theme::kBagPages;
    static constexpr int kCardFacePage = 2;
    static constexpr int kWinAnimationPage = 4;
    static constexpr float kSlideTime = 0.25f;
    // Height kept free above the panel for the coin bar.
    static constexpr float kCoinBarRoom = 170;

    // Opens dialog 50 for HOME, 60 for GAME.
    static void Show(eBagType type);

    // The top bars' slide switch (TopBar::bShow); set by the shell.
    static inline std::function<void(bool)> setTopBarShow;
    // Makes a control a theme-guide target with that tag; set by the tasks.
    static inline std::function<void(engine::GameObject*, const std::string&)> markGuideTarget;

    eBagType m_eBagType = eBagType::HOME;
    engine::Ref<engine::RectTransform> m_rtContainer, m_rtContainerCoins;
    engine::Ref<engine::Button> m_buttonClose, m_buttonCloseMask;
    std::vector<engine::Ref<engine::Toggle>> m_topToggles;
    std::vector<engine::Ref<engine::GameObject>> m_topNewTagObjs;
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<Tessel::UGridListView> m_uGridListView;
    engine::Ref<CardFaceTableView> m_uTableView;
    engine::Ref<engine::Button> m_testButton, m_skipButton;
    // The card of the unreached buy animation.
    UITemplate m_goCardFaceItem;
    std::array<std::string, kPages> m_stringKey = {"Backgrounds", "Effect", "CardFace", "CardBack", "Animations"};
    int m_nShowPageIndex = 0;
    bool m_isBuyAni = false;
    bool m_skipBuyAni = false;

    int nShowPageIndex() const { return m_nShowPageIndex; }
    // Behaves as the in-game bag (slides, closes dialog 60).
    virtual bool isGame() const { return m_eBagType == eBagType::GAME; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClickedItem(int index, ThemeItem::ItemType type, bool isBuy);
    void RefreshData(bool isInit);
    void ReloadNewTags();
    void OnCellRenderer(engine::Transform* cell, int index);
    void OnTopToggleValueChanged(bool isOn);
    void ForceReload();
    void CloseDialog();

    // Dialog 50 (inGame false, BagDialog) or 60 (inGame true, InGameBagDialog).
    static engine::GameObject* BuildTemplate(bool inGame);

protected:
    virtual UIDialogName dialogName() const { return isGame() ? UIDialogName::InGameBagDialog : UIDialogName::BagDialog; }
    virtual float jumpTime() const { return 0.2f; }
    virtual bool ownsTopBarSwitch() const { return true; }
    virtual int startPage() const { return m_nShowPageIndex; }
    virtual void OnPageShown(int) {}
    virtual void OnStarted() {}
    // The in-game bag's panel has slid in and stands still.
    virtual void OnSlidIn() {}
    void FitPanel();

private:
    void OnRefreshTheme(int key, const Tessel::Args& args);
    void OnClickTest();
    void OnClickSkip();
    void AttachToggles();
    void DetachToggles();
    engine::Routine ForceReloadRoutine();
    void CardFaceBranch(int index, bool isBuy);
    void BuyItemAnimation(int index, int usingCardIndex);

    bool m_registered = false;
    CardGame::Card m_buyCard{0};
};
