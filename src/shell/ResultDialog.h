#pragma once
// The last dialog of the win chain: the deal's score, time and moves with their record marks, the
// win coins with a video multiplier (x5 or x7), the next difficulty's progress and the
// cross-promoted games. Done flies the coins not yet shown and Home drops them from view; both end
// the chain, unless the reward chest is due, which then ends it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/EventSystem.h"

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class BrainProgress;
class ButtonRemoveAds;

class ResultDialog : public engine::Component {
public:
    enum class VideoButtonType { None = 0, GuideVideo = 1, Normal = 2, High = 3 };
    static constexpr int kNormalVideoId = 41;  // x5
    static constexpr int kHighVideoId = 42;    // x7
    static constexpr int kInterstitialId = 6;
    static constexpr float kCellScale = 0.55f;

    static void Show(std::function<void(bool)> closeCallback);

    VideoButtonType m_videoButtonType = VideoButtonType::None;
    engine::Ref<engine::GameObject> m_goEffect;
    // The full-screen dim, and everything drawn over it.
    engine::Ref<engine::Image> m_imageDim;
    engine::Ref<engine::RectTransform> m_rtContent;
    engine::Ref<engine::Text> m_textScore;
    engine::Ref<engine::GameObject> m_goScoreNew;
    engine::Ref<engine::Text> m_textTime;
    engine::Ref<engine::GameObject> m_goTimeNew;
    engine::Ref<engine::Text> m_textMoves;
    engine::Ref<engine::GameObject> m_goMovesNew;
    engine::Ref<engine::Text> m_textReward;  // its first child is where the coins fly from
    engine::Ref<engine::GameObject> m_goDefeatGroup;
    engine::Ref<engine::Text> m_textDefeat;
    engine::Ref<engine::GameObject> m_goBrainGroup;
    engine::Ref<BrainProgress> m_brainProgress;
    engine::Ref<engine::Button> m_shareButton;
    engine::Ref<engine::Button> m_homeButton;
    engine::Ref<engine::Button> m_recordButton;
    engine::Ref<engine::Button> m_buttonDone;
    engine::Ref<engine::Text> m_textDone;
    engine::Ref<engine::GameObject> m_goSingleDoneMask;
    engine::Ref<engine::GameObject> m_goMoreGameGroup;
    engine::Ref<engine::GameObject> m_goMoreGameGroupL;
    engine::Ref<engine::ScrollRect> m_scrollMoreGames;
    engine::Ref<engine::ScrollRect> m_scrollMoreGamesL;
    engine::Ref<engine::Button> m_buttonFree;  // its first child pulses (ScaleAction)
    engine::Ref<engine::GameObject> m_goFreeIcon;
    engine::Ref<engine::GameObject> m_goADIcon;
    engine::Ref<engine::Text> m_textFreeMultiple;
    engine::Ref<ButtonRemoveAds> m_buttonRemoveAds;
    std::vector<engine::Ref<engine::GameObject>> m_animatedSubUI;
    engine::Ref<engine::HorizontalLayoutGroup> m_layoutScore;
    bool m_multipleVideoIsWatched = false;
    std::function<void(bool)> m_closeCallback;

    // The cross-promotion cells, wherever they are placed now.
    const std::vector<engine::Ref<engine::GameObject>>& moreGameCells() const { return m_moreGameCells; }

    ResultDialog();
    void Start() override;
    void OnDestroy() override;

    void OnClickFree();
    void OnClickDone();
    void OnClickHome();
    void OnClickShare();
    void OnClickRecord();
    void OnMultipleReward();

    static engine::GameObject* BuildTemplate();

private:
    void OnDialogDidShow(int key, const Tessel::Args& args);
    void OnDialogDidHide(int key, const Tessel::Args& args);
    void OnOrientationChanged(bool isPortrait);
    void ShowRecord();
    void ShowMoreGames();
    void PlaceCells(bool isPortrait);
    void ChooseVideoButton();
    void PlayAppear();
    void SetButtonsReady();
    // The chest is due when leaving: video 42 is ready, no multiplier was granted, enough results
    // have passed since the last chest and the player has not bought no-ads.
    bool RewardChestIsDue();
    void Delay(float seconds, std::function<void()> action, bool realTime = false);

    std::vector<engine::Ref<engine::GameObject>> m_moreGameCells;
    bool m_registered = false;
    bool m_orientationListening = false;
    bool m_leaving = false;
};
