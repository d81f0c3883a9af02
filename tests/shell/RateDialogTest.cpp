// The rating dialog: one rating per dialog, the store offered by the remote chance, the close
// callback, and the prompt's rules.
#include <string>

#include "DialogFixture.h"
#include "engine/ui/Text.h"
#include "foundation/data/GameInfo.h"
#include "platform/PnJni.h"
#include "shell/RateDialog.h"

namespace {

using dialogtest::DialogTest;

// Each test opens one dialog through the fixture and reads the outcome from the dialog's own
// fields, the simulator's open screen and `closed`.
class RateDialogTest : public DialogTest {
protected:
    // The callback only counts, so a close reported twice shows up as 2. One frame has to pass
    // between Show and the lookup. The result can be null, which the parameterised test asserts
    // before using it.
    RateDialog* OpenRate() {
        RateDialog::Show([this] { ++closed; });
        Frame();
        return Opened<RateDialog>(UIDialogName::RateDialog);
    }
    // The caption is read from the child named "ButtonTitle", and the lookup result is used
    // unchecked, so that name in the dialog's layout must stay.
    static std::string DoneCaption(RateDialog* d) {
        return d->m_buttonDone->transform()->Find("ButtonTitle")->gameObject()->GetComponent<engine::Text>()->text();
    }
    static int LitStars(RateDialog* d) {
        int lit = 0;
        // A star is lit when its "Image" child is active; the star button itself is not what
        // changes.
        for (auto& star : d->m_buttonStars) lit += star->transform()->Find("Image")->gameObject()->activeSelf() ? 1 : 0;
        return lit;
    }
    int closed = 0;
};

struct StoreCase {
    const char* name;
    const char* remote;  // the remote settings file, "" for none
    // Counted from 1: a tap on star 5 goes to m_buttonStars[4].
    int stars;
    bool store;
};

class RateStoreChance : public RateDialogTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(RateStoreChance, DoneOpensTheStoreOnlyWhenTheChanceOffersIt) {
    // An empty string writes no settings at all, so those cases run on the built-in defaults.
    if (*GetParam().remote) test_support::WriteRemoteSettings(GetParam().remote);
    RateDialog* dialog = OpenRate();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->m_buttonDone->gameObject()->activeSelf());
    dialog->m_buttonStars[GetParam().stars - 1]->onClick();
    EXPECT_EQ(dialog->rateValue(), GetParam().stars);
    EXPECT_EQ(LitStars(dialog), GetParam().stars);
    EXPECT_TRUE(dialog->m_buttonDone->gameObject()->activeSelf());
    EXPECT_EQ(dialog->showGotoApp(), GetParam().store);
    EXPECT_EQ(DoneCaption(dialog), GetParam().store ? "Go to Store" : "Done");
    EXPECT_EQ(dialog->m_textHint->text(), GetParam().store ? "Thank you! Would you share your rating in the store?"
                                                           : "Thanks for your rating!");
    Tap(dialog->m_buttonDone);
    EXPECT_EQ(android::Simulator::S().nativeScreenOpen(), GetParam().store ? "store page" : "");
    EXPECT_FALSE(IsOpen(UIDialogName::RateDialog));
    EXPECT_EQ(closed, 1);
}

// Five stars follow one chance and the lower ratings the other. Setting one chance to 0 while the
// other keeps its default shows which one was read: four stars still get the store with the
// five-star chance at 0.
INSTANTIATE_TEST_SUITE_P(
    Remote, RateStoreChance,
    ::testing::Values(StoreCase{"defaults_five", "", 5, true}, StoreCase{"defaults_two", "", 2, true},
                      StoreCase{"five_at_zero", R"({"69_RateIn5StarStoreProb": 0})", 5, false},
                      StoreCase{"four_ignores_five_star_chance", R"({"69_RateIn5StarStoreProb": 0})", 4, true},
                      StoreCase{"three_at_zero", R"({"69_RateInStoreProb": 0})", 3, false},
                      StoreCase{"five_ignores_other_chance", R"({"69_RateInStoreProb": 0})", 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RateDialogTest, ASecondStarChangesNothingAndCloseNeverOpensTheStore) {
    test_support::WriteRemoteSettings(R"({"69_RateInStoreProb": 0})");
    RateDialog* dialog = OpenRate();
    // Two stars with the lower chance at 0 give no store. Had the later tap on star 5 counted, the
    // untouched five-star chance would have turned showGotoApp true.
    dialog->m_buttonStars[1]->onClick();
    dialog->m_buttonStars[4]->onClick();
    EXPECT_EQ(dialog->rateValue(), 2);
    EXPECT_EQ(LitStars(dialog), 2);
    EXPECT_FALSE(dialog->showGotoApp());
    Tap(dialog->m_buttonClose);
    Tap(dialog->m_buttonClose);  // before the dialog is gone: no second callback
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(android::Simulator::S().nativeScreenOpen(), "");
}

TEST_F(RateDialogTest, OpeningCountsAsShownSoThePromptNoLongerOffersItself) {
    EXPECT_TRUE(RateDialog::HasAutoShow());
    // Opened by name, as the settings do: no close callback, still counted.
    UIMgr::S().OpenUIDialog(UIDialogName::RateDialog);
    Frame();
    EXPECT_EQ(DataMgr::S().gameInfo().showRatePanelCount(), 1);
    EXPECT_FALSE(RateDialog::HasAutoShow());
    Tap(Opened<RateDialog>(UIDialogName::RateDialog)->m_buttonClose);
    // OpenUIDialog was given no callback, so the fixture's counter must stay at 0.
    EXPECT_EQ(closed, 0);
}

TEST_F(RateDialogTest, ThePromptStaysHiddenInAHiddenCountry) {
    const std::string country = PnJni::GetCountryCode();
    // The list is one string with brackets inside it, not a JSON array: for a country "US" the
    // file reads {"69_RateHiddenCountries": "[US]"}. Using the reported country keeps the test
    // independent of the device's region.
    test_support::WriteRemoteSettings(R"({"69_RateHiddenCountries": "[)" + country + R"(]"})");
    EXPECT_FALSE(RateDialog::HasAutoShow()) << country;
}

}  // namespace
