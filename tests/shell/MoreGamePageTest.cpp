// The more-games page: two cells a row, each popping in after the one before, the content grown by
// rows and banner; the cells' icons read from the device within their limits, and their buttons
// reporting the impression, then the click.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "android/ClassRegistry.h"
#include "engine/net/TextureRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/PnJni.h"
#include "platform/crosspromotion/MoreGameCell.h"
#include "platform/crosspromotion/MoreGamePage.h"
#include "shell/DialogFixture.h"
#include "shell/WinChainDialogs.h"
#include "support/LogRecorder.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using android::Simulator;

// Opens the more-games page on lists written to disk and checks its layout, its pop-in timing, its
// icon loading and what its buttons report. A test writes icons and a JSON list first and then
// calls OpenPage, since the page reads the list when it is shown. The cell tests skip the page and
// build the template directly, filling it through InitData with a flag that picks the page or the
// strip look. Reports are read from the class registry, which records calls to the platform side,
// so it is cleared before calls are counted.
class MoreGames : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterWinChainDialogs();  // the cell's template, as the game scene registers it
        // The icons lie under the app's persistent data path, so the cells read them as ordinary
        // files on the device.
        m_folder = fs::path(engine::Application::persistentDataPath()) / "native" / "icons";
        fs::create_directories(m_folder);
        // Calls are counted from the last clearing, so whatever setting up recorded must not add
        // to a test's totals.
        android::ClassRegistry::S().ClearCalls();
    }
    void TearDown() override {
        fs::remove(Simulator::MoreGamesPath());
        fs::remove_all(m_folder);
        DialogTest::TearDown();
    }
    // Writes a real 8 by 8 PNG and returns its path, so a test can name a picture that decodes.
    std::string Icon(const std::string& name) {
        engine::Texture2D picture(8, 8);
        const std::string path = (m_folder / name).string();
        EXPECT_TRUE(picture.SavePNG(path));
        return path;
    }
    static Json Game(const std::string& name, const std::string& icon, bool tracker = false) {
        Json g = {{"package", "com.example." + name}, {"name", name}, {"c_native_img_url", icon}};
        if (tracker) g["adjust_tracker"] = "trk";
        return g;
    }
    // Replaces the whole list. The stream closes with the statement, so the file is complete when
    // the page opens.
    static void List(const Json& games) {
        fs::create_directories(fs::path(Simulator::MoreGamesPath()).parent_path());
        std::ofstream(Simulator::MoreGamesPath()) << games.dump();
    }
    // The frame after Show lets the page come up. Callers check the result for null before using
    // it.
    MoreGamePage* OpenPage() {
        MoreGamePage::Show();
        Frame();
        return Opened<MoreGamePage>(UIDialogName::MoreGameDialog);
    }
    static size_t Calls(const char* cls, const char* method) { return android::ClassRegistry::S().CallsTo(cls, method).size(); }
    static constexpr const char* kShow = "com.sorvik.velmargameshow.VelmarGameShow";
    static constexpr const char* kAdjust = "com.vessa.velmar.VessaAdjust";
    fs::path m_folder;
};

TEST_F(MoreGames, ThreeGamesFillTwoRowsThatGrowTheContentWithTheBanner) {
    // Set before the page opens, because the banner's height goes into the content size checked
    // below.
    Simulator::S().bannerHeightPx = 150;
    List(Json::array({Game("Alpha", Icon("a.png")), Game("Beta", Icon("b.png")), Game("Gamma", Icon("c.png"))}));
    MoreGamePage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cells().size(), 3u);
    ASSERT_EQ(page->rows().size(), 2u);
    // Cells alternate left and right of the middle. The third game starts a second row on the
    // left, so three games need two rows and the last one stays half empty.
    const float xs[] = {-MoreGamePage::kCellX, MoreGamePage::kCellX, -MoreGamePage::kCellX};
    const size_t rowOf[] = {0, 0, 1};
    const char* names[] = {"Alpha", "Beta", "Gamma"};
    for (size_t i = 0; i < 3; ++i) {
        engine::Transform* cell = page->cells()[i]->transform();
        EXPECT_EQ(cell->parent(), page->rows()[rowOf[i]]->transform()) << i;
        EXPECT_FLOAT_EQ(cell->localPosition().x, xs[i]) << i;
        EXPECT_EQ(cell->GetComponent<MoreGameCell>()->m_textName->text(), names[i]);
    }
    const float content = page->m_scrollRect->content->sizeDelta().y;
    // Two rows plus the banner. The 150 pixels are not compared directly, as GetAdHeight gives the
    // height in the units the content uses.
    EXPECT_FLOAT_EQ(content, 2 * MoreGamePage::kRowHeight + PnJni::GetAdHeight());
    // Keeps the check above meaningful: with a height of 0 it would pass even if the banner were
    // left out.
    EXPECT_GT(PnJni::GetAdHeight(), 0.f);
}

TEST_F(MoreGames, CellIStartsGrowingAfterIPlusOneSteps) {
    List(Json::array({Game("Alpha", Icon("a.png")), Game("Beta", Icon("b.png")), Game("Gamma", Icon("c.png"))}));
    MoreGamePage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cells().size(), 3u);
    // Frame by frame on the virtual clock: each cell stays at zero until its start, then grows.
    std::vector<double> started(3, -1);
    double t = 1.0 / 60;  // the frame that opened it
    // Two seconds of frames, enough for the cells to start and finish. One that never starts keeps
    // its -1 and fails the comparison below.
    for (int frame = 0; frame < 120; ++frame) {
        for (size_t i = 0; i < 3; ++i)
            if (started[i] < 0 && page->cells()[i]->transform()->localScale().x > 0) started[i] = t;
        // The scales are read before the frame runs, so t is the time of the frames already
        // played.
        Frame();
        t += 1.0 / 60;
    }
    for (size_t i = 0; i < 3; ++i) {
        // The first cell waits one step, not zero, and the third waits three. Two frames of slack
        // cover a start that falls between frames.
        EXPECT_NEAR(started[i], (i + 1) * MoreGamePage::kPopStep, 2.0 / 60) << i;
        EXPECT_FLOAT_EQ(page->cells()[i]->transform()->localScale().x, 1.f) << i;
    }
}

TEST_F(MoreGames, AnEmptyListGrowsOnlyByTheBanner) {
    Simulator::S().bannerHeightPx = 150;
    List(Json::array());
    MoreGamePage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->cells().empty());
    // With no games there are no rows, so the content is as high as the banner alone. The page
    // still opens rather than failing on the empty list.
    EXPECT_FLOAT_EQ(page->m_scrollRect->content->sizeDelta().y, PnJni::GetAdHeight());
}

TEST_F(MoreGames, AnIconShowsOnceReadAndAMissingOrOversizedOneLogsOneLineAndStaysHidden) {
    const std::string big = (m_folder / "big.png").string();
    // One byte past the limit, the smallest size that has to be turned away.
    std::ofstream(big, std::ios::binary) << std::string(engine::TextureRequest::kMaxBytes + 1, '\x89');
    // A picture cut short inside a chunk, on which the decoder would spin without end.
    const std::string cut = (m_folder / "cut.png").string();
    {
        std::ifstream in(Icon("whole.png"), std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A PNG's signature and header chunk take 33 bytes, so 60 bytes keep a valid header and
        // break off in what follows.
        std::ofstream(cut, std::ios::binary) << whole.substr(0, 60);
    }
    const std::string pipe = (m_folder / "pipe.png").string();
    // Opening a pipe for reading normally blocks until someone writes, so an icon path must not be
    // opened blindly. If the pipe could not be made, its case would merely repeat the missing
    // file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        const char* name;
        std::string path;
        bool shown;
    };
    // One picture that loads and seven paths that must not. The device is the endless one: it
    // never reports an end, so reading until the end of the file would not return.
    const Case cases[] = {
        {"a picture", Icon("a.png"), true},
        {"missing", (m_folder / "none.png").string(), false},
        {"over 4 MiB", big, false},
        {"a folder", m_folder.string(), false},
        {"cut short", cut, false},
        {"a pipe no one writes to", pipe, false},
        {"a device", "/dev/zero", false},
        {"no path", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case, so the count below belongs to this icon alone.
        test_support::LogRecorder log;
        engine::GameObject* go = MoreGameCell::BuildTemplate();
        go->transform()->SetParent(uiCanvas->transform(), false);
        go->SetActive(true);
        auto* cell = go->GetComponent<MoreGameCell>();
        KrCBItemMoreGame item;
        item.Name = "Alpha";
        item.LocalImagePath = c.path;
        cell->InitData(item, true);
        EXPECT_FALSE(cell->m_imageIcon->gameObject()->activeSelf()) << "hidden until read";
        // The icon is read after InitData returns, and two frames are enough for its outcome to
        // show, good or bad.
        Frame();
        Frame();
        EXPECT_EQ(cell->m_imageIcon->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(cell->spriteIcon() != nullptr, c.shown);
        // A failure logs exactly one error, the empty path included, and a good picture logs none.
        EXPECT_EQ(log.Count(engine::LogType::Error), c.shown ? 0 : 1);
        engine::DestroyImmediate(go);
    }
}

TEST_F(MoreGames, ThePageCellReactsToItsFreeButtonAndTheStripCellToItsOpenButtonOnly) {
    for (bool page : {true, false}) {
        SCOPED_TRACE(page ? "page" : "strip");
        engine::GameObject* go = MoreGameCell::BuildTemplate();
        go->transform()->SetParent(uiCanvas->transform(), false);
        auto* cell = go->GetComponent<MoreGameCell>();
        // Taken before InitData, because filling a strip cell moves the icon down by
        // kStripIconDrop while a page cell keeps it in place.
        const engine::Vector2 iconAt = cell->m_imageIcon->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
        KrCBItemMoreGame item;
        item.Name = "Alpha";
        item.AdjustTracker = "trk";
        cell->InitData(item, page);
        go->SetActive(true);
        Frame();
        const engine::Vector2 now = cell->m_imageIcon->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
        EXPECT_FLOAT_EQ(now.y, iconAt.y - (page ? 0 : MoreGameCell::kStripIconDrop));
        EXPECT_EQ(cell->m_buttonFree->gameObject()->activeSelf(), page);
        const engine::Color name = cell->m_textName->color();
        // The page look darkens the name to a red of 100/255, about 0.39, and the strip look
        // leaves it at 1.
        EXPECT_NEAR(name.r, page ? 100 / 255.f : 1.f, 1e-4);
        EXPECT_EQ(cell->m_textName->resizeTextForBestFit(), !page);
        // Cleared after filling, so the counts below come from the taps alone.
        android::ClassRegistry::S().ClearCalls();
        // The button that must stay silent is tapped first, while the expected count is still 0.
        Tap(page ? cell->m_buttonOpen : cell->m_buttonFree);
        EXPECT_EQ(Calls(kShow, "onMoreItemDidClick"), 0u) << "the other button does nothing";
        Tap(page ? cell->m_buttonFree : cell->m_buttonOpen);
        EXPECT_EQ(Calls(kShow, "onMoreItemDidClick"), 1u);
        // The impression, then the click.
        const auto links = android::ClassRegistry::S().CallsTo(kAdjust, "adjustTrackUrl");
        // Stops here unless there are two links, as both are indexed below. The order matters: the
        // first contains the impression part and the second does not.
        ASSERT_EQ(links.size(), 2u);
        EXPECT_NE(std::get<std::string>(links[0].args[0]).find("/impression/"), std::string::npos);
        EXPECT_EQ(std::get<std::string>(links[1].args[0]).find("/impression/"), std::string::npos);
        engine::DestroyImmediate(go);
    }
}

TEST_F(MoreGames, FillingACellReportsNothingAndATapWithoutTrackerSendsOnlyTheNativeClick) {
    List(Json::array({Game("Alpha", Icon("a.png"))}));
    MoreGamePage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cells().size(), 1u);
    Frame();
    // Showing a cell is not reported as an impression. That report goes out with the tap, just
    // before the click.
    EXPECT_EQ(Calls(kAdjust, "adjustTrackUrl") + Calls(kShow, "onMoreItemDidClick"), 0u);
    Tap(page->cells()[0]->GetComponent<MoreGameCell>()->m_buttonFree);
    // The game has no tracker, so no link can be sent, yet the native click is still reported
    // once.
    EXPECT_EQ(Calls(kAdjust, "adjustTrackUrl"), 0u);
    EXPECT_EQ(Calls(kShow, "onMoreItemDidClick"), 1u);
    Tap(page->m_buttonClose);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::MoreGameDialog));
}

}  // namespace
