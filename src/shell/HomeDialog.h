#pragma once
// The in-game menu: a new deal, a restart of the deal in play and close, with the floating lucky-spin
// and watch-video buttons and a row of entry buttons (daily challenge, goals, sign-in) that their
// features place through AddEntryButtonBuilder.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class ButtonSpin;
class ButtonWatchVideo;

class HomeDialog : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kCloseTurnSeconds = 0.1333f;
    static constexpr float kPopDelay = 0.15f;
    static constexpr float kPopSeconds = 0.3f;
    // The child of the portrait panel holding the entry buttons, laid out in a row.
    static constexpr const char* kEntryButtonsName = "EntryButtons";
    // Where the floating spin and watch-video buttons show.
    static constexpr const char* kFloatingSlotName = "VideoSpinBtnContainer";
    static constexpr engine::Vector2 kFloatingSlotPortrait{0, 1090};
    static constexpr engine::Vector2 kFloatingSlotLandscape{-280, 150};

    static constexpr const char* kEntryButtonsLandscapeName = "EntryButtonsLanscape";
    // The second row: the star chest, themes, more games, sharing, the sale and the developer panel.
    static constexpr const char* kMoreEntryButtonsName = "MoreEntryButtons";
    static constexpr const char* kMoreEntryButtonsLandscapeName = "MoreEntryButtonsLanscape";
    static constexpr int kEntryRows = 2;
    // The stretch holding the menu's own top bar.
    static constexpr const char* kTopBarSlotName = "TopBarSlot";

    using EntryButtonBuilder = std::function<void(engine::RectTransform* entryButtons)>;
    // A feature's entry button, made into every menu from now on (into that row of each panel),
    // after those added to the row before it.
    static void AddEntryButtonBuilder(EntryButtonBuilder builder, int row = 0);
    // Forgets the builders, so a registration run again does not add them twice.
    static void ClearEntryButtonBuilders() { EntryBuilders().clear(); }

    static void Show(std::function<void()> newDealCallback, std::function<void()> restartCallback);
    static void Close();

    std::vector<engine::Ref<engine::GameObject>> m_goAnimations;
    engine::Ref<engine::RectTransform> m_rtStatusBar;
    engine::Ref<engine::RectTransform> m_rtMainButton, m_rtMainButtonLanscape, m_rtCloseBtnSkinLanscape;
    engine::Ref<engine::Button> m_buttonNewGame, m_buttonRestart, m_buttonClose, m_buttonMask;
    // The landscape panel's own buttons, answering as the portrait ones do.
    engine::Ref<engine::Button> m_buttonNewGameLanscape, m_buttonRestartLanscape, m_buttonCloseLanscape;
    engine::Ref<ButtonSpin> m_buttonSpin;
    engine::Ref<ButtonWatchVideo> m_buttonVideo;
    engine::Ref<engine::RectTransform> m_goVideoSpinBtnContainer, m_goVideoSpinBtnContainerBackup, m_goVideoSpinBtnContainer2;
    engine::Ref<engine::RectTransform> m_rtEntryButtons, m_rtEntryButtonsLanscape;
    engine::Ref<engine::RectTransform> m_rtMoreEntryButtons, m_rtMoreEntryButtonsLanscape;
    engine::Ref<engine::RectTransform> m_rtTopBarSlot;
    std::function<void()> m_newDealCallback, m_restartCallback;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnNewDealClick();
    void OnRestartClick();
    void CheckVideoSpin();

    static engine::GameObject* BuildTemplate();

private:
    static std::vector<std::pair<int, EntryButtonBuilder>>& EntryBuilders();
    static engine::RectTransform* EntryRow(const char* name, engine::Transform* parent, engine::Vector2 size,
                                           engine::Vector2 pos, int row);
    engine::Routine PopIn();
};
