// The Klondike table's scene: both layouts at 1080 x 1920 (portrait) and 1920 x 1080 (landscape), the
// thirteen pile views, the hint and animation views, the background, mask, effect and moving containers,
// the hand cells, the two card templates, the stock's light and the win animator.
#include <string>

#include "cardgame/CardUI.h"
#include "cardgame/CollectionEffect.h"
#include "cardgame/DataMgr.h"
#include "cardgame/TableTemplate.h"
#include "cardgame/solitaire/SolitaireTableCanvas.h"
#include "cardgame/solitaire/TableAnimations.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

namespace CardGame::Solitaire {

namespace {
using engine::RectTransform;
using engine::Vector2;

using TableTemplate::Box;
using TableTemplate::Picture;
using TableTemplate::Rect;
using TableTemplate::Span;
using TableTemplate::Sparks;
using TableTemplate::Tappable;

constexpr Vector2 kCard{CardUI::kWidth, CardUI::kHeight};

// One layout's top row and table, in reference units. Seven column slots; the hand cells choose which
// span the foundations, the waste and the stock take.
struct Layout {
    engine::GameObject* root;
    RectTransform *tableau, *foundation, *waste, *hand;
    RectTransform *left4, *right4, *left1, *left2, *right1, *right2;
};

Layout BuildLayout(const std::string& name, engine::Transform* parent, float top, float bottom, float width,
                   float row)
{
    Layout l{};
    RectTransform* rt = Span(name, parent);
    l.root = rt->gameObject();
    // The table keeps its width in the middle of wider screens.
    RectTransform* area = Rect("Area", rt);
    area->SetAnchors({0.5f, 0}, {0.5f, 1});
    area->set_offsetMin({-width / 2, bottom});
    area->set_offsetMax({width / 2, -top});
    RectTransform* topRow = Span("TopRow", area, {0, 1}, {1, 1});
    topRow->set_offsetMin({0, -row});
    topRow->set_offsetMax({0, 0});
    auto slot = [&](const std::string& n, int from, int to) {
        return Span(n, topRow, {from / 7.f, 0}, {to / 7.f, 1});
    };
    l.left4 = slot("SlotLeft4", 0, 4);
    l.right4 = slot("SlotRight4", 3, 7);
    l.left1 = slot("SlotLeft1", 0, 1);
    l.left2 = slot("SlotLeft2", 1, 3);
    l.right1 = slot("SlotRight1", 6, 7);
    l.right2 = slot("SlotRight2", 4, 6);
    // The right hand's arrangement: foundations at the left, the waste and the stock at the right.
    l.foundation = Span("Foundation", l.left4);
    l.waste = Span("Waste", l.right2);
    l.hand = Span("Hand", l.right1);
    l.tableau = Span("Tableau", area, {0, 0}, {1, 1}, 0, 0, 0, row + 20);
    return l;
}

// The real cards' template: nothing on this table sets the touchable flag, so no darkening overlay.
engine::GameObject* RealCardTemplate()
{
    engine::GameObject* go = CardUI::BuildTemplate();
    if (auto* view = go->GetComponent<CardUI>())
        if (engine::Image* overlay = view->m_imageDisable.get()) {
            engine::GameObject* o = overlay->gameObject();
            view->m_imageDisable = nullptr;
            o->transform()->SetParent(nullptr, false);
            engine::Destroy(o);
        }
    return go;
}

// The hints' fake cards: shown over the table, never touched.
engine::GameObject* FakeCardTemplate()
{
    engine::GameObject* go = RealCardTemplate();
    for (engine::Image* image : go->GetComponentsInChildren<engine::Image>(true)) image->raycastTarget = false;
    return go;
}
}  // namespace

engine::GameObject* SolitaireTableCanvas::BuildTemplate()
{
    const DefaultResources& art = DataMgr::S().defaultResources;
    auto* root = engine::GameObject::Create("KlondikeTable");
    root->SetActive(false);
    auto* rootRt = root->AddComponent<RectTransform>();
    rootRt->SetAnchors({0, 0}, {1, 1});
    rootRt->set_sizeDelta({0, 0});

    // The picture's native size; the orientation check scales and turns it to cover the screen.
    RectTransform* bgRt = Box("Background", rootRt, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    engine::Image* background = Picture(bgRt, engine::Sprite::Load("art/tables/table_green/Portrait.png"));
    RectTransform* effects = Span("Effects", rootRt);

    const Layout portrait = BuildLayout("PortraitLayout", rootRt, 150, 230, 1080, 200);
    const Layout landscape = BuildLayout("LandscapeLayout", rootRt, 110, 40, 1300, 180);
    landscape.root->SetActive(false);

    auto* canvas = root->AddComponent<SolitaireTableCanvas>();

    for (int i = 0; i < 7; ++i) {
        RectTransform* col = Span("Tableau_" + std::to_string(i), portrait.tableau, {i / 7.f, 0}, {(i + 1) / 7.f, 1});
        auto* pile = col->gameObject()->AddComponent<SolitaireTableauPile>();
        RectTransform* bg = Box("PileBg", col, {0.5f, 1}, {0, 0}, kCard);
        pile->m_rtPileBg = bg;
        pile->m_imageAreaBg = Picture(bg, art.areaBg);
        pile->m_rtCardsContainer = Span("Cards", col);
        canvas->m_goTableauPiles[static_cast<size_t>(i)] = pile;
    }
    for (int i = 0; i < 4; ++i) {
        RectTransform* p = Span("Foundation_" + std::to_string(i), portrait.foundation, {i / 4.f, 0}, {(i + 1) / 4.f, 1});
        auto* pile = p->gameObject()->AddComponent<SolitaireFoundationPile>();
        pile->m_imageAreaBg = Picture(Box("AreaBg", p, {0.5f, 0.5f}, {0, 0}, kCard), art.areaBg);
        pile->m_imageAreaIcon = Picture(Box("AreaIcon", p, {0.5f, 0.5f}, {0, 0}, kCard), art.areaFoundation);
        pile->m_rtCardsContainer = Box("Cards", p, {0.5f, 0.5f}, {0, 0}, kCard);
        pile->m_collectionEffect = Sparks(p);
        canvas->m_goFoundationPiles[static_cast<size_t>(i)] = pile;
    }
    {
        RectTransform* p = Span("WastePile", portrait.waste);
        auto* pile = p->gameObject()->AddComponent<SolitaireWastePile>();
        pile->m_rtCardsContainer = Box("Cards", p, {0.5f, 0.5f}, {0, 0}, kCard);
        canvas->m_goWastePile = pile;
    }
    {
        RectTransform* p = Span("HandPile", portrait.hand);
        auto* pile = p->gameObject()->AddComponent<SolitaireHandPile>();
        pile->m_imageAreaBg = Picture(Box("AreaBg", p, {0.5f, 0.5f}, {0, 0}, kCard), art.areaBg);
        pile->m_imageAreaIcon = Picture(Box("AreaIcon", p, {0.5f, 0.5f}, {0, 0}, kCard), art.areaHand);
        // Under the cards: a tap on the top card draws through the card view; a tap on the empty stock
        // reaches the pile's button and recycles the waste.
        Tappable(p);
        pile->m_rtCardsContainer = Box("Cards", p, {0.5f, 0.5f}, {0, 0}, kCard);
        RectTransform* light = Box("Light", p, {0.5f, 0.5f}, {0, 0}, kCard + Vector2{12, 12});
        pile->m_imagePileLight = Picture(light, nullptr, {1, 0.86f, 0.35f, 0});
        light->gameObject()->SetActive(false);
        canvas->m_goHandPile = pile;
    }

    // Above the piles: the mask the hints darken, the hint and animation views, the moving cards, and the
    // parking place of views not placed yet.
    engine::Image* mask = Picture(Span("FakeMaskLight", rootRt), nullptr, {0, 0, 0, 0});
    RectTransform* hint = Span("HintPile", rootRt);
    auto* hintPile = hint->gameObject()->AddComponent<SolitaireHintPile>();
    hintPile->m_rtCardsContainer = Span("Cards", hint);
    // The win clips move "AnimationPile/Cards".
    RectTransform* anim = Span("AnimationPile", rootRt);
    auto* animPile = anim->gameObject()->AddComponent<SolitaireAnimationPile>();
    animPile->m_rtCardsContainer = Span("Cards", anim);
    RectTransform* moving = Span("MovingCards", rootRt);
    RectTransform* parking = Span("Parking", rootRt);
    auto* unseen = parking->gameObject()->AddComponent<engine::CanvasGroup>();
    unseen->alpha = 0;
    unseen->interactable = false;
    unseen->blocksRaycasts = false;

    canvas->m_imageBackground = background;
    canvas->m_tfEffectContainer = effects;
    canvas->m_imageNLFakeMaskLight = mask;
    canvas->m_transContainer = moving;
    canvas->m_tfParking = parking;
    canvas->m_goHintPile = hintPile;
    canvas->m_goAnimationPile = animPile;
    canvas->m_goPortraitLayout = portrait.root;
    canvas->m_goPortraitTableau = portrait.tableau;
    canvas->m_goPortraitFoundation = portrait.foundation;
    canvas->m_goPortraitWaste = portrait.waste;
    canvas->m_goPortraitHand = portrait.hand;
    canvas->m_goLandscapeLayout = landscape.root;
    canvas->m_goLandscapeTableau = landscape.tableau;
    canvas->m_goLandscapeFoundation = landscape.foundation;
    canvas->m_goLandscapeWaste = landscape.waste;
    canvas->m_goLandscapeHand = landscape.hand;
    canvas->m_goCardUILitPrefab = &RealCardTemplate;
    canvas->m_goCardUIDefaultPrefab = &FakeCardTemplate;
    for (const Layout* l : {&portrait, &landscape}) {
        canvas->m_rightHandLayoutGroups.push_back({l->left4, {l->foundation}});
        canvas->m_rightHandLayoutGroups.push_back({l->right2, {l->waste}});
        canvas->m_rightHandLayoutGroups.push_back({l->right1, {l->hand}});
        canvas->m_leftHandLayoutGroups.push_back({l->right4, {l->foundation}});
        canvas->m_leftHandLayoutGroups.push_back({l->left2, {l->waste}});
        canvas->m_leftHandLayoutGroups.push_back({l->left1, {l->hand}});
    }

    TableTemplate::AddWinAnimator(root);
    return root;
}

engine::GameObject* SolitaireTableCanvas::BuildSceneCanvas()
{
    return TableTemplate::SceneCanvas("KlondikeTableCanvas", engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
                                      &SolitaireTableCanvas::BuildTemplate);
}

}  // namespace CardGame::Solitaire
