/*
 * Builds a playable Klondike scene around the solitaire table canvas and drives it from the
 * keyboard. BuildScene creates the table and an overlay object that carries the harness; Start
 * then hooks the table's callbacks and deals the first round. Key presses go through HandleKey,
 * either straight to the table or to a method that changes a setting, theme or deal and tells the
 * table to reload. The harness owns the rounds and the table works on a raw pointer to the current
 * one, so a round has to be detached from the table before it is destroyed.
 */
#include "harness/KlondikeHarness.h"

#include <cstdio>

#include "cardgame/DataMgr.h"
#include "cardgame/solitaire/SolitaireTableCanvas.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/GameDefines.h"
#include "foundation/ui/PopupTemplate.h"
#include "shell/Wiring.h"

using CardGame::DataMgr;
using CardGame::Setting;
using CardGame::Theme;
using namespace CardGame::Solitaire;

namespace {
// Shared id for the effect's tween, so PlayEffect, StopEffect and OnDestroy can kill it without
// holding a handle to it.
constexpr const char* kEffectTween = "HarnessMagic";

const char* StatusName(Round::Status s)
{
    switch (s) {
        case Round::Status::Standby: return "Standby";
        case Round::Status::Playing: return "Playing";
        case Round::Status::Autocompletable: return "Autocompletable";
        case Round::Status::Autocompleting: return "Autocompleting";
        case Round::Status::Failed: return "Failed";
        case Round::Status::Win: return "Win";
    }
    // Reached only for a value outside the listed statuses. Leaving default out of the switch lets
    // the compiler warn when a new status has no name.
    return "?";
}

const char* OrientationName(engine::ScreenOrientation o)
{
    switch (o) {
        case engine::ScreenOrientation::Portrait: return "portrait";
        case engine::ScreenOrientation::LandscapeLeft: return "landscape";
        default: return "auto";
    }
}
}  // namespace

void KlondikeHarness::Register() {
    Wiring::Install();
    engine::SceneManager::RegisterScene(kSceneName, &KlondikeHarness::BuildScene);
}

KlondikeHarness* KlondikeHarness::Find()
{
    // The lookup goes by object name, so it depends on BuildScene naming the overlay "Canvas". The
    // result is null when there is no such object or it carries no harness.
    engine::GameObject* go = engine::GameObject::Find("Canvas");
    return go ? go->GetComponent<KlondikeHarness>() : nullptr;
}

void KlondikeHarness::BuildScene()
{
    // The sounds' clips, and their source on the object named "Canvas".
    if (!GameDefines::S()) engine::DontDestroyOnLoad(GameDefines::BuildTemplate());
    // The returned reference is not needed here; the call makes sure the data manager has been
    // reached before the table canvas is built.
    DataMgr::S();
    engine::GameObject* tableCanvas = SolitaireTableCanvas::BuildSceneCanvas();

    // Above the table: the status line and the magic's effect.
    auto* go = engine::GameObject::Create("Canvas");
    auto* rt = go->AddComponent<engine::RectTransform>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    // The overlay sorts at 10 so that it draws over the table, which is why its images switch off
    // raycastTarget: otherwise they would take clicks meant for the cards.
    go->AddComponent<engine::Canvas>()->sortingOrder = 10;
    go->AddComponent<engine::AudioSource>();
    auto* harness = go->AddComponent<KlondikeHarness>();
    harness->m_table = tableCanvas->GetComponentInChildren<SolitaireTableCanvas>();

    engine::RectTransform* bar = TemplateFill("StatusBar", rt);
    // Anchors spanning x from 0 to 1 at y = 1, with a top pivot, pin the bar to the top edge. A
    // sizeDelta of 0 by 70 then means full parent width and 70 units of height.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->set_pivot({0.5f, 1});
    bar->set_sizeDelta({0, 70});
    bar->set_anchoredPosition({0, 0});
    auto* shade = bar->gameObject()->AddComponent<engine::Image>();
    shade->set_color({0, 0, 0, 0.45f});
    shade->raycastTarget = false;
    engine::RectTransform* label = TemplateFill("Status", bar);
    harness->m_status = TemplateLabel(label, "", 30, engine::Color::white(), false);

    engine::RectTransform* effect = TemplateRect("MagicEffect", rt, {220, 220}, {0, 0});
    auto* image = effect->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Load("art/ui/spark.png"));
    // Starts with alpha 0 and inactive; PlayEffect activates the object and its tween sets the
    // alpha.
    image->set_color({1, 0.85f, 0.3f, 0});
    image->raycastTarget = false;
    harness->m_effect = image;
    effect->gameObject()->SetActive(false);
}

void KlondikeHarness::Start()
{
    SolitaireTableCanvas* table = m_table.get();
    if (!table) return;
    // The seed is read once, here, so later changes to options.seed have no effect. options.mode,
    // by contrast, is read again on every deal.
    m_nextSeed = options.seed;
    table->moveCallback.Add([this] { OnMove(); });
    table->playExternalAnimationDelegate.Add(
        [this](std::string tag, std::function<void()> done, Tessel::Args info) { return PlayEffect(tag, done, info); });
    table->stopExternalAnimationDelegate = [this](std::string tag) { StopEffect(tag); };
    // The first frame applies no hand layout: the host does.
    table->ReloadSetting(Setting::Type::Hand);
    NewDeal();
}

void KlondikeHarness::OnDestroy()
{
    engine::Tweens::Kill(kEffectTween);
    // The round belongs to this object and goes away with it, so the table must drop its pointer
    // first.
    if (SolitaireTableCanvas* table = m_table.get()) table->set_gameRound(nullptr);
}

// Deals a new round and hands it to the table. With a seed of 0 or more, deals are repeatable and
// step upwards: seed 7 deals 7, and the next call deals 8. A negative seed gives random deals.
void KlondikeHarness::NewDeal()
{
    SolitaireTableCanvas* table = m_table.get();
    if (!table) return;
    table->CancelCurrentAnimation();
    auto round = std::make_unique<Round>();
    if (m_nextSeed >= 0) {
        m_dealtSeed = m_nextSeed++;
        round->InitByDatas(Round::DealFromSeed(m_dealtSeed), options.mode);
    } else {
        // -1 marks a random deal: StatusLine then leaves the seed out, and ToggleDrawMode has no
        // deal to repeat.
        m_dealtSeed = -1;
        round->InitByRandom(options.mode);
    }
    table->set_gameRound(round.get());
    // The replaced round is kept for one more deal instead of being destroyed during the switch.
    // After deals A, B and C, A is gone, B is held here and C is in play. This must run before
    // m_round is overwritten, or the old round would be destroyed at once.
    m_previous = std::move(m_round);
    m_round = std::move(round);
    table->ShowGame(true);
}

void KlondikeHarness::ToggleDrawMode()
{
    options.mode = options.mode == GameMode::Draw1Card ? GameMode::Draw3Cards : GameMode::Draw1Card;
    // NewDeal has already advanced the counter, so it is set back. If seed 5 was dealt, m_nextSeed
    // is 6; it returns to 5, and the new deal leaves it at 6 again.
    if (m_dealtSeed >= 0) m_nextSeed = m_dealtSeed;  // the same deal in the other mode
    NewDeal();
}

void KlondikeHarness::NextOrientation()
{
    switch (m_orientation) {
        case engine::ScreenOrientation::Portrait: m_orientation = engine::ScreenOrientation::LandscapeLeft; break;
        case engine::ScreenOrientation::LandscapeLeft: m_orientation = engine::ScreenOrientation::AutoRotation; break;
        default: m_orientation = engine::ScreenOrientation::Portrait; break;
    }
    engine::Screen::set_orientation(m_orientation);
}

void KlondikeHarness::ToggleHand()
{
    Setting& s = DataMgr::S().settings();
    s.hand = s.hand == Setting::Hand::Right ? Setting::Hand::Left : Setting::Hand::Right;
    if (SolitaireTableCanvas* table = m_table.get()) table->ReloadSetting(Setting::Type::Hand);
}

void KlondikeHarness::ToggleCardSize()
{
    Setting& s = DataMgr::S().settings();
    s.cardSize = s.cardSize == Setting::CardSize::Medium ? Setting::CardSize::Large : Setting::CardSize::Medium;
    if (SolitaireTableCanvas* table = m_table.get()) table->ReloadSetting(Setting::Type::CardSize);
}

void KlondikeHarness::NextSpeed()
{
    Setting& s = DataMgr::S().settings();
    // Cycles through the values 0, 1 and 2, so 2 wraps to (2 + 1) % 3 = 0. The 3 must match the
    // number of speeds in the enum.
    s.animationSpeed = static_cast<Setting::AnimationSpeed>((static_cast<int>(s.animationSpeed) + 1) % 3);
    if (SolitaireTableCanvas* table = m_table.get()) table->ReloadSetting(Setting::Type::AnimationSpeed);
}

// Steps one kind of theme to its next entry and wraps at the end: with 4 entries, index 3 goes to
// 0. The position is kept per type in m_themeIndex, so cycling one kind leaves the others where
// they were.
void KlondikeHarness::NextTheme(Theme::Type type)
{
    DataMgr& data = DataMgr::S();
    const auto& defines = data.cardGameDefines();
    const int k = static_cast<int>(type);
    size_t count = 0;
    switch (type) {
        case Theme::Type::CardFace: count = defines.cardFaces.size(); break;
        case Theme::Type::CardBack: count = defines.cardBacks.size(); break;
        case Theme::Type::TableBg: count = defines.tableThemes.size(); break;
        case Theme::Type::TableEffect: count = defines.effectThemes.size(); break;
        case Theme::Type::WinAnimation: count = defines.winAnimationThemes.size(); break;
    }
    // Without entries there is nothing to select, and the modulo below would divide by zero.
    if (count == 0) return;
    const int next = (m_themeIndex[k] + 1) % static_cast<int>(count);
    m_themeIndex[k] = next;
    switch (type) {
        case Theme::Type::CardFace:
            // Card faces are chosen per card, so the whole deck of 52 is set to the same theme.
            for (int card = 0; card < 52; ++card) data.SetUsingCardFaceThemeIndex(card, next);
            break;
        case Theme::Type::CardBack: data.SetUsingCardBackThemeIndex(next); break;
        case Theme::Type::TableBg: data.SetUsingTableThemeIndex(next); break;
        case Theme::Type::TableEffect: data.SetUsingEffectThemeIndex(next); break;
        case Theme::Type::WinAnimation: data.SetSpecifiedAnimationIndex(next); break;
    }
    if (SolitaireTableCanvas* table = m_table.get()) table->ReloadTheme(type);
}

// Runs the action for one key and returns whether the key was handled. It returns false without a
// table, even for keys that would not need one.
bool KlondikeHarness::HandleKey(engine::KeyCode key)
{
    SolitaireTableCanvas* table = m_table.get();
    if (!table) return false;
    using engine::KeyCode;
    switch (key) {
        case KeyCode::U: table->Undo(); break;
        case KeyCode::H: table->Hint(); break;
        case KeyCode::M: table->Magic(); break;
        case KeyCode::S: table->Shuffle(); break;
        case KeyCode::N: NewDeal(); break;
        case KeyCode::D: ToggleDrawMode(); break;
        case KeyCode::O: NextOrientation(); break;
        case KeyCode::L: ToggleHand(); break;
        case KeyCode::C: ToggleCardSize(); break;
        case KeyCode::A: NextSpeed(); break;
        case KeyCode::Alpha1: NextTheme(Theme::Type::CardFace); break;
        case KeyCode::Alpha2: NextTheme(Theme::Type::CardBack); break;
        case KeyCode::Alpha3: NextTheme(Theme::Type::TableBg); break;
        case KeyCode::Alpha4: NextTheme(Theme::Type::TableEffect); break;
        case KeyCode::Alpha5: NextTheme(Theme::Type::WinAnimation); break;
        case KeyCode::W: table->TestWinDirectly(); break;
        default: return false;
    }
    return true;
}

void KlondikeHarness::Update()
{
    using engine::KeyCode;
    // Must list the same keys as the switch in HandleKey; a key added only there would not respond
    // to the keyboard.
    static constexpr KeyCode kKeys[] = {KeyCode::U, KeyCode::H, KeyCode::M, KeyCode::S, KeyCode::N, KeyCode::D,
                                        KeyCode::O, KeyCode::L, KeyCode::C, KeyCode::A, KeyCode::Alpha1,
                                        KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4, KeyCode::Alpha5,
                                        KeyCode::W};
    for (KeyCode key : kKeys)
        if (engine::Input::GetKeyDown(key)) HandleKey(key);
    if (engine::Text* status = m_status.get()) {
        const std::string line = StatusLine();
        // The text is set only when it differs, so an unchanged line does not touch the label each
        // frame.
        if (status->text() != line) status->set_text(line);
    }
}

std::string KlondikeHarness::StatusLine() const
{
    const SolitaireTableCanvas* table = m_table.get();
    // The harness keeps its round after the table lets it go at the end of a game, so the result stays.
    const Round* round = m_round.get();
    // True while the table still plays the harness's round. Once it has let go, the status reads
    // "game over" while score, moves and time still come from the kept round.
    const bool bound = table && round && table->gameRound() == round;
    const char* mode = options.mode == GameMode::Draw1Card ? "Draw 1" : "Draw 3";
    const int seconds = round ? static_cast<int>(round->timePassed()) : 0;
    char line[200];
    // Time is shown as minutes and two-digit seconds, so 125 seconds gives 2:05. The temporary
    // seed string lives until the end of this full expression, which keeps its c_str() valid for
    // the call. Text beyond the buffer would be cut off.
    std::snprintf(line, sizeof line, "%s | %s | score %d | moves %d | %d:%02d | %s%s", mode,
                  bound ? StatusName(round->status()) : "game over", round ? round->score() : 0,
                  round ? round->moves() : 0, seconds / 60, seconds % 60, OrientationName(m_orientation),
                  m_dealtSeed >= 0 ? (" | seed " + std::to_string(m_dealtSeed)).c_str() : "");
    return line;
}

void KlondikeHarness::OnMove()
{
    SolitaireTableCanvas* table = m_table.get();
    Round* round = table ? table->gameRound() : nullptr;
    // The canvas does not start the auto-complete itself.
    if (round && round->status() == Round::Status::Autocompletable) table->AutoComplete();
}

// Plays the spark for the "Magic" tag and returns true, with done called when the tween completes.
// For another tag, or without an image, it returns false and done is not called.
bool KlondikeHarness::PlayEffect(const std::string& tag, std::function<void()> done, const Tessel::Args& info)
{
    engine::Image* image = m_effect.get();
    if (tag != "Magic" || !image) return false;
    ++m_magicEffects;
    // One image serves every run, so an earlier tween must stop before a new one starts writing to
    // it.
    engine::Tweens::Kill(kEffectTween);
    engine::Transform* t = image->transform();
    if (!info.empty())
        if (const auto* at = std::any_cast<engine::Vector3>(&info.front())) t->set_position(*at);
    image->gameObject()->SetActive(true);
    // The callbacks hold a reference that they check on each use, rather than a raw pointer,
    // because the image may be destroyed while the tween is running.
    engine::Ref<engine::Image> ref(image);
    auto tween = engine::Tweens::Float(0, 1, 0.6f, [ref](float k) {
        engine::Image* im = ref.get();
        if (!im) return;
        // Over 0.6 seconds the scale grows from 0.4 to 1.6 while the alpha falls from 1 to 0,
        // slowly at first: at k = 0.5 the scale is 1.0 and the alpha 0.75.
        const float s = 0.4f + 1.2f * k;
        im->transform()->set_localScale({s, s, 1});
        im->set_color({1, 0.85f, 0.3f, 1 - k * k});
    });
    tween->SetId(kEffectTween);
    tween->OnComplete([ref, done] {
        if (engine::Image* im = ref.get()) im->gameObject()->SetActive(false);
        if (done) done();
    });
    return true;
}

// The tag is ignored because there is only one effect to stop. The image is hidden here since a
// killed tween may leave it partly faded.
void KlondikeHarness::StopEffect(const std::string&)
{
    engine::Tweens::Kill(kEffectTween);
    if (engine::Image* image = m_effect.get()) image->gameObject()->SetActive(false);
}
