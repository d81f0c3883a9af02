// Theme and setting changes on the table with the catalogue and the generated art: every theme paints
// every card and column with real pictures, and the table effect is replaced, never stacked.
#include <gtest/gtest.h>

#include <string>

#include "cardgame/Card.h"
#include "cardgame/CardGameDefines.h"
#include "cardgame/CardBackTheme.h"
#include "cardgame/CardFaceTheme.h"
#include "cardgame/CardTheme.h"
#include "cardgame/EffectTheme.h"
#include "cardgame/TableTheme.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "cardgame/table/TableFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace {

using namespace tabletest;
using CardGame::Theme;

// Runs every test in portrait and in landscape, on a table bound to one fixed four-suit deal. A
// test stores a theme index or a setting through DataMgr, asks the table to reload that one kind
// of thing, and compares what the table then shows with the catalogue entry read through
// defines(). The store must come before the reload, because the reload call carries only a type
// and not the chosen index. DataMgr outlives a single test, so TearDown puts the theme indices
// back to 0.
class TableTheme : public TableFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        Open(GetParam() ? 1080 : 1920, GetParam() ? 1920 : 1080);
        Bind(SpiderTest::RoundFixture::Deal(21, CardGame::Spider::GameMode::FourSuit));
        table->Reload();
    }
    void TearDown() override
    {
        DataMgr& data = DataMgr::S();
        // The face theme is chosen separately for each of 52 faces, so the reset needs a loop;
        // back, table and effect have one index each.
        for (int i = 0; i < 52; ++i) data.SetUsingCardFaceThemeIndex(i, 0);
        data.SetUsingCardBackThemeIndex(0);
        data.SetUsingTableThemeIndex(0);
        data.SetUsingEffectThemeIndex(0);
        TableFixture::TearDown();
    }
    const CardGame::CardGameDefines& defines() const { return DataMgr::S().cardGameDefines(); }
};

TEST_P(TableTheme, EveryFaceThemePaintsEveryCardWithPicturesOfItsOwn)
{
    // With a single theme the loop would pass without ever switching pictures.
    ASSERT_GE(defines().cardFaces.size(), 2u) << "the catalogue offers a second face theme";
    for (size_t f = 0; f < defines().cardFaces.size(); ++f) {
        // The choice covers 52 faces, while the table below holds 104 cards, the two packs of a
        // spider game.
        for (int i = 0; i < 52; ++i) DataMgr::S().SetUsingCardFaceThemeIndex(i, static_cast<int>(f));
        // Each theme is tried at both sizes, so a picture that exists for only one of them is
        // noticed.
        for (auto& size : {Setting::CardSize::Medium, Setting::CardSize::Large}) {
            DataMgr::S().settings().cardSize = size;
            table->ReloadTheme(Theme::Type::CardFace);
            const CardGame::CardFaceTheme& theme = defines().cardFaces[f];
            for (int id = 0; id < 104; ++id) {
                CardUI* v = table->GetCardUI(id);
                SCOPED_TRACE("theme " + theme.id + " card " + std::to_string(id));
                // Checked before the comparison: a null sprite would equal a null theme resource
                // and pass.
                ASSERT_TRUE(v->m_imageCardFront->sprite());
                EXPECT_EQ(v->m_imageCardFront->sprite(), theme.cardFace.resource);
                // Number and suit pictures are checked for presence only; the face picture above
                // is the one compared with the theme.
                EXPECT_TRUE(v->m_imageCardNum->sprite());
                EXPECT_TRUE(v->m_imageCardMainSuit->sprite());
                EXPECT_TRUE(v->m_imageCardSubSuit->sprite());
            }
        }
    }
}

TEST_P(TableTheme, EveryBackThemePaintsEveryCardsBack)
{
    ASSERT_GE(defines().cardBacks.size(), 2u);
    for (size_t b = 0; b < defines().cardBacks.size(); ++b) {
        DataMgr::S().SetUsingCardBackThemeIndex(static_cast<int>(b));
        table->ReloadTheme(Theme::Type::CardBack);
        // Without this a theme with no picture would match cards that show none.
        ASSERT_TRUE(defines().cardBacks[b].resource) << defines().cardBacks[b].id;
        for (int id = 0; id < 104; ++id)
            EXPECT_EQ(table->GetCardUI(id)->m_imageCardBack->sprite(), defines().cardBacks[b].resource) << id;
    }
}

TEST_P(TableTheme, EveryTableThemeHasABackgroundAndPaintsTheColumnAreas)
{
    ASSERT_GE(defines().tableThemes.size(), 2u);
    for (size_t t = 0; t < defines().tableThemes.size(); ++t) {
        DataMgr::S().SetUsingTableThemeIndex(static_cast<int>(t));
        const CardGame::TableTheme& theme = defines().tableThemes[t];
        SCOPED_TRACE(theme.id);
        EXPECT_TRUE(theme.tableBg.bgResource());
        const auto area = theme.tableBg.areaBgResource();
        // The area picture must exist first, or ten empty columns would count as correctly
        // painted.
        ASSERT_TRUE(area);
        table->ReloadTheme(Theme::Type::TableBg);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(table->m_goTableauPiles[i]->m_imageAreaBg->sprite(), area) << i;
    }
}

TEST_P(TableTheme, ATableEffectIsReplacedAndAThemeWithoutOneLeavesNone)
{
    // -1 means not found, which the two asserts after the loop turn into a failure.
    int withEffect = -1, without = -1;
    // The conditional picks which of the two variables is assigned, and the last match wins:
    // effects with, without and with a resource give withEffect 2 and without 1.
    for (size_t e = 0; e < defines().effectThemes.size(); ++e)
        (defines().effectThemes[e].resource ? withEffect : without) = static_cast<int>(e);
    ASSERT_GE(withEffect, 0);
    ASSERT_GE(without, 0);
    engine::Transform* container = table->m_tfEffectContainer.get();
    DataMgr::S().SetUsingEffectThemeIndex(withEffect);
    table->ReloadTheme(Theme::Type::TableEffect);
    // The second reload of the same theme is the point: an effect added without removing the old
    // one would make two children.
    table->ReloadTheme(Theme::Type::TableEffect);
    // A frame passes before counting, so that a removal put off to the end of the frame has taken
    // place.
    Frame();
    EXPECT_EQ(container->childCount(), 1);
    DataMgr::S().SetUsingEffectThemeIndex(without);
    table->ReloadTheme(Theme::Type::TableEffect);
    Frame();
    EXPECT_EQ(container->childCount(), 0);
}

// A card-size change re-lays the columns with the size's face spacing.
TEST_P(TableTheme, ACardSizeChangeRelaysEveryColumn)
{
    // Measures the step between two neighbouring cards whose covered card is face up. Every match
    // overwrites the value, so the last such pair in the column counts, not the widest. Without a
    // match it returns 0, which the checks below reject.
    auto gap = [&] {
        const auto& cards = table->m_goTableauPiles[0]->cardUIs();
        float best = 0;
        for (size_t i = 1; i < cards.size(); ++i) {
            const auto* below = cards[i - 1]->cardInfo;
            if (below && below->faceUp)
                best = cards[i - 1]->rectTransform()->anchoredPosition().y - cards[i]->rectTransform()->anchoredPosition().y;
        }
        return best;
    };
    // A face-up card over a face-up card in column 0: deal one row from the stock.
    ASSERT_NE(round->OnPileClick(), nullptr);
    // The deal changed the round directly, so the table has to be laid out from it again before
    // measuring.
    table->Reload();
    EXPECT_NEAR(gap(), table->m_goTableauPiles[0]->kCardFaceDefaultInterval, 0.01f);
    DataMgr::S().settings().cardSize = Setting::CardSize::Large;
    // No frame runs between this call and the measurement, so the new spacing must be in place
    // when the call returns.
    table->ReloadSetting(Setting::Type::CardSize);
    EXPECT_NEAR(gap(), table->m_goTableauPiles[0]->kCardFaceLargeInterval, 0.01f);
}

// Bool() supplies false and true, which become the landscape and portrait suffixes of the test
// names.
INSTANTIATE_TEST_SUITE_P(Orientations, TableTheme, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "portrait" : "landscape"); });

}  // namespace
