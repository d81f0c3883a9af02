#pragma once
// The Klondike table on screen: 52 real card views laid out on the pile views of a bound round, the
// portrait and landscape layouts, the left- and right-hand arrangement, and one table animation at a
// time whose tag decides what follows it.
//
// SolitaireTableCanvas.cpp holds creation, layout, binding, the all-cards move, the runner and themes;
// SolitaireTableCanvasInput.cpp holds the input: taps, drags and drops, the tools, the hints with their fake
// cards and the mask, and the sounds of moves.
#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/Actions.h"
#include "cardgame/CardUI.h"
#include "cardgame/Setting.h"
#include "cardgame/CardTheme.h"
#include "cardgame/solitaire/Round.h"
#include "cardgame/solitaire/SolitairePiles.h"
#include "cardgame/solitaire/SolitaireRegion.h"
#include "cardgame/solitaire/TableAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "foundation/core/Args.h"
#include "foundation/services/GameSound.h"
#include "foundation/ui/UITemplate.h"

namespace CardGame {
class Step;
}

namespace CardGame::Solitaire {

class SolitaireTableCanvas : public engine::Component {
public:
    // One re-parenting of a hand arrangement: every element goes under the container, in order.
    struct HandModeCell {
        engine::Ref<engine::Transform> container;
        std::vector<engine::Ref<engine::Transform>> elements;
    };

    // The table template: the canvas on an inactive root that fills its parent, with both layouts,
    // every pile view, the hand cells, the two card templates and the win animator set.
    static engine::GameObject* BuildTemplate();
    // The table's own screen canvas (reference 1080 x 1920) with the template under it, active.
    static engine::GameObject* BuildSceneCanvas();

    // Host delegates.
    ActionVoid<> moveCallback;
    ActionVoid<> invalidOperationCallback;
    // True when the host plays the effect and will call the callback when it ends.
    ActionTemplate<bool, std::string, std::function<void()>, Tessel::Args> playExternalAnimationDelegate;
    std::function<void(std::string)> stopExternalAnimationDelegate;
    std::function<void(TableAnimation*)> animationFinishedCallback;
    // Every game sound the table plays, as it plays it.
    ActionVoid<GameSound> soundCallback;

    // Scene-set references.
    engine::Ref<engine::Image> m_imageBackground;
    engine::Ref<engine::Transform> m_tfEffectContainer;
    engine::Ref<engine::Image> m_imageNLFakeMaskLight;
    engine::Ref<engine::Transform> m_transContainer;
    // Views under it are neither drawn nor touched; the card views wait there until the first reload.
    engine::Ref<engine::Transform> m_tfParking;
    engine::Ref<engine::GameObject> m_goPortraitLayout;
    engine::Ref<engine::Transform> m_goPortraitTableau, m_goPortraitFoundation, m_goPortraitWaste, m_goPortraitHand;
    engine::Ref<engine::GameObject> m_goLandscapeLayout;
    engine::Ref<engine::Transform> m_goLandscapeTableau, m_goLandscapeFoundation, m_goLandscapeWaste,
        m_goLandscapeHand;
    std::array<engine::Ref<SolitaireTableauPile>, 7> m_goTableauPiles;
    std::array<engine::Ref<SolitaireFoundationPile>, 4> m_goFoundationPiles;
    engine::Ref<SolitaireWastePile> m_goWastePile;
    engine::Ref<SolitaireHandPile> m_goHandPile;
    engine::Ref<SolitaireHintPile> m_goHintPile;
    engine::Ref<SolitaireAnimationPile> m_goAnimationPile;
    std::vector<HandModeCell> m_leftHandLayoutGroups;
    std::vector<HandModeCell> m_rightHandLayoutGroups;
    UITemplate m_goCardUILitPrefab;
    UITemplate m_goCardUIDefaultPrefab;

    Round* gameRound() const { return m_gameRound; }
    // Binds the views to the round's cards (named by Card::description2) and piles. Null unbinds and lets
    // the views forget the cards, so a round freed after it leaves no view pointing into it.
    void set_gameRound(Round* round);
    engine::Transform* transContainer() const { return m_transContainer.get(); }
    bool isPortrait() const { return m_isPortrait; }

    // The fold (0.35 s) and, with a round, the deal. The argument changes nothing.
    void ShowGame(bool animated);
    void HideGame();
    void ReloadTheme(Theme::Type type);
    void ReloadSetting(Setting::Type type);
    void CancelCurrentAnimation();
    bool CancelSpecifiedAnimation(const std::string& tag);
    // Input from the card views and the pile views, set when the canvas is created and on its first frame.
    void OnCardDidClicked(CardUI* view);
    void OnCardWillDraged(CardUI* view);
    void OnCardDidDraged(CardUI* view);
    void OnPileDidClicked(PileUI* view);

    // The player's tools; each does nothing without a round, when the round refuses or while the magic's
    // effect plays.
    void Undo();
    void AutoComplete();
    // The host plays the effect at the magic card's world position; the follow-up moves the cards.
    void Magic();
    void Shuffle();
    void Hint();
    // Developer win: every card on its foundation, then the all-cards move.
    void TestWinDirectly();
    CardUI* GetCardUI(int cardIndex) const;
    // The tableau or foundation view of that index, the stock, waste, animation or hint view; null for Shuffle.
    PileUI* GetPileUI(SolitaireRegion::Type type, int index) const;
    // The screen rectangle of the rectangle's world corners 0 and 2.
    engine::Rect RectTransToScreenPos(engine::RectTransform* rt) const;

    // Dims (off) or clears (on) the table; with a duration the mask fades and `finished` runs at the end.
    void SwitchLight(bool on, float duration, std::function<void()> finished);
    // Fake views over the top `length` cards of the pile; new ones replace those in use.
    void ShowFakeCard(Pile* pile, int length, bool isNew);
    void ClearFakeCards();
    // The collection effect of the step's first transfer onto a foundation.
    void PlayCollectionEffect(const Step& step);
    // The collection combo's sound, then the combo rises.
    void PlayComboSound();
    int collectionSoundCombo() const { return m_collectionSoundCombo; }
    // An auto-complete step's sound: the combo for steps onto a foundation, else the move sound; the
    // steps that do not collect start the combo again.
    void PlayStepSound(const Step& step);
    // Shows hint `index` of the round's hint list; past its end nothing happens.
    void DoHintAnimation(int index);
    // The shake of a tap without a move: the step's card and the cards on it.
    void DoRealCardOperationErrorAnimation(const UserStep& step, float duration);
    // Applies a drop's chosen step; the views fly back when the round refuses it.
    void DoDragEndAnimation(CardUI* view, std::shared_ptr<UserStep> step);
    // The magic's host effect at the magic card's world position.
    void DoMagicExternalAnimation();
    // The all-cards move, which carries a card back to its pile.
    void RevertCardToOriginalPile(CardUI* view);
    // From the start of the magic's effect until it finishes or is cancelled the table takes no input:
    // the round has moved the card already, but no view follows until the effect's end.
    bool isMagicRunning() const { return m_isMagicRunning; }

    // The machinery.
    void ShowAnimation(TableAnimationPtr animation, bool cancelCurrent);
    void DoRealCardUIStatusChangedAnimation(float duration, const std::string& tag = "", bool forceFold = false);
    void ForceFold();
    void UnfoldCards();
    void Reload(bool keepOldPosition);
    void EndGame();
    void CheckAutoCompleteAndWin();
    const TableAnimationPtr& currentAnimation() const { return m_tableAnimation; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Layout size for a screen of w x h pixels and the portrait reference; a size of 0 gives the reference.
    static engine::Vector2 LayoutSize(float w, float h, engine::Vector2 portraitReference, bool* matchHeight = nullptr);

private:
    void CheckOrientation(bool force);
    void OnAnimationFinished(const std::string& tag, TableAnimation* finished);
    void ApplyCells(const std::vector<HandModeCell>& cells);
    void RecordRealCardUIStatus();
    void SaveRealCardUIStatus();
    std::vector<PileUI*> AllPileViews() const;
    std::vector<PileUI*> PlayPileViews() const;
    void PlayGameSound(GameSound sound);
    // The sound of a tap or a drop and the combo's reset.
    void PlayMoveSound(const UserStep& step, bool haptic);
    void EndMagicBlock();

    Round* m_gameRound = nullptr;
    engine::Ref<engine::CanvasScaler> m_canvasScaler;
    engine::Vector2 m_defaultCanvasReferenceResolution{1080, 1920};
    bool m_isPortrait = true;
    bool m_started = false;
    bool m_destroyed = false;
    std::array<engine::Ref<CardUI>, Table::kCardCount> m_realCardUIs;
    std::vector<CardUI::CardUIStatus> m_realCardUIStatus;
    std::list<engine::Ref<CardUI>> m_usedFakeCardUIs;
    std::list<engine::Ref<CardUI>> m_unusedFakeCardUIs;
    bool m_fakeListsCreated = false;
    TableAnimationPtr m_tableAnimation;
    bool m_isLoaded = false;               // declared, not used
    bool m_animationIsWaitForPlay = false;  // declared, not used
    int m_collectionSoundCombo = 0;
    bool m_isMagicRunning = false;
    // The views a drag lifted, the dragged one first.
    std::vector<engine::Ref<CardUI>> m_draggedCardUIs;
};

}  // namespace CardGame::Solitaire
