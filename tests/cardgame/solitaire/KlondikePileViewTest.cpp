// The Klondike pile views on their own: the column and waste layouts, the zero cases, the stock's blink.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cardgame/CardUI.h"
#include "cardgame/CollectionEffect.h"
#include "cardgame/solitaire/KlondikeTableHost.h"
#include "cardgame/solitaire/SolitairePiles.h"
#include "cardgame/solitaire/Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"

namespace {

using namespace CardGame;
using namespace CardGame::Solitaire;

// Each test builds bare GameObjects by hand, puts cards of one fixture-owned model on a pile view,
// triggers a layout or an effect and compares anchored positions or component state with literal
// numbers. Column and Card make the views, and Ys reads the result back in pile order. The views
// hold raw pointers into the model, which stays valid through TearDown because fixture members are
// destroyed only after it. The player loop is reset on both sides of a test, so no object or frame
// state carries over to the next one.
class PileViewTest : public ::testing::Test {
protected:
    void SetUp() override { engine::PlayerLoop::ResetForTests(); }
    void TearDown() override { engine::PlayerLoop::ResetForTests(); }

    // A column whose card container is `height` tall, with cards of the given height and faces.
    SolitaireTableauPile* Column(float height, float cardHeight, const std::vector<bool>& faces)
    {
        // Cards 0, 1, 2 and so on come from the one model on every call, so a second column in the
        // same test shares its cards with the first and rewrites their faceUp. Check a column
        // before building the next.
        auto* go = engine::GameObject::Create("Column");
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->set_sizeDelta({100, height});
        auto* pile = go->AddComponent<SolitaireTableauPile>();
        auto* container = engine::GameObject::Create("Cards")->AddComponent<engine::RectTransform>();
        container->SetParent(rt, false);
        container->set_sizeDelta({100, height});
        pile->m_rtCardsContainer = container;
        for (size_t i = 0; i < faces.size(); ++i) pile->AddCard(Card(static_cast<int>(i), faces[i], cardHeight));
        return pile;
    }
    CardUI* Card(int index, bool faceUp, float cardHeight = CardUI::kHeight)
    {
        engine::GameObject* go = CardUI::BuildTemplate();
        go->SetActive(true);
        auto* view = go->GetComponent<CardUI>();
        view->rectTransform()->set_sizeDelta({CardUI::kWidth, cardHeight});
        // The type needs its namespace here because inside this class the plain name Card finds
        // the member function first.
        CardGame::Card* card = model.GetCard(index);
        card->faceUp = faceUp;
        view->cardInfo = card;
        return view;
    }
    static std::vector<float> Ys(const PileUI& pile)
    {
        std::vector<float> ys;
        for (const auto& v : pile.cardUIs()) ys.push_back(v->rectTransform()->anchoredPosition().y);
        return ys;
    }

    Table model;
};

TEST_F(PileViewTest, ColumnSqueezesBothIntervalsByOneRatio)
{
    struct Case {
        float height, card;
        std::vector<bool> faces;
        std::vector<float> ys;
    };
    // The first card's centre is at height / 2 - card / 2, and each further one is lower by 30
    // after a face-down card or 70 after a face-up one. In the 400 row, 200 is left below the
    // first card for gaps of 300, so the ratio is 2/3 and the gaps become 20 and 46.667.
    const std::vector<Case> cases{
        // 3 down and 4 up need 200 + 90 + 210 = 500; in 400 both intervals lose a third.
        {400, 200, {false, false, false, true, true, true, true}, {100, 80, 60, 40, -6.667f, -53.333f, -100}},
        // Tall enough: 30 and 70.
        {500, 200, {false, false, false, true, true, true, true}, {150, 120, 90, 60, -10, -80, -150}},
        {900, 200, {false, true, true}, {350, 320, 250}},
        // One card sits at the top whatever the height, even in a container shorter than it.
        {400, 200, {true}, {100}},
        {100, 200, {false}, {-50}},
        // No face-up card, a container shorter than a card, nothing to divide: the gaps close, no NaN.
        {100, 200, {false, false, false}, {-50, -50, -50}},
        {0, 0, {false, true}, {0, 0}},
    };
    for (const Case& c : cases) {
        SolitaireTableauPile* pile = Column(c.height, c.card, c.faces);
        pile->Relayout();
        const std::vector<float> ys = Ys(*pile);
        ASSERT_EQ(ys.size(), c.ys.size());
        for (size_t i = 0; i < ys.size(); ++i) {
            EXPECT_FALSE(std::isnan(ys[i]));
            EXPECT_NEAR(ys[i], c.ys[i], 0.01f) << "height " << c.height << " card " << i;
        }
        // The last card's bottom edge meets the container's bottom when squeezed.
        if (c.height == 400 && c.faces.size() == 7) {
            // Only the squeezed row has this height and seven cards. Its last centre is -100, and
            // half a card lower is -200, which is -400 / 2.
            EXPECT_NEAR(ys.back() - c.card / 2, -c.height / 2, 0.01f);
        }
    }
}

TEST_F(PileViewTest, WasteFansItsTopThree)
{
    // Each row gives both the number of cards and their x from bottom to top. The newest card is
    // at 54 whatever the count, the two before it step left by 54, and all deeper ones share -54,
    // so five cards give -54 three times, then 0 and 54.
    const std::vector<std::vector<float>> xs{{54}, {0, 54}, {-54, 0, 54}, {-54, -54, -54, 0, 54}};
    for (const auto& expected : xs) {
        auto* go = engine::GameObject::Create("Waste");
        go->AddComponent<engine::RectTransform>();
        auto* waste = go->AddComponent<SolitaireWastePile>();
        waste->m_rtCardsContainer = engine::GameObject::Create("Cards")->AddComponent<engine::RectTransform>();
        for (size_t i = 0; i < expected.size(); ++i) waste->AddCard(Card(static_cast<int>(i), true));
        waste->Relayout();
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_FLOAT_EQ(waste->cardUIs()[i]->rectTransform()->anchoredPosition().x, expected[i]);
            EXPECT_FLOAT_EQ(waste->cardUIs()[i]->rectTransform()->anchoredPosition().y, 0);
        }
    }
}

TEST_F(PileViewTest, ColumnRelaysWhenItsSizeChangesButNotOnItsFirstFrame)
{
    SolitaireTableauPile* pile = Column(400, 200, {false, true});
    CardUI* top = pile->cardUIs().back().get();
    // A position no layout would give, so that any relayout shows as a change.
    top->SetPosition({999, 999});
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(top->rectTransform()->anchoredPosition(), (engine::Vector2{999, 999})) << "the first frame only notes the size";
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(top->rectTransform()->anchoredPosition(), (engine::Vector2{999, 999})) << "unchanged size, no relayout";
    // The pile and its card container are resized together, as Column made them equal. At 600 the
    // first card is at 300 - 100 = 200, and the face-down card puts the top one 30 lower, at 170.
    static_cast<engine::RectTransform*>(pile->transform())->set_sizeDelta({100, 600});
    pile->m_rtCardsContainer->set_sizeDelta({100, 600});
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_NEAR(top->rectTransform()->anchoredPosition().y, 200 - 30, 0.01f) << "relaid the next frame";
}

TEST_F(PileViewTest, FoundationEffectNeedsACard)
{
    auto* go = engine::GameObject::Create("Foundation");
    go->AddComponent<engine::RectTransform>();
    auto* pile = go->AddComponent<SolitaireFoundationPile>();
    engine::GameObject* burst = engine::GameObject::Create("Effect");
    burst->SetActive(false);
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    // With playOnAwake off, activating the object does not start the particles by itself, so
    // isPlaying tells whether the effect was really played.
    particles->playOnAwake = false;
    auto* effect = burst->AddComponent<CollectionEffect>();
    effect->m_particleSystem = particles;
    // This grey matches none of the four materials, so a changed start colour betrays an effect
    // that got as far as choosing one.
    const engine::Color unset{0.5f, 0.5f, 0.5f, 1};
    particles->startColor = unset;
    effect->m_materials = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    pile->m_collectionEffect = effect;
    // Runs one frame first, so a start that takes effect only on the next tick is caught too, then
    // looks for any of three traces: the object active, the particles playing, the colour changed.
    const auto played = [&] {
        engine::PlayerLoop::Tick(1.0 / 60);
        return burst->activeSelf() || particles->isPlaying() || !(particles->startColor == unset);
    };

    pile->PlayCollectionEffect();
    EXPECT_FALSE(played()) << "no model pile";
    pile->pileInfo = model.foundation.piles[0].get();
    pile->PlayCollectionEffect();
    EXPECT_FALSE(played()) << "an empty pile";

    // Two cards of different suits: the burst takes the bottom one's colour.
    CardGame::Card* bottom = model.GetCard(2 * 13);
    pile->pileInfo->AddCard(bottom);
    pile->pileInfo->AddCard(model.GetCard(0));
    pile->PlayCollectionEffect();
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_TRUE(particles->isPlaying());
    // The material is indexed by the suit of the first card added. Card 0, added last, has another
    // suit, so taking the top card's colour would fail here.
    EXPECT_EQ(particles->startColor, effect->m_materials[static_cast<size_t>(ToInt(bottom->suit))]);
}

} // namespace
