// The token effect frame by frame: how many tokens fly, when the first and the last land, the
// "+N" text, and what a close before the end still calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/ui/UIFixture.h"
#include "rewards/coin/TokensFlyEffect.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Calls {
    std::vector<float> arrived;  // remainDuration of each arrival call
    std::vector<float> arrivedAt;
    int finished = 0;
    float finishedAt = -1;
};

class TokensFly : public uitest::UITest {
protected:
    TokensFlyEffect* Show(int tokens, bool text = true, TokensFlyEffect::TextType type = TokensFlyEffect::TextType::COIN) {
        effect = TokensFlyEffect::Show(type, tokens, nullptr, {100, 200, 0}, {900, 1700, 0}, {0, 0},
                                       [this] {
                                           ++calls.finished;
                                           calls.finishedAt = now;
                                       },
                                       [this](float remain) {
                                           calls.arrived.push_back(remain);
                                           calls.arrivedAt.push_back(now);
                                       },
                                       {0, 0}, EffectSound::None, text);
        return effect.get();
    }
    void Step() {
        Frame();
        now += kFrame;
    }
    void StepFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Step();
    }
    int ActiveTokens() const {
        int n = 0;
        if (effect)
            for (const auto& t : effect->m_tokenObjs)
                if (t && t->activeSelf()) ++n;
        return n;
    }

    engine::Ref<TokensFlyEffect> effect;
    Calls calls;
    float now = 0;
};

TEST_F(TokensFly, LandsTokensInTurnAndReportsTheFirstArrivalWithTheTimeTheRestNeed) {
    struct Case {
        int tokens;
        int used;
    };
    for (const Case c : {Case{1, 1}, Case{5, 5}, Case{15, 15}, Case{40, 15}}) {
        SCOPED_TRACE(c.tokens);
        calls = {};
        now = 0;
        ASSERT_TRUE(Show(c.tokens));
        Step();
        EXPECT_EQ(effect->usedCount(), c.used);
        EXPECT_EQ(ActiveTokens(), c.used);
        // The text shows the whole amount, pool or no pool.
        EXPECT_EQ(effect->m_tokensNumText->text(), "+" + std::to_string(c.tokens));

        const float last = 0.71f + 0.055f * static_cast<float>(c.used - 1);
        const float first = last - 0.035f * static_cast<float>(c.used - 1);
        while (effect && now < 2.0f) {
            const int before = ActiveTokens();
            Step();
            // Tokens only ever leave, one flight at a time.
            if (effect) {
                EXPECT_LE(ActiveTokens(), before);
            }
        }
        ASSERT_EQ(calls.arrived.size(), 1u);
        EXPECT_NEAR(calls.arrived[0], 0.035f * static_cast<float>(c.used - 1), 1e-5f);
        EXPECT_NEAR(calls.arrivedAt[0], first, 2.5f * kFrame);
        EXPECT_EQ(calls.finished, 1);
        EXPECT_NEAR(calls.finishedAt, last, 2.5f * kFrame);
        // It lands before the 1.5 s safety close even with a full pool.
        EXPECT_LT(calls.finishedAt, TokensFlyEffect::kSafetyClose);
        EXPECT_FALSE(effect);
    }
}

TEST_F(TokensFly, TokensMoveTowardTheEndOnlyAfterTheirFadeIn) {
    ASSERT_TRUE(Show(3));
    Step();
    engine::GameObject* lead = effect->m_tokenObjs.back().get();
    const engine::Vector3 start = lead->transform()->position();
    StepFor(0.3f);  // still fading in
    EXPECT_EQ(lead->transform()->position(), start);
    std::vector<float> distances;
    while (lead->activeSelf() && now < 1.2f) {
        Step();
        const engine::Vector3 d = lead->transform()->position() - engine::Vector3{900, 1700, 0};
        distances.push_back(d.magnitude());
    }
    ASSERT_GT(distances.size(), 10u);
    // The in-back ease first draws back a little, then closes in on the end.
    EXPECT_LT(distances[distances.size() - 2], distances[distances.size() / 2]);
}

TEST_F(TokensFly, TextShowsForMoreThanOneTokenWhenAskedAndCoinTextShrinksAway) {
    ASSERT_TRUE(Show(1));
    Step();
    EXPECT_FALSE(effect->m_tokensNumText->gameObject()->activeSelf());
    ASSERT_TRUE(Show(6, false));
    Step();
    EXPECT_FALSE(effect->m_tokensNumText->gameObject()->activeSelf());

    ASSERT_TRUE(Show(6, true));
    Step();
    engine::Ref<engine::Text> coinText = effect->m_tokensNumText;
    ASSERT_TRUE(Show(6, true, TokensFlyEffect::TextType::EXP));
    Step();
    engine::Ref<engine::Text> expText = effect->m_tokensNumText;
    EXPECT_TRUE(coinText->gameObject()->activeSelf());
    StepFor(0.4f);
    EXPECT_NEAR(coinText->transform()->localScale().x, 1, 1e-4f);
    StepFor(0.45f);  // the flight began 0.41 s in; the coin text shrank away 0.1 s later, over 0.3 s
    ASSERT_TRUE(coinText);
    ASSERT_TRUE(expText);
    EXPECT_NEAR(coinText->transform()->localScale().x, 0, 1e-4f);
    EXPECT_NEAR(expText->transform()->localScale().x, 1, 1e-4f);
}

TEST_F(TokensFly, ClosingBeforeAnyTokenLandsStillArrivesWithNoTimeLeftThenFinishesOnce) {
    ASSERT_TRUE(Show(10));
    StepFor(0.2f);
    Tessel::EventSystem::S().Send(UICommonMessage::CloseTokensFlyEffect);
    ASSERT_EQ(calls.arrived.size(), 1u);
    EXPECT_EQ(calls.arrived[0], 0);
    EXPECT_EQ(calls.finished, 1);
    StepFor(1.5f);  // neither the flights nor the safety close call again
    EXPECT_EQ(calls.arrived.size(), 1u);
    EXPECT_EQ(calls.finished, 1);
    EXPECT_FALSE(effect);
}

TEST_F(TokensFly, ClosingAfterTheFirstLandingOnlyFinishes) {
    ASSERT_TRUE(Show(15));
    while (calls.arrived.empty() && now < 1.5f) Step();
    ASSERT_EQ(calls.arrived.size(), 1u);
    EXPECT_EQ(calls.finished, 0);
    Tessel::EventSystem::S().Send(UICommonMessage::CloseTokensFlyEffect);
    EXPECT_EQ(calls.arrived.size(), 1u);
    EXPECT_EQ(calls.finished, 1);
    StepFor(1.0f);
    EXPECT_EQ(calls.finished, 1);
}

TEST_F(TokensFly, TheSafetyCloseEndsAnEffectWhoseTokensCannotFly) {
    // A template without tokens never lands one; at 1.5 s the caller still hears both.
    ASSERT_TRUE(Show(4));
    effect->m_tokenObjs.clear();
    StepFor(1.4f);
    EXPECT_EQ(calls.finished, 0);
    StepFor(0.2f);
    ASSERT_EQ(calls.arrived.size(), 1u);
    EXPECT_EQ(calls.arrived[0], 0);
    EXPECT_EQ(calls.finished, 1);
    EXPECT_FALSE(effect);
}

TEST_F(TokensFly, NoTokensFinishesAtOnceWithoutArriving) {
    ASSERT_TRUE(Show(0));
    Step();
    EXPECT_TRUE(calls.arrived.empty());
    EXPECT_EQ(calls.finished, 1);
    Step();
    EXPECT_FALSE(effect);
}

}  // namespace

// Callers with no place of their own give the world origin: the gain rises from the middle of the
// view, whatever its shape, and its whole "+N" is on screen.
TEST_F(TokensFly, AStartAtTheWorldOriginRisesFromTheMiddleOfTheViewWithItsWholeText) {
    struct Case {
        int w, h;
    };
    const int w0 = engine::Screen::width(), h0 = engine::Screen::height();
    for (const Case c : {Case{1080, 1920}, Case{540, 960}, Case{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Screen::SetSize(c.w, c.h);
        Frame();  // the canvases take the new shape
        effect = TokensFlyEffect::Show(TokensFlyEffect::TextType::COIN, 175, nullptr, engine::Vector3::zero(),
                                       {900, 1700, 0}, {0, 0}, nullptr, nullptr, {0, 0}, EffectSound::None, true);
        ASSERT_TRUE(effect);
        Step();
        const engine::Vector3 at = effect->m_contentObj->transform()->position();
        EXPECT_NEAR(at.x, c.w / 2.f, 1);
        EXPECT_NEAR(at.y, c.h / 2.f, 1);
        auto* text = dynamic_cast<engine::RectTransform*>(effect->m_tokensNumText->transform());
        ASSERT_TRUE(text);
        engine::Vector3 corners[4];
        text->GetWorldCorners(corners);
        for (const engine::Vector3& p : corners) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, c.w);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, c.h);
        }
        EXPECT_EQ(effect->m_tokensNumText->text(), "+175");
        effect->ForceClose();
        Step();
    }
    engine::Screen::SetSize(w0, h0);
}
