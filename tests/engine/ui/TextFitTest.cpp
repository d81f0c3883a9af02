// A wrapping text keeps inside its rectangle: shrunk on one line where the rectangle holds one,
// wrapped where it holds more, never below the floor; best fit and overflowing texts keep theirs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextInk.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

class TextFitTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(1080, 1920);
        canvas = enginetest::NewCanvas("Canvas");
    }
    Text* Label(const std::string& s, Vector2 size, int fontSize) {
        RectTransform* rt = enginetest::NewRect("Label", canvas->transform());
        rt->set_sizeDelta(size);
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->set_text(s);
        t->set_fontSize(fontSize);
        t->set_alignment(TextAnchor::MiddleCenter);
        return t;
    }
    // A plain text draws each line as one run of glyphs.
    static int DrawnLines(Text& t) {
        int runs = 0;
        for (const Mesh::Part& p : t.GetMesh().parts()) runs += p.texture ? 1 : 0;
        return runs;
    }
    Canvas* canvas = nullptr;
};

TEST_F(TextFitTest, AWrappingTextShrinksIntoItsRectangleOnTheLinesItHolds) {
    struct Case {
        const char* text;
        Vector2 box;
        int fontSize;
        int lines;  // drawn on; 0 for more than one
        bool shrinks;
    };
    const Case cases[] = {
        {"Settings", {300, 60}, 40, 1, false},                  // fits as it is
        {"Einstellungen", {150, 60}, 40, 1, true},              // one word too wide for its button
        {"T\xC3\xA4gliche Herausforderung", {300, 60}, 40, 1, true},  // a one-line box never wraps
        {"Gewinne 1 Spiel mit zwei Farben oder sieh dir ein Video an", {400, 100}, 36, 0, true},
        {"Win 2 games", {400, 100}, 36, 1, false},              // two lines' room, one line's text
        {"Day 1\nDay 2\nDay 3", {200, 100}, 40, 3, true},        // its own line breaks fit the height
        {"Watch a video to get <size=52>x7</size> the coins!", {400, 110}, 44, 0, true},  // a bigger size inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = Label(c.text, c.box, c.fontSize);
        const auto ink = enginetest::InkRect(*t);
        ASSERT_TRUE(ink.has_value());
        EXPECT_TRUE(enginetest::InkInside(*ink, t->rectTransform()->rect(), 0.5f))
            << ink->xMin() << "," << ink->yMin() << " " << ink->width << "x" << ink->height;
        EXPECT_FALSE(t->cachedTruncated());
        if (c.lines) EXPECT_EQ(DrawnLines(*t), c.lines); else EXPECT_GT(DrawnLines(*t), 1);
        if (c.shrinks) {
            EXPECT_LT(t->cachedFontSize(), c.fontSize);
            EXPECT_GE(t->cachedFontSize(), static_cast<int>(std::ceil(c.fontSize * Text::kFitFloor)));
        } else {
            EXPECT_EQ(t->cachedFontSize(), c.fontSize);
        }
    }
}

TEST_F(TextFitTest, ATextThatCannotFitStopsAtTheFloor) {
    Text* t = Label("Unbelievably long caption", {60, 40}, 40);
    EXPECT_EQ(t->cachedFontSize(), 20);
}

TEST_F(TextFitTest, BestFitAndOverflowingTextsKeepTheirOwnSizes) {
    Text* best = Label("Einstellungen", {150, 60}, 40);
    best->set_resizeTextForBestFit(true);
    best->resizeTextMinSize = 36;
    EXPECT_EQ(best->cachedFontSize(), 36);  // its own floor, not the shared one
    Text* spill = Label("Einstellungen", {150, 60}, 40);
    spill->set_horizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(spill->cachedFontSize(), 40);
}

TEST_F(TextFitTest, TheFitIsRedoneWhenTheTextChanges) {
    Text* t = Label("OK", {150, 60}, 40);
    EXPECT_EQ(t->cachedFontSize(), 40);
    t->set_text("Einstellungen");
    EXPECT_LT(t->cachedFontSize(), 40);
    t->set_text("OK");
    EXPECT_EQ(t->cachedFontSize(), 40);
}

TEST_F(TextFitTest, AJapaneseLineNeverStartsWithAClosingMark) {
    TextSettings s;
    s.fontSize = 40;
    const float one = LayoutText("\xE3\x81\x82", s, false).width;  // あ
    s.width = one * 4 + 1;
    for (const char* mark : {"\xE3\x80\x82", "\xE3\x80\x81", "\xEF\xBC\x81", "\xE3\x83\xBC"}) {  // 。、！ー
        SCOPED_TRACE(mark);
        const std::string text = std::string("\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82\xE3\x81\x82") + mark;
        const TextLayoutResult lay = LayoutText(text, s, true);
        ASSERT_EQ(lay.lines, 2);
        ASSERT_EQ(lay.runs.size(), 2u);
        EXPECT_GT(lay.runs[1].rect.width, one * 1.5f);  // the last character came down with its mark
    }
}

}  // namespace
