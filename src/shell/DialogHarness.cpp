/*
 * Builds a scene that opens dialogs by hand, from one table of labels paired with open functions.
 * Register makes the scene known under its own name and, where none exists, under the name the
 * language switch reloads. BuildScene then sets up the services and the canvas that dialogs need,
 * lays out a button per table entry and puts the harness component on the canvas. From there a
 * dialog opens in one of two ways: a tap on its button, or a label left in openOnStart, which
 * Update consumes once. Both ways run the same function from the table.
 */
#include "shell/DialogHarness.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/adapt/OrientatableCanvas.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/LocalizationMgr.h"
#include "foundation/ui/NewUpdateDialog.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/TextDialog.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/iap/CoinShopDialog.h"
#include "rewards/iap/IAPBundleDialog.h"
#include "rewards/starchest/StarChestDialog.h"
#include "rewards/starchest/StarChestDirectionDialog.h"
#include "rewards/starchest/StarChestWarningDialog.h"
#include "rewards/starchest/TaskStarChest.h"
#include "rewards/theme/BagCardFaceDialog.h"
#include "rewards/theme/BagDialog.h"
#include "rewards/theme/Theme.h"
#include "rewards/trophy/TrophyDialog.h"
#include "platform/crosspromotion/MoreGamePage.h"
#include "shell/ButtonDailyGoal.h"
#include "shell/ChangeNameDialog.h"
#include "shell/LanguagesDialog.h"
#include "shell/RateDialog.h"
#include "shell/ShellDialogs.h"
#include "shell/StatisticsDialog.h"
#include "shell/Wiring.h"
#include "tasks/TaskDailyChallenge.h"
#include "rewards/RewardsTemplates.h"
#include "rewards/adbuttons/ButtonFlipCard.h"
#include "rewards/flipcard/UIFlipCardDialog.h"
#include "tasks/ui/ChallengeDialogs.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/ui/DailyGoalsUI.h"

// The table is built on the first call and shared from then on. An entry holds a plain function
// pointer, so its lambda must capture nothing; state it needs has to come from singletons. A label
// serves as the button's caption, as part of its object name and as the key for OpenByLabel, so
// two labels must differ in more than case or the second cannot be opened by name.
const std::vector<DialogHarness::Entry>& DialogHarness::Entries() {
    static const std::vector<Entry> entries = {
        {"Statistics", [] { StatisticsDialog::Show(); }},
        {"Rules", [] { UIMgr::S().OpenUIDialog(UIDialogName::GameRuleDialog); }},
        {"Scoring", [] { UIMgr::S().OpenUIDialog(UIDialogName::ScoreRuleDialog); }},
        {"Rate", [] { RateDialog::Show(nullptr); }},
        {"Languages", [] { LanguagesDialog::Show(nullptr, nullptr); }},
        {"Name", [] { ChangeNameDialog::Show(); }},
        {"Challenge", [] {
             // No task framework runs here: the calendar's months are built on first use.
             if (TaskDailyChallenge* task = TaskDailyChallenge::S(); task && task->monthlyRecords().empty())
                 task->RefreshRecord();
             DailyChallengeDialog::Show(-1, nullptr);
         }},
        {"Coin shop", [] { CoinShopDialog::Show(); }},
        {"Free coins", [] { UIMgr::S().OpenUIDialog(UIDialogName::CoinShopDialogNoIAP); }},
        {"Bundle", [] { IAPBundleDialog::Show(); }},
        {"Star chest", [] {
             // Shows the last chest opened, or three sample piles; nothing is paid here.
             if (TaskStarChest* task = TaskStarChest::S(); task && task->m_rewardInfos.empty())
                 for (int coins : {4, 5, 6}) task->m_rewardInfos.push_back({TaskStarChest::RewardType::Coin, coins, nullptr});
             StarChestDialog::Show(engine::Vector3::zero(), nullptr);
         }},
        {"Collect stars", [] { StarChestWarningDialog::Show(); }},
        {"Star chest help", [] { StarChestDirectionDialog::Show(); }},
        {"Lucky spin", [] { UIMgr::S().OpenUIDialog(UIDialogName::FullScreenLuckySpinDialog); }},
        {"In-game spin", [] { UIMgr::S().OpenUIDialog(UIDialogName::InGameSpinDialog); }},
        {"Flip card", [] { UIFlipCardDialog::Show(ButtonFlipCard::kGameAdId, nullptr); }},
        {"Bubble", [] {
             // The two texts are chained: the second is opened from the callback of the first, and
             // its own callback closes the bubble. The inner lambdas capture nothing either, which
             // keeps the outer one convertible to the table's function pointer.
             TextDialog::ShowText("Tap the bubble to see all of it, tap again to go on.", [] {
                 TextDialog::ShowText("The next text types after the bubble folds and opens again.", [] { TextDialog::Close(true); },
                                      nullptr, nullptr, TextDialog::Position::Bottom, false, true);
             }, nullptr, nullptr, TextDialog::Position::Top, true, true);
         }},
        {"Update", [] { NewUpdateDialog::Show(50, false, nullptr, nullptr); }},
        {"ForcedUpdate", [] { NewUpdateDialog::Show(50, true, nullptr, nullptr); }},
        {"Bag", [] { BagDialog::Show(BagDialog::eBagType::HOME); }},
        {"InGameBag", [] { BagDialog::Show(BagDialog::eBagType::GAME); }},
        {"CardFaces", [] {
             // With faces A, B and C this opens B, with A alone it opens A, and with an empty list
             // the button does nothing.
             const auto& faces = DataMgr::S().theme().GetAllCardFaces();
             if (!faces.empty()) BagCardFaceDialog::Show(faces.size() > 1 ? faces[1] : faces[0]);
         }},
        {"Trophies", [] { TrophyDialog::Show(); }},
        {"Share", [] { UIMgr::S().OpenUIDialog(UIDialogName::FBMessengerInviteDialog); }},
        {"More Games", [] { MoreGamePage::Show(); }},
    };
    return entries;
}

void DialogHarness::Register() {
    Wiring::Install();
    // Both names lead to the same BuildScene, so a reload after a language switch runs the whole
    // setup again. The existence check keeps a reload scene that is already registered from being
    // replaced.
    engine::SceneManager::RegisterScene(kSceneName, &DialogHarness::BuildScene);
    if (!engine::SceneManager::HasScene(LanguagesDialog::kReloadScene))
        engine::SceneManager::RegisterScene(LanguagesDialog::kReloadScene, &DialogHarness::BuildScene);
}

// Compares lower-cased copies and runs the first match before returning, so "coin SHOP" opens
// "Coin shop". The whole label has to match; "coin" alone finds nothing.
bool DialogHarness::OpenByLabel(const std::string& label) {
    auto lower = [](std::string s) {
        // std::tolower is undefined for negative values other than EOF, hence the unsigned char
        // parameter for bytes above 127.
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    for (const Entry& e : Entries())
        if (lower(e.label) == lower(label)) {
            e.open();
            return true;
        }
    return false;
}

// Waits for a frame rather than opening from BuildScene, so the scene is complete when the dialog
// appears.
void DialogHarness::Update() {
    if (openOnStart.empty()) return;
    const std::string label = std::move(openOnStart);
    // A moved-from string has an unspecified value, so it is cleared explicitly. This is done
    // before opening, which makes the request one-shot: an unknown label is logged once and not on
    // each frame.
    openOnStart.clear();
    if (!OpenByLabel(label)) engine::Debug::LogError("DialogHarness: no dialog named " + label);
}

// Can run more than once in a session, because the language switch comes back here. Templates and
// translations are set up before the page, whose buttons may be tapped as soon as it shows.
void DialogHarness::BuildScene() {
    AdaptMgr::S();
    engine::SortingLayer::Define({UIMgr::kPopupLayer, UIMgr::kSystemLayer});
    // GameDefines survives scene loads, so a rebuilt scene finds the first one and must not create
    // a second.
    if (!GameDefines::S()) engine::DontDestroyOnLoad(GameDefines::BuildTemplate());
    RegisterShellDialogs();
    RegisterChallengeDialogs();
    RegisterRewardsTemplates();
    DataMgr::S();
    LocalizationMgr::S().LoadTranslations();
    UIMgr::S().Reset();

    // The interface canvas, as the game scene has it.
    auto* go = engine::GameObject::Create("Canvas");
    auto* rt = go->AddComponent<engine::RectTransform>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    auto* canvas = go->AddComponent<engine::Canvas>();
    go->AddComponent<OrientatableCanvas>();
    // The canvas belongs to this scene, so each build has to hand its own to UIMgr, after the
    // reset above.
    UIMgr::S().uiCanvas = canvas;

    engine::RectTransform* page = TemplateFill("HarnessPage", rt);
    page->gameObject()->AddComponent<engine::Image>()->set_color({0.05f, 0.25f, 0.16f, 1});
    TemplateLabel(TemplateRect("Caption", page, {900, 120}, {0, 700}), "Dialog harness", 60, engine::Color::white(), true);
    auto* harness = go->AddComponent<DialogHarness>();
    const auto& entries = Entries();
    // Two columns once the list is long, so every entry keeps a button big enough to read and
    // the list stays above the goals' button.
    const size_t columns = entries.size() > 12 ? 2 : 1;
    // Division rounded up: 25 entries in two columns need (25 + 1) / 2 = 13 rows, the last one
    // half filled.
    const size_t rows = (entries.size() + columns - 1) / columns;
    // Rows share a height of 1100 but stand at most 170 apart. For 13 rows the step is about 84.6,
    // so the buttons below become about 68.6 high (step less a gap of 16) instead of 130.
    const float step = std::min(170.0f, 1100.0f / static_cast<float>(rows));
    const float width = columns == 1 ? 600.0f : 470.0f;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Columns fill row by row, even indices left and odd ones right. The centres are 490 apart
        // and the buttons 470 wide, which leaves a gap of 20.
        const float x = columns == 1 ? 0.0f : (i % 2 == 0 ? -245.0f : 245.0f);
        const float y = 440 - static_cast<float>(i / columns) * step;
        engine::Button* b = TemplateCaptionButton("Open" + entries[i].label, page, {width, std::min(130.0f, step - 16)}, {x, y},
                                                  {0.85f, 0.55f, 0.1f, 1}, entries[i].label, 50);
        b->onClick.Add(entries[i].open);
        harness->buttons.emplace_back(b);
    }
    // The daily goals' entry button below the list: today's goals from the store, their dialog on a tap.
    DailyGoalsUI::Register();
    // Called by hand, as no task framework runs in this scene to do it, and before the button is
    // built, so that the goals are ready for it.
    if (TaskDailyGoals* goals = TaskDailyGoals::S()) goals->OnStart();
    ButtonDailyGoal::Build(page, {0, -700});
}
