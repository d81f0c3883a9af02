/*
 * Connects the table, the interface canvas and the message bus for as long as the scene lives.
 * BuildScene creates both canvases and hands them to the component; Awake publishes them to the
 * managers and subscribes to four messages; Start then settles which round is in play before it
 * pushes the page. From there on control arrives through the bus, or through the table's delegates
 * when it wants an effect drawn outside itself. Settings travel one way, from the user's store
 * into the table's own store and then to the table.
 */
#include "shell/GameScene.h"

#include "shell/CalculateFPS.h"
#include "shell/FPSDisplay.h"

#include "cardgame/CardTheme.h"
#include "cardgame/DataMgr.h"
#include "cardgame/Setting.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/GameMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Settings.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/theme/ThemeItem.h"
#include "shell/GameMgr.h"
#include "shell/MagicWandEffect.h"
#include "shell/SceneCanvas.h"
#include "tasks/TaskDailyChallenge.h"

using CardGame::Setting;
using TableTheme = CardGame::Theme;
using CardGame::Spider::SpiderTableCanvas;

namespace {
constexpr int kCardSize = static_cast<int>(Setting::Type::CardSize);
constexpr int kAnimationSpeed = static_cast<int>(Setting::Type::AnimationSpeed);
constexpr int kHand = static_cast<int>(Setting::Type::Hand);
}  // namespace

void GameScene::BuildScene()
{
    engine::GameObject* tableCanvas = SpiderTableCanvas::BuildSceneCanvas();
    // Pages and dialogs above the table.
    engine::GameObject* uiCanvas = SceneCanvas::BuildInterface(kUICanvasName, 1);
    uiCanvas->AddComponent<engine::AudioSource>();

    auto* holder = engine::GameObject::Create("GameScene");
    // The holder stays inactive until both references are filled, because Awake reads them:
    // activated earlier, it would hand empty references to UIMgr and GameMgr and skip the table's
    // delegates.
    holder->SetActive(false);
    auto* scene = holder->AddComponent<GameScene>();
    scene->m_tableUI = tableCanvas->GetComponentInChildren<SpiderTableCanvas>();
    scene->m_uiCanvas = uiCanvas->GetComponent<engine::Canvas>();
    holder->SetActive(true);

    // The developer readouts: the frame-rate line (switch "Fps") and the device's frame-rate sampler.
    engine::GameObject::Create("FPSDisplay")->AddComponent<FPSDisplay>();
    engine::GameObject::Create("CalculateFPS")->AddComponent<CalculateFPS>();
}

void GameScene::Awake()
{
    UIMgr::S().uiCanvas = m_uiCanvas;
    GameMgr* mgr = GameMgr::S();
    if (mgr) mgr->playingTableUI = m_tableUI;
    if (SpiderTableCanvas* table = m_tableUI.get()) {
        // Clearing first leaves this scene as the sole handler, so one request cannot be answered
        // twice. The stop delegate is a plain slot, and assigning it replaces whatever it held.
        table->playExternalAnimationDelegate.Clear();
        table->playExternalAnimationDelegate.Add(this, &GameScene::OnPlayExternalTableAnimation);
        table->stopExternalAnimationDelegate = [this](std::string tag) { OnStopExternalTableAnimation(std::move(tag)); };
    }
    auto& bus = Tessel::EventSystem::S();
    bus.Register(GameMessage::StartNewGame, this, &GameScene::OnStartNewGame);
    bus.Register(GameMessage::ResumeGame, this, &GameScene::OnResumeGame);
    bus.Register(DatasChangedMessage::RefreshTheme, this, &GameScene::OnRefreshTheme);
    bus.Register(DatasChangedMessage::RefreshSettings, this, &GameScene::OnRefreshSettings);
    // Tells OnDestroy that there is something to unregister; a scene destroyed before Awake has
    // run leaves the bus alone.
    m_registered = true;
}

void GameScene::Start()
{
    // The round is resumed or dealt before the page is pushed, since the page belongs to one
    // particular round.
    GameMgr* mgr = GameMgr::S();
    if (mgr->HasSave()) mgr->ResumeGame();
    else {
        // A challenge never saved (closed before a move, killed before its win) must not ride on the
        // graded deal: a new day would attach it again and the deal would earn its medal.
        if (TaskDailyChallenge* challenge = TaskDailyChallenge::S()) challenge->set_playingChallenge(nullptr);
        mgr->StartGradedGame();
    }
    UIMgr::S().PushUIPage(UIPageName::GamePage, true, nullptr);
}

void GameScene::OnDestroy()
{
    if (!m_registered) return;
    auto& bus = Tessel::EventSystem::S();
    bus.UnRegister(GameMessage::StartNewGame, this, &GameScene::OnStartNewGame);
    bus.UnRegister(GameMessage::ResumeGame, this, &GameScene::OnResumeGame);
    bus.UnRegister(DatasChangedMessage::RefreshTheme, this, &GameScene::OnRefreshTheme);
    bus.UnRegister(DatasChangedMessage::RefreshSettings, this, &GameScene::OnRefreshSettings);
    m_registered = false;
}

// Drops the playing challenge before the deal, for the reason given in Start, and replaces the
// page instead of pushing one on top, because a page instance serves a single deal.
void GameScene::OnStartNewGame(int, const Tessel::Args&)
{
    if (TaskDailyChallenge* challenge = TaskDailyChallenge::S()) challenge->set_playingChallenge(nullptr);
    GameMgr::S()->StartGradedGame();
    UIMgr::S().ReplaceUIPage(UIPageName::GamePage, true, nullptr);
}

// Unlike a new deal, this leaves the playing challenge as it is.
void GameScene::OnResumeGame(int, const Tessel::Args&)
{
    GameMgr::S()->ResumeGame();
    UIMgr::S().ReplaceUIPage(UIPageName::GamePage, true, nullptr);
}

// The first argument must hold exactly an int. The pointer form of any_cast gives null for another
// type, even the enum itself, and the message is then ignored instead of throwing.
void GameScene::OnRefreshTheme(int, const Tessel::Args& param)
{
    if (param.empty()) return;
    const int* type = std::any_cast<int>(&param[0]);
    SpiderTableCanvas* table = m_tableUI.get();
    if (!type || !table) return;
    using Item = ThemeItem::ItemType;
    switch (static_cast<Item>(*type)) {
        case Item::Background: table->ReloadTheme(TableTheme::Type::TableBg); break;
        case Item::Effect: table->ReloadTheme(TableTheme::Type::TableEffect); break;
        // Faces and backs share one table theme type, so a change to either reloads the cards as a
        // whole.
        case Item::CardFace:
        case Item::CardBack: table->ReloadTheme(TableTheme::Type::CardFace); break;
        case Item::AllThemes:
            table->ReloadTheme(TableTheme::Type::CardFace);
            table->ReloadTheme(TableTheme::Type::TableBg);
            table->ReloadTheme(TableTheme::Type::TableEffect);
            break;
        default: break;
    }
}

// Copies the user's choices into the table's settings. With no argument, or one that is not an
// int, type stays -1 and all three blocks run; with kHand only the last one does. Each value is
// stored before ReloadSetting is called, and it is stored even when there is no table to reload.
void GameScene::OnRefreshSettings(int, const Tessel::Args& param)
{
    int type = -1;
    if (!param.empty())
        if (const int* t = std::any_cast<int>(&param[0])) type = *t;
    SpiderTableCanvas* table = m_tableUI.get();
    Setting& setting = CardGame::DataMgr::S().settings();
    Settings& user = DataMgr::S().settings();
    if (type == -1 || type == kCardSize) {
        setting.cardSize = user.fontSize() ? Setting::CardSize::Large : Setting::CardSize::Medium;
        if (table) table->ReloadSetting(Setting::Type::CardSize);
    }
    if (type == -1 || type == kAnimationSpeed) {
        // A plain cast, so the user's stored speed must use the same numbering as
        // Setting::AnimationSpeed.
        setting.animationSpeed = static_cast<Setting::AnimationSpeed>(user.animationSpeed());
        if (table) table->ReloadSetting(Setting::Type::AnimationSpeed);
    }
    if (type == -1 || type == kHand) {
        setting.hand = user.handMode() ? Setting::Hand::Right : Setting::Hand::Left;
        if (table) table->ReloadSetting(Setting::Type::Hand);
    }
}

// Returns false for a tag it does not handle and true for "Magic". The callback is moved away only
// in the branch that returns at once, so it is still intact below: without a usable position no
// effect plays, and calling it directly keeps whoever waits for the end from waiting forever.
bool GameScene::OnPlayExternalTableAnimation(std::string tag, std::function<void()> finishedCallback, Tessel::Args param)
{
    if (tag != "Magic") return false;
    if (!param.empty()) {
        if (const auto* at = std::any_cast<engine::Vector3>(&param[0])) {
            MagicWandEffect::Show(*at, std::move(finishedCallback));
            return true;
        }
    }
    if (finishedCallback) finishedCallback();
    return true;
}

void GameScene::OnStopExternalTableAnimation(std::string) {}
