#include "TableHarness.h"

#include <vector>

#include "cardgame/DataMgr.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayer.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/GameDefines.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/ADMgr.h"
#include "platform/bridge/Platform.h"

namespace harness {

using CardGame::DataMgr;
using CardGame::Spider::GameMode;
using CardGame::Spider::Round;
using CardGame::Spider::SpiderTableCanvas;
using engine::Input;
using engine::KeyCode;

namespace {

// The new player's list first, as a first game would use; the one-suit Easy list if that one is missing.
const std::vector<DataMgr::BuiltinRound>& EasyDeals()
{
    const auto& newPlayer = DataMgr::S().GetSpiderNewPlayerRounds();
    if (!newPlayer.empty()) return newPlayer;
    return DataMgr::S().GetBuiltinSpiderRounds(CardGame::Difficulty::Easy, GameMode::OneSuit);
}

const char* const kKeys = "N new deal  \u00b7  U undo  \u00b7  H hint  \u00b7  P / L / A turn  \u00b7  V video  \u00b7  Esc quit";
constexpr int kVideoAdId = 35;  // the magic wand's video

}  // namespace

void TableHarness::Register()
{
    engine::SceneManager::RegisterScene(kSceneName, &TableHarness::BuildScene);
}

// The table on its own canvas, as the game scene and the view tests build it.
void TableHarness::BuildScene()
{
    AdaptMgr::S();
    engine::GameObject* canvasGo = SpiderTableCanvas::BuildSceneCanvas();

    // Two lines in the band above the table, which the table leaves free in both orientations.
    auto* captionRt = engine::GameObject::Create("HarnessCaption")->AddComponent<engine::RectTransform>();
    captionRt->SetParent(canvasGo->transform(), false);
    captionRt->SetAnchors({0, 1}, {1, 1});
    captionRt->set_pivot({0.5f, 1});
    captionRt->set_sizeDelta({-40, 100});
    captionRt->set_anchoredPosition({0, -10});
    auto* text = captionRt->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(30);
    text->set_color({1, 1, 1, 0.8f});
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->raycastTarget = false;

    // What the ad layer needs: the native receiver and SDK, the records, the UI templates.
    engine::SortingLayer::Define({UIMgr::kPopupLayer, UIMgr::kSystemLayer});
    if (!GameDefines::S()) engine::DontDestroyOnLoad(GameDefines::BuildTemplate());
    UIMgr::S().uiCanvas = canvasGo->GetComponent<engine::Canvas>();
    DataMgr::S();
    if (!Platform::isInited) {
        Platform::Init();
        PnJni::DoInitSdk();  // the simulated SDK fills its ads shortly after
    }

    // A button that asks for a rewarded video, so the reward flow can be tried by hand.
    auto* videoRt = engine::GameObject::Create("HarnessVideoButton")->AddComponent<engine::RectTransform>();
    videoRt->SetParent(canvasGo->transform(), false);
    videoRt->SetAnchors({0.5f, 1}, {0.5f, 1});
    videoRt->set_pivot({0.5f, 1});
    videoRt->set_sizeDelta({620, 64});
    videoRt->set_anchoredPosition({0, -112});
    auto* videoImage = videoRt->gameObject()->AddComponent<engine::Image>();
    videoImage->set_color({0.85f, 0.55f, 0.1f, 1});
    auto* videoButton = videoRt->gameObject()->AddComponent<engine::Button>();
    videoButton->targetGraphic = videoImage;
    auto* labelRt = engine::GameObject::Create("Label")->AddComponent<engine::RectTransform>();
    labelRt->SetParent(videoRt, false);
    labelRt->SetAnchors({0, 0}, {1, 1});
    labelRt->set_sizeDelta({0, 0});
    auto* label = labelRt->gameObject()->AddComponent<engine::Text>();
    label->set_fontSize(30);
    label->set_alignment(engine::TextAnchor::MiddleCenter);
    label->raycastTarget = false;

    auto* harness = canvasGo->AddComponent<TableHarness>();
    harness->table = canvasGo->GetComponentInChildren<SpiderTableCanvas>();
    harness->caption = text;
    harness->videoLabel = label;
    videoButton->onClick.Add(harness, &TableHarness::AskForVideo);
    harness->SetVideoText("Watch a video (ad 35)");
}

void TableHarness::SetVideoText(const std::string& text)
{
    if (engine::Text* t = videoLabel.get()) t->set_text(text);
}

void TableHarness::AskForVideo()
{
    ADMgr& ads = ADMgr::S();
    if (!ads.ShowVideoAD(kVideoAdId, true)) {
        SetVideoText("No video available yet - try again");
        return;
    }
    SetVideoText("Video 35 playing...");
    ads.AddRewardVideoListener(kVideoAdId, this, [this](bool result, ADMgr::AdType type) {
        const char* kind = type == ADMgr::AdType::Interstitial ? " (an interstitial stood in)" : "";
        SetVideoText(result ? std::string("Video 35 watched: reward granted") + kind : "Video 35 closed early: no reward");
    });
}

void TableHarness::OnDestroy()
{
    ADMgr::S().RemoveRewardVideoListener(kVideoAdId);
}

void TableHarness::NewDeal()
{
    SpiderTableCanvas* view = table.get();
    if (!view) return;
    auto round = std::make_shared<Round>();
    std::string which;
    const auto& deals = EasyDeals();
    if (deals.empty()) {
        round->InitByRandom(GameMode::OneSuit);
        which = "random deal";
    } else {
        const auto& deal = deals[static_cast<size_t>(m_nextDeal % static_cast<int>(deals.size()))];
        round->InitByDatas(deal.datas(), GameMode::OneSuit);
        which = "deal " + std::to_string(m_nextDeal % static_cast<int>(deals.size()) + 1) + " of " +
                std::to_string(deals.size()) + " (seed " + std::to_string(deal.randomSeed) + ")";
        ++m_nextDeal;
    }
    // The running animation holds the old round's cards: stop it before the round goes.
    view->CancelCurrentAnimation();
    view->set_gameRound(round.get());
    m_round = std::move(round);
    view->ShowGame(true);
    if (engine::Text* t = caption.get()) t->set_text("Table harness  \u00b7  one suit, " + which + "\n" + kKeys);
}

void TableHarness::Update()
{
    // The first frame, not Start: the table has run its own Start by then.
    if (!m_round) NewDeal();
    if (Input::GetKeyDown(KeyCode::Escape)) engine::Application::Quit();
    if (Input::GetKeyDown(KeyCode::N)) NewDeal();
    if (Input::GetKeyDown(KeyCode::V)) AskForVideo();
    if (SpiderTableCanvas* view = table.get()) {
        if (Input::GetKeyDown(KeyCode::U)) view->Undo();
        if (Input::GetKeyDown(KeyCode::H)) view->Hint();
    }
    if (Input::GetKeyDown(KeyCode::P)) engine::Screen::set_orientation(engine::ScreenOrientation::Portrait);
    if (Input::GetKeyDown(KeyCode::L)) engine::Screen::set_orientation(engine::ScreenOrientation::LandscapeLeft);
    if (Input::GetKeyDown(KeyCode::A)) engine::Screen::set_orientation(engine::ScreenOrientation::AutoRotation);
}

}  // namespace harness
