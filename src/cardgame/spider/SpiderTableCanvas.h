#pragma once
// The Spider table on screen: 104 real card views, the pile views of both orientations and hands,
// binding a round, re-synchronising every view with the model, themes, settings and layout.
//
// The class has two halves. SpiderTableCanvas.cpp holds binding, themes and layout (the sections
// marked BINDING); SpiderTableCanvasInput.cpp holds input, hints and animation dispatch (the
// sections marked INPUT). Each half adds its own members to its own sections.
#include <any>
#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/Actions.h"
#include "cardgame/CardTheme.h"
#include "cardgame/CardUI.h"
#include "cardgame/Setting.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderAnimationPile.h"
#include "cardgame/spider/SpiderCollectionPile.h"
#include "cardgame/spider/SpiderDealCardsPile.h"
#include "cardgame/spider/SpiderHandPile.h"
#include "cardgame/spider/SpiderHintPile.h"
#include "cardgame/spider/SpiderOperation.h"
#include "cardgame/spider/SpiderRegion.h"
#include "cardgame/spider/SpiderTableauPile.h"
#include "cardgame/spider/TableAnimation.h"
#include "cardgame/spider/UserStep.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "foundation/core/Args.h"
#include "foundation/ui/UITemplate.h"

class AdaptMgr;

namespace CardGame::Spider {


class SpiderTableCanvas : public engine::Component {
public:
    // ===================================================================== BINDING (SpiderTableCanvas.cpp)
    // One arrangement step: every element is re-parented under the container, keeping its local placement.
    struct HandModeCell {
        engine::Ref<engine::Transform> container;
        std::vector<engine::Ref<engine::Transform>> elements;
    };

    // The table template: the canvas component on an inactive root that fills its parent rectangle,
    // with every pile view, the four arrangements and the card-view template set.
    static engine::GameObject* BuildTemplate();
    // The table's own screen canvas with the template under it, active: reference 1080 x 1920, matching
    // the reference height on screens wider than it and the width otherwise; in landscape the table sets
    // its own scale (FitLandscape). MovableButton::kPixelScale is what the canvas shows per pixel.
    static engine::GameObject* BuildSceneCanvas();

    Round* gameRound() const { return m_gameRound; }
    // Binds views to the round's cards and piles (names real view i "C_" + i); null only forgets it.
    void set_gameRound(Round* round);
    void ShowGame(bool animated);
    void HideGame();
    void Reload();
    void ForceFold();
    void ReloadTheme(Theme::Type type);
    void ReloadSetting(Setting::Type type);
    void RefreshHandLayout();
    void EndGame();
    // Tableau, Hand, Collection by index; Hint, Animation, DealCards the single view; else null.
    PileUI* GetPileUI(SpiderRegion::Type type, int index) const;
    CardUI* GetCardUI(int cardId) const;
    engine::Transform* transContainer() const { return m_transContainer.get(); }
    // Views under it are neither drawn nor touched (a fully transparent group). They wait there before the
    // first reload and, during the opening deal, the stock cards beneath the top ones; a reload takes them out.
    engine::Transform* parkingContainer() const { return m_tfParking.get(); }
    float collectionPlan() const;

    // Canvas units per screen pixel for a screen of w x h pixels and the scaler's reference.
    static float PixelScale(float w, float h, engine::Vector2 reference);
    // The landscape table's own scale, screen pixels per unit, and the side margin that keeps it to the
    // middle (a fraction of the width): the ten columns at the portrait's pitch and the stock's side fill
    // the width, unless the height a column needs is the tighter limit. The table fills a desktop window
    // as in portrait, not as a phone held sideways.
    struct LandscapeFit {
        float scale = 1;
        float margin = 0;
    };
    static LandscapeFit FitLandscape(float w, float h);
    // The units the landscape table needs across and up.
    static engine::Vector2 LandscapeNeed();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Scene-set references.
    engine::Ref<engine::Transform> m_tfEffectContainer;
    engine::Ref<engine::Image> m_imageNLFakeMaskLight;
    engine::Ref<engine::Transform> m_transContainer;
    engine::Ref<engine::Transform> m_tfParking;
    std::array<engine::Ref<SpiderTableauPile>, 10> m_goTableauPiles;
    std::array<engine::Ref<SpiderCollectionPile>, 8> m_goCollectionPiles;
    std::array<engine::Ref<SpiderHandPile>, 5> m_goHandPile;
    engine::Ref<SpiderHintPile> m_goHintPile;
    engine::Ref<SpiderAnimationPile> m_goAnimationPile;
    engine::Ref<SpiderDealCardsPile> m_goDealCardsPile;
    std::vector<HandModeCell> m_leftHandLayoutGroups;
    std::vector<HandModeCell> m_rightHandLayoutGroups;
    std::vector<HandModeCell> m_leftHandLandscapeLayoutGroups;
    std::vector<HandModeCell> m_rightHandLandscapeLayoutGroups;
    engine::Ref<engine::RectTransform> m_landscapeTableContainer;
    engine::Ref<engine::RectTransform> m_landscapeSideLeft;
    engine::Ref<engine::RectTransform> m_landscapeSideRight;
    UITemplate m_goCardUILitPrefab;
    engine::Ref<engine::GameObject> m_goAutoHint;
    // The card the idle-hint frame marks, its column and the run's length.
    engine::Ref<CardUI> m_autoHintCard;
    int m_autoHintPile = -1;
    int m_autoHintLength = 0;

    // ===================================================================== INPUT (SpiderTableCanvasInput.cpp)
    // Callbacks to the game shell.
    ActionVoid<> moveCallback;
    ActionVoid<> invalidOperationCallback;
    ActionVoid<> hintStopCallback;
    ActionVoid<int, int, UserSolutionType> hintStepCallback;
    // Host-played animations (the wand's effect): true when the host plays it and will call finished.
    ActionTemplate<bool, std::string, std::function<void()>, Tessel::Args> playExternalAnimationDelegate;
    std::function<void(std::string)> stopExternalAnimationDelegate;
    std::function<void(std::string)> animationStartCallback;
    std::function<void(std::string)> animationFinishedCallback;

    // Called by the binding half; defined by the input half.
    void CheckAutoCompleteAndWin();
    // Records every real view's status, reloads, saves the real statuses and plays the generic move.
    void DoRealCardUIStatusChangedAnimation(float duration, const std::string& tag = "");
    // Plays TableAnimationDealCards ("DealCards", that duration, m_realCardUIStatus), cancelling the running one.
    void PlayDealCardsAnimation(float duration);
    // Makes the animation the running one (cancelling the current one when asked) and starts it.
    void ShowAnimation(TableAnimationPtr animation, bool cancelCurrent);
    // Cancels the running animation when it carries the tag; true when it did.
    bool CancelSpecifiedAnimation(const std::string& tag);
    void CancelCurrentAnimation();
    void OnAnimationCompleteProcess(const std::string& tag);
    void HideAutoHint();
    void PlaceAutoHint();
    void OnCardDidClicked(CardUI* card);
    void OnCardWillDraged(CardUI* card);
    void OnCardDidDraged(CardUI* card);
    void OnPileDidClicked(PileUI* pile);
    // Shell actions; each does nothing while the wand runs.
    void Undo();
    void AutoComplete();
    // True when it started the wand's "Magic" animation: never without a card to fly, while the
    // wand already runs or while another action blocks the table.
    bool Magic();
    void Hint();
    void AutoHint();
    // Developer win: every card collected, then the generic move.
    void TestWinDirectly();
    void RevertCardToOriginalPile(CardUI* card);
    // Used by the animations.
    void SwitchLight(bool on, float duration, std::function<void()> finished);
    void ClearFakeCards();
    // From the wand's effect until its collection starts: taps, drags, stock taps and the shell's actions
    // do nothing, so nothing can strand the wand's cards in the model's animation pile. Cancelling or
    // stopping the effect, or binding another round, ends the block too (a host may never call back).
    bool isMagicRunning() const { return m_isMagicRunning; }

    // ===================================================================== shared state
    // Index = card id; filled right before an animation is built.
    std::vector<CardUI::CardUIStatus> m_realCardUIStatus;

private:
    // BINDING
    void OnOrientationChanged(bool isPortrait);
    void OnCanvasOrientationChanged(bool isPortrait);
    // The canvas scale and the landscape margins for the screen as it is now.
    void ApplyScale(bool isPortrait);
    void ApplyCells(const std::vector<HandModeCell>& cells);
    void CreateCardViews();
    std::vector<PileUI*> AllPileViews() const;
    engine::Routine OpenGame(bool animated);

    Round* m_gameRound = nullptr;
    engine::Ref<engine::CanvasScaler> m_canvasScaler;
    std::array<engine::Ref<CardUI>, 104> m_realCardUIs;
    engine::Ref<AdaptMgr> m_adaptMgr;

public:
    // INPUT state (owned by the input half).
    std::list<engine::Ref<CardUI>> m_usedFakeCardUIs;
    std::list<engine::Ref<CardUI>> m_unusedFakeCardUIs;
    TableAnimationPtr m_tableAnimation;

private:
    // INPUT helpers.
    void OnAnimationCompleteProcess(const std::string& tag, TableAnimation* finished);
    void MoveAndCollect();
    void HandAndCollect(PileUI* pile);
    void MagicCollect();
    bool DoHintAnimation(int index);
    void ShowFakeCard(Pile* pile, int length, bool isNew);
    std::vector<engine::Ref<CardUI>> GetCardUIs(const UserStep& step, SpiderOperation::OperationType type) const;
    engine::Rect RectTransToScreenPos(engine::RectTransform* rt) const;
    // Every real view's status into m_realCardUIStatus (index = card id), and every saved real status.
    void RecordRealCardUIStatus();
    void SaveRealCardUIStatus();
    bool ActionBlocked() const;
    // Cancels an animation taken out of the slot; a cancelled wand effect lands its cards at once.
    void CancelAnimation(const TableAnimationPtr& running, bool landWand);

    bool m_isMagicRunning = false;
};

}  // namespace CardGame::Spider
