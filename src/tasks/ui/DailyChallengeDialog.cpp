/*
 * Shows the challenge calendar with its medal bar and selected day, and starts that day's game.
 * The grid owns the month's record; this dialog reads it through monthlyRecord and redraws when
 * the RefreshUIDailyChallenge event arrives. Play waits briefly, passes the selected challenge and
 * its month to TaskDailyChallenge, then closes the dialogs and changes to the game page. The
 * callback given to Show is used up by whichever comes first, closing or playing.
 */
#include "tasks/ui/DailyChallengeDialog.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "tasks/ui/ChallengeArt.h"
#include "tasks/ui/ChallengeCell.h"
#include "tasks/ui/ChallengeMedalBar.h"
#include "tasks/ui/DailyChallengeGrid.h"
#include "tasks/ui/EntryButtonHooks.h"

namespace {
// The same switch decides whether the test button is visible and whether PlayRoutine honours the
// skip.
constexpr const char* kTestSwitch = "challenge";
}

void DailyChallengeDialog::Show(int lastChallengeType, std::function<void()> callBack) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::DailyChallenge);
    if (auto* dialog = go ? go->GetComponent<DailyChallengeDialog>() : nullptr) {
        // Both fields are set only after OpenUIDialog returns, so code that runs during opening
        // still sees their defaults. If no dialog comes back, callBack is dropped without being
        // called.
        dialog->m_lastChallengeType = lastChallengeType;
        dialog->m_callBack = std::move(callBack);
    }
}

// Null when there is no grid or the grid has no month yet; callers have to check.
std::shared_ptr<TaskDailyChallenge::MonthlyRecord> DailyChallengeDialog::monthlyRecord() const {
    DailyChallengeGrid* grid = m_dailyChallengeGrid.get();
    return grid ? grid->monthlyRecord : nullptr;
}

void DailyChallengeDialog::Awake() {
    // Listening before the grid loads its first month, whichever starts first.
    Tessel::EventSystem::S().Register(UICommonMessage::RefreshUIDailyChallenge, this, &DailyChallengeDialog::RefreshUI);
    m_registered = true;
}

void DailyChallengeDialog::Start() {
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &DailyChallengeDialog::OnClickClose);
    if (engine::Button* b = m_buttonMedalRoom.get()) b->onClick.Add(this, &DailyChallengeDialog::OnClickMedalRoom);
    // Play and Replay share one action, as both start the selected day; RefreshUI decides which of
    // the two is visible.
    const auto play = [this] {
        SFXMgr::S().Basic(BasicSound::Tap);
        OnClickPlay();
    };
    if (engine::Button* b = m_buttonPlays.get()) b->onClick.Add(play);
    if (engine::Button* b = m_buttonReplays.get()) b->onClick.Add(play);
    if (engine::Button* b = m_buttonTest.get()) {
        b->gameObject()->SetActive(PnJni::IsTestOn(kTestSwitch));
        // Each tap flips the flag. PlayRoutine reads it when a game is started, so the order is
        // test button first, then Play.
        b->onClick.Add([this] { m_isSkipGame = !m_isSkipGame; });
    }
}

void DailyChallengeDialog::OnDestroy() {
    // Undoes only what Awake registered; a listener left behind would be called on a destroyed
    // dialog.
    if (!m_registered) return;
    Tessel::EventSystem::S().UnRegister(UICommonMessage::RefreshUIDailyChallenge, this, &DailyChallengeDialog::RefreshUI);
    m_registered = false;
}

void DailyChallengeDialog::RefreshNewTag() {
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    if (engine::GameObject* tag = m_goNewTag.get()) tag->SetActive(task && task->isNewTrophy());
}

// The tag is refreshed before the early return because it depends on the task alone. The rest
// needs a loaded month.
void DailyChallengeDialog::RefreshUI(int, const Tessel::Args&) {
    RefreshNewTag();
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    auto record = monthlyRecord();
    if (!task || !record) return;
    // The medal count is passed both as the place to show and as the count for the trophies, so
    // nothing is animated here. With 12 medals in a 30-day month the slider stands at 12 and the
    // text reads 12/30.
    if (const auto& medal = record->monthlyMedal)
        ChallengeMedalBar::Draw(m_sliderJd.get(), m_textHzNum.get(), m_textMaxmedal.get(), m_rtLine, medal->medals,
                                medal->medals, medal->days);

    const auto selected = record->selectedDailyRecord();
    // No selected day counts as not won, which leaves Play visible and Replay hidden.
    const bool won = selected && selected->isDone();
    if (engine::Button* b = m_buttonPlays.get()) b->gameObject()->SetActive(!won);
    if (engine::Button* b = m_buttonReplays.get()) b->gameObject()->SetActive(won);
    // Picture 0 is for an open day and picture 1 for a won one: when won is false, i = 0 gives
    // false == false and is shown, while i = 1 is hidden.
    for (size_t i = 0; i < m_goRili.size(); ++i)
        if (engine::GameObject* g = m_goRili[i].get()) g->SetActive((i == 1) == won);
    if (engine::GameObject* g = m_goTodayTrophy.get()) g->SetActive(won && selected->challenges->isNowDone);

    // With no day selected the date texts keep what they last showed.
    if (selected) {
        const DateTime today = DateTime::Today();
        // Compared by year, month and day, so a time of day in either value plays no part.
        const bool isToday = selected->day.Year() == today.Year() && selected->day.Month() == today.Month() &&
                             selected->day.Day() == today.Day();
        if (!m_textDate.empty())
            if (engine::Text* t = m_textDate[0].get()) {
                t->gameObject()->SetActive(isToday);
                t->set_text(Loc::Get("Today"));
            }
        // Month names are looked up by a two-digit key: month 3 asks for DateMonthFull03. The day
        // number follows after a dot.
        if (m_textDate.size() > 1)
            if (engine::Text* t = m_textDate[1].get())
                t->set_text(Loc::Get(Tessel::Format("DateMonthFull{0:D2}", selected->day.Month())) + "." +
                            std::to_string(selected->day.Day()));
    }
    if (engine::Text* t = m_textAllMedal.get()) t->set_text(": " + std::to_string(task->allTimeMedal()));
}

void DailyChallengeDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    // Moved out and cleared before the call, so the callback runs once even if it leads back here.
    if (auto callBack = std::move(m_callBack)) {
        m_callBack = nullptr;
        callBack();
    }
    // A visit to the medal room may have cleared the new-trophy flag, so the tag on the entry
    // button is brought up to date too.
    EntryButtonHooks::RefreshChallengeNewTag();
    UIMgr::S().CloseUIDialog(UIDialogName::DailyChallenge);
}

void DailyChallengeDialog::OnClickMedalRoom() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // Opening the room counts as having seen the trophy. The flag must be cleared before
    // RefreshNewTag reads it.
    if (TaskDailyChallenge* task = TaskDailyChallenge::S()) task->set_isNewTrophy(false);
    RefreshNewTag();
    UIMgr::S().OpenUIDialog(UIDialogName::MedalRoomDailog);
}

void DailyChallengeDialog::OnClickPlay() {
    // One play per tap burst: the routine closes the dialog or reloads it.
    if (m_playing) return;
    // Stays set until PlayRoutine has waited, so further taps in that time start no second
    // routine.
    m_playing = true;
    StartCoroutine(PlayRoutine());
}

engine::Routine DailyChallengeDialog::PlayRoutine() {
    co_await engine::WaitForSeconds{0.1f};
    // Released here because some paths below leave the dialog open, and Play has to work again.
    m_playing = false;
    // Runs before the day is checked, so the callback is used up even when no game can start.
    if (auto callBack = std::move(m_callBack)) {
        m_callBack = nullptr;
        callBack();
    }
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    // Read after the wait, so a day or month chosen in the meantime is the one that is played.
    auto record = monthlyRecord();
    const auto selected = record ? record->selectedDailyRecord() : nullptr;
    if (!task || !selected) co_return;
    // The challenge and its month are set together, ahead of both the skipped win and the real
    // game.
    task->set_playingChallenge(selected->challenges);
    task->set_currentMonthlyRecord(record);
    if (PnJni::IsTestOn(kTestSwitch) && m_isSkipGame) {
        // Counts the day as won without playing it. The grid is then reloaded for the same month
        // to show the result, the playing challenge is cleared last, and the dialog stays open.
        task->OnGameWin();
        task->ResetSelectedDay();
        if (DailyChallengeGrid* grid = m_dailyChallengeGrid.get()) grid->ReloadData(record->month());
        task->set_playingChallenge(nullptr);
        co_return;
    }
    UIMgr::S().CloseUIDialog(UIDialogName::DailyChallenge);
    UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
    // The hook may be unset; then a message is logged once and the page still changes.
    if (startChallengeGame) {
        startChallengeGame();
    } else {
        static std::atomic_flag told;
        Tessel::LogUnsetHookOnce(told, "DailyChallengeDialog: startChallengeGame is not installed");
    }
    UIMgr::S().ReplaceUIPage(UIPageName::GamePage, true, nullptr);
}

engine::GameObject* DailyChallengeDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("DailyChallengeDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {1000, 1500});
    auto* dialog = go->AddComponent<DailyChallengeDialog>();
    // Clear of the medals button on the left and the close button on the right.
    TemplateLabel(TemplateRect("Title", panel, {600, 100}, {0, 660}), Loc::Get("Daily Challenge"), 60, kInk, true);
    dialog->m_buttonClose = TemplateCloseButton(panel, {440, 690});

    // The month and its grid.
    engine::RectTransform* gridRoot = TemplateRect("Grid", panel, {940, 900}, {0, 120});
    auto* grid = gridRoot->gameObject()->AddComponent<DailyChallengeGrid>();
    // The grid gets the function that builds a cell, not a finished cell.
    grid->m_goCell = &ChallengeCell::BuildTemplate;
    grid->m_monthly = TemplateLabel(TemplateRect("Month", gridRoot, {500, 80}, {0, 400}), "", 48, kInk, true);
    grid->m_buttonL = TemplateCaptionButton("ButtonL", gridRoot, {90, 80}, {-330, 400}, kGrey, "<", 52);
    grid->m_buttonR = TemplateCaptionButton("ButtonR", gridRoot, {90, 80}, {330, 400}, kGrey, ">", 52);
    // The language's own initials, Sunday first.
    const std::string initials = Loc::Get("WeekdayInitials");
    // The pieces are views into initials, so that string must stay alive until the labels are
    // made. If the text has fewer than seven pieces, the remaining labels are blank.
    const std::vector<std::string_view> weekdays = Utils::Split(initials, ',');
    for (int i = 0; i < 7; ++i)
        TemplateLabel(TemplateRect(std::string("Weekday") + std::to_string(i), gridRoot, {120, 60}, {(i - 3) * 130.f, 320}),
                      std::string(i < static_cast<int>(weekdays.size()) ? weekdays[i] : std::string_view()), 36, kGrey, true);
    // Seven columns of 100 with six gaps of 30 make exactly 880. Column centres lie 130 apart, the
    // same step as the weekday labels, whose middle one, i = 3, is at 0. Six rows need 6 * 100 + 5
    // * 30 = 750 of the 780 height.
    engine::RectTransform* cells = TemplateRect("Cells", gridRoot, {880, 780}, {0, -90});
    auto* layout = cells->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {100, 100};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 7;
    layout->spacing = {30, 30};
    grid->m_goGrid = layout;
    dialog->m_dailyChallengeGrid = grid;

    // The medal bar and the all-time count.
    ChallengeMedalBar::Build(panel, {0, -400}, dialog->m_sliderJd, dialog->m_textHzNum, dialog->m_textMaxmedal,
                             dialog->m_rtLine);
    // The medals won in all time: the medal on its ribbon, then the count.
    engine::RectTransform* all = TemplateRect("AllMedal", panel, {300, 80}, {330, -480});
    auto* allIcon = TemplateRect("Icon", all, {76, 76}, {-80, 0})->gameObject()->AddComponent<engine::Image>();
    SetChallengeSprite(allIcon, "medal_all");
    allIcon->set_preserveAspect(true);
    allIcon->raycastTarget = false;
    dialog->m_textAllMedal = TemplateLabel(TemplateRect("Text", all, {200, 60}, {44, 0}), ": 0", 36, kInk, true);

    // The selected day.
    for (int i = 0; i < 2; ++i) {
        // Both pictures share one place because RefreshUI shows one at a time. The order matters,
        // as it picks them by index.
        engine::RectTransform* rili = TemplateRect(i == 0 ? "Rili" : "RiliWon", panel, {110, 110}, {-380, -560});
        rili->gameObject()->AddComponent<engine::Image>()->set_color(i == 0 ? engine::Color{0.35f, 0.55f, 0.85f, 1}
                                                                          : engine::Color{0.93f, 0.71f, 0.18f, 1});
        SetChallengeSprite(rili->GetComponent<engine::Image>(), i == 0 ? "rili_open" : "rili_won");
        dialog->m_goRili.emplace_back(rili->gameObject());
    }
    engine::RectTransform* trophy = TemplateRect("TodayTrophy", panel, {60, 60}, {-330, -510});
    trophy->gameObject()->AddComponent<engine::Image>()->set_color({0.82f, 0.24f, 0.24f, 1});
    SetChallengeSprite(trophy->GetComponent<engine::Image>(), "mark_today");
    dialog->m_goTodayTrophy = trophy->gameObject();
    // Must be added before the date: RefreshUI takes entry 0 as the Today label and entry 1 as the
    // date.
    dialog->m_textDate.emplace_back(TemplateLabel(TemplateRect("Today", panel, {240, 50}, {-175, -530}), Loc::Get("Today"), 34, kGreen, true));
    dialog->m_textDate.emplace_back(TemplateLabel(TemplateRect("Date", panel, {240, 60}, {-175, -590}), "", 40, kInk, true));

    // Play and Replay lie on the same spot, and RefreshUI keeps one of them active.
    dialog->m_buttonPlays = TemplateCaptionButton("ButtonPlay", panel, {380, 120}, {230, -600}, kGreen, Loc::Get("Play"), 50);
    dialog->m_buttonReplays = TemplateCaptionButton("ButtonReplay", panel, {380, 120}, {230, -600}, {0.25f, 0.45f, 0.75f, 1},
                                                    Loc::Get("Replay"), 50);
    dialog->m_buttonMedalRoom = TemplateCaptionButton("ButtonMedalRoom", panel, {160, 100}, {-400, 670}, {0.93f, 0.71f, 0.18f, 1},
                                                      Loc::Get("Medals"), 30);
    // A child of the medal room button, so it moves and hides with it.
    engine::RectTransform* tag = TemplateRect("NewTag", dialog->m_buttonMedalRoom->transform(), {36, 36}, {70, 40});
    tag->gameObject()->AddComponent<engine::Image>()->set_color({0.9f, 0.2f, 0.2f, 1});
    dialog->m_goNewTag = tag->gameObject();
    // Start shows or hides this button by the test switch.
    dialog->m_buttonTest = TemplateCaptionButton("ButtonTest", panel, {160, 80}, {-380, -690}, kGrey, "Skip", 30);
    return go;
}
