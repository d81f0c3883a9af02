// A small table drawn offscreen at 1080 x 1920 from the generated art: a card face, a card turned
// 60 degrees about y, a text with "#coin#" and a button. A few pixels are checked and the picture
// is kept in the test output for a reviewer.
#include <gtest/gtest.h>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

std::shared_ptr<Sprite> Art(const std::string& path) {
    auto s = Sprite::Load("art/" + path);
    EXPECT_TRUE(s) << "missing generated art " << path << " (the spider_art target draws it)";
    return s;
}

class CardSceneTest : public UiTest {
protected:
    RectTransform* Picture(const char* name, Transform* parent, const std::string& art, Vector2 pos, Vector2 size,
                           Vector2 anchor = {0.5f, 0.5f}) {
        RectTransform* rt = enginetest::NewRect(name, parent);
        rt->SetAnchors(anchor, anchor);
        rt->set_anchoredPosition(pos);
        rt->set_sizeDelta(size);
        if (!art.empty()) rt->gameObject()->AddComponent<Image>()->set_sprite(Art(art));
        return rt;
    }
    // A card view as the game builds one: back, then the front with number, small and big suit.
    RectTransform* Card(const char* name, Transform* parent, Vector2 pos, bool faceUp) {
        RectTransform* card = Picture(name, parent, "", pos, {180, 252});
        Picture("Back", card, "cardbacks/back_blue.png", {0, 0}, {180, 252})->gameObject()->SetActive(!faceUp);
        RectTransform* front = Picture("Front", card, "cardfaces/classic/bg.png", {0, 0}, {180, 252});
        front->gameObject()->SetActive(faceUp);
        // White, tinted with the suit colour as the card view does.
        Picture("Num", front, "cardfaces/classic/num_Q.png", {34, -36}, {44, 50}, {0, 1})
            ->gameObject()->GetComponent<Image>()->set_color({0.78f, 0.16f, 0.16f, 1});
        Picture("SubSuit", front, "cardfaces/classic/suit_sub_heart.png", {34, -82}, {30, 30}, {0, 1});
        Picture("MainSuit", front, "cardfaces/classic/head_red_Q.png", {14, -20}, {126, 162});
        return card;
    }
    static Color32 At(const SoftwareRenderer& r, float x, float yFromBottom) {
        return r.GetPixel(static_cast<int>(x), static_cast<int>(1920 - yFromBottom));
    }
};

TEST_F(CardSceneTest, TableWithCardsCoinTextAndButtonDrawsWhereItShould) {
    Canvas* canvas = enginetest::NewCanvas("Canvas");
    Transform* root = canvas->transform();
    RectTransform* bg = Picture("Table", root, "tables/table_green/Portrait.png", {0, 0}, {0, 0});
    bg->SetAnchors({0, 0}, {1, 1});

    Card("C_11", root, {-220, 400}, true);
    RectTransform* turned = Card("C_50", root, {220, 400}, false);
    turned->set_localEulerAngles({0, 60, 0});

    RectTransform* label = Picture("Coins", root, "", {-100, -100}, {600, 100});
    auto* text = label->gameObject()->AddComponent<InlineText>();
    text->SetPicture("coin", Art("ui/icon_coin.png"));
    text->set_fontSize(80);
    text->set_alignment(TextAnchor::MiddleLeft);
    text->set_text("#coin# 1,250");

    RectTransform* button = Picture("Play", root, "ui/button_green.png", {0, -500}, {420, 150});
    button->gameObject()->GetComponent<Image>()->set_type(Image::Type::Sliced);
    button->gameObject()->AddComponent<Button>();
    RectTransform* caption = Picture("Label", button, "", {0, 6}, {420, 150});
    auto* ct = caption->gameObject()->AddComponent<Text>();
    ct->set_text("Play");
    ct->set_fontSize(64);
    ct->set_fontStyle(FontStyle::Bold);
    ct->set_alignment(TextAnchor::MiddleCenter);

    SoftwareRenderer out(1080, 1920);
    UISystem::S().Render(out, Color::black());
    const std::string png = enginetest::TestOutputPath("card_scene.png");
    ASSERT_TRUE(out.SavePNG(png));

    // The face card spans x 230..410, y 1234..1486 (screen, from the bottom). Just inside its
    // right edge is paper; the very corner is rounded off, showing the green table.
    const Color32 paper = At(out, 400, 1300);
    EXPECT_GT(paper.r, 235);
    EXPECT_GT(paper.g, 235);
    EXPECT_GT(paper.b, 220);
    const Color32 corner = At(out, 231, 1485);
    EXPECT_LT(corner.r, 120);
    EXPECT_GT(corner.g, corner.r);
    // The red queen's number sits in the top-left corner (a 44 x 50 box centred 34, 36 in).
    int red = 0;
    for (int x = 242; x < 286; ++x)
        for (int y = 1425; y < 1475; ++y)
            if (const Color32 p = At(out, static_cast<float>(x), static_cast<float>(y)); p.r > 150 && p.g < 90) ++red;
    EXPECT_GT(red, 150);

    // Turned 60 degrees, the back shows at half its width: 45 px either side of x 760.
    const Color32 inside = At(out, 760 + 35, 1360);
    EXPECT_GT(inside.b, inside.r + 40);  // blue back
    const Color32 beyond = At(out, 760 + 60, 1360);
    EXPECT_GT(beyond.g, beyond.b);  // table
    EXPECT_LT(beyond.r, 120);

    // The coin stands where "#coin#" was written: at the left end of the line (x 140), in gold.
    const Color32 coin = At(out, 140 + 30, 860);
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 140);
    EXPECT_LT(coin.b, 110);
    // The number follows it in white.
    int white = 0;
    for (int x = 240; x < 600; ++x)
        for (int y = 830; y < 890; ++y)
            if (const Color32 p = At(out, static_cast<float>(x), static_cast<float>(y)); p.r > 230 && p.g > 230 && p.b > 230) ++white;
    EXPECT_GT(white, 500);

    // The button is green around its white caption.
    const Color32 btn = At(out, 540 - 170, 460);
    EXPECT_GT(btn.g, btn.r + 40);
    EXPECT_GT(btn.g, btn.b + 40);
}

}  // namespace
