// The simulated ad SDK: fills after a delay, and the stand-in screens it shows over the game (a
// marked stand-in ad, the consent question). The screens are engine objects on a canvas above the
// game's, so the window shows them and the mouse closes them.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "android/MessageQueue.h"
#include "android/sim/Simulator.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace android {

namespace {

constexpr const char* kScreenObject = "SimulatedAdScreen";
// Above every layer the game draws on.
constexpr const char* kScreenLayer = "NativeScreen";

engine::Ref<engine::GameObject> s_screen;
// Set by the ad screens and the consent question; login, store and share have no status line, so
// readers must allow for null.
engine::Ref<engine::Text> s_status;
// The banner's stand-in strip and its rectangle.
engine::Ref<engine::GameObject> s_bannerStrip;
// Kept apart from the root so that UpdateBannerStrip can move and resize the strip without
// searching for it.
engine::Ref<engine::RectTransform> s_bannerRect;
constexpr const char* kBannerObject = "SimulatedBanner";

// The ordered type keeps insertion order: token "t" gives {"token":"t","platform":"simulator"}.
// The token must be valid UTF-8, or dump throws.
std::string AdJson(const std::string& token) {
    nlohmann::ordered_json j;
    j["token"] = token;
    j["platform"] = "simulator";
    return j.dump();
}

void Post(const char* message, const std::string& text) { MessageQueue::S().PostToReceiver(message, text); }

// Returns the transform, so callers hang their graphics on its gameObject() and use it as the
// parent of further elements.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* rt = go->AddComponent<engine::RectTransform>();
    go->transform()->SetParent(parent, false);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return rt;
}

engine::Text* Label(engine::Transform* parent, const char* name, const std::string& text, int size, engine::Color color,
                    engine::Vector2 box, engine::Vector2 pos) {
    auto* t = Rect(name, parent, box, pos)->gameObject()->AddComponent<engine::Text>();
    t->set_text(text);
    t->set_fontSize(size);
    t->set_color(color);
    t->set_alignment(engine::TextAnchor::MiddleCenter);
    // A button's caption covers the whole button, so the text must leave the tap to the image
    // beneath it.
    t->raycastTarget = false;
    return t;
}

// The image is both the visible face and the button's target graphic. The caption gets the same
// 420 x 140 box, so it sits centred on the button.
void AddButton(engine::Transform* parent, const char* name, const std::string& caption, engine::Color color,
               engine::Vector2 pos, std::function<void()> onClick) {
    engine::RectTransform* rt = Rect(name, parent, {420, 140}, pos);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->set_color(color);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->onClick.Add(std::move(onClick));
    Label(rt, "Caption", caption, 56, engine::Color::white(), {420, 140}, {0, 0});
}

// A kind without a case, None for one, gives empty text.
const char* KindName(Simulator::AdScreen kind) {
    switch (kind) {
        case Simulator::AdScreen::Interstitial: return "Interstitial";
        case Simulator::AdScreen::Video: return "Rewarded video";
        case Simulator::AdScreen::HouseInterstitial: return "House ad (cross-promotion)";
        case Simulator::AdScreen::Consent: return "Ad consent";
        case Simulator::AdScreen::Login: return "Social login";
        case Simulator::AdScreen::Store: return "Store purchase";
        case Simulator::AdScreen::Share: return "Share sheet";
        default: return "";
    }
}

// The full-screen stand-in: unmistakably not a real ad.
engine::GameObject* BuildScreen(Simulator::AdScreen kind) {
    engine::GameObject* go = engine::GameObject::Create(kScreenObject);
    // Kept inactive until the last line of the build, so the screen becomes active with its
    // scaler, canvas and children already in place.
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // The whole reference inside any window, landscape ones too.
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->set_sortingLayerName(kScreenLayer);
    canvas->sortingOrder = 1000;

    engine::RectTransform* back = Rect("Backdrop", root, {0, 0}, {0, 0});
    // Anchored to opposite corners with a size delta of 0, the backdrop takes the full size of its
    // parent.
    back->SetAnchors({0, 0}, {1, 1});
    back->gameObject()->AddComponent<engine::Image>()->set_color({0.16f, 0.10f, 0.30f, 1});  // swallows taps too

    const engine::Color yellow{1, 0.85f, 0.2f, 1}, white = engine::Color::white(), soft{0.8f, 0.8f, 0.9f, 1};
    engine::RectTransform* stripe = Rect("Stripe", root, {0, 200}, {0, 620});
    // Anchored across the full width at half height, so the width delta of 0 means as wide as the
    // screen, while 200 is the real height.
    stripe->SetAnchors({0, 0.5f}, {1, 0.5f});
    stripe->set_sizeDelta({0, 200});
    stripe->gameObject()->AddComponent<engine::Image>()->set_color({0.9f, 0.2f, 0.35f, 1});
    // These three kinds change the mark and the note; the consent question shares the ad wording.
    const bool login = kind == Simulator::AdScreen::Login;
    const bool store = kind == Simulator::AdScreen::Store;
    const bool share = kind == Simulator::AdScreen::Share;
    Label(stripe, "Mark", login ? "SIMULATED LOGIN" : store ? "SIMULATED STORE" : share ? "SIMULATED SHARE" : "SIMULATED AD", 96,
          white, {1000, 200}, {0, 0});
    Label(root, "Kind", KindName(kind), 64, yellow, {1000, 100}, {0, 400});
    Label(root, "Note",
          login   ? "A desktop stand-in: no real account is used."
          : store ? "A desktop stand-in: no money is taken."
          : share ? "A desktop stand-in: sharing copies the text and link."
                  : "A desktop stand-in: no real ad is shown.",
          40, soft, {1000, 80}, {0, 300});

    if (store) {
        // Read while the screen is being built, so the product must be set before the queued
        // OpenAdScreen runs.
        const std::string& pid = Simulator::S().storeSheetProduct();
        const auto products = Simulator::S().StoreProducts();
        auto product = products.find(pid);
        Label(root, "Product", pid, 48, white, {1000, 80}, {0, 140});
        // A product the store does not list still gets its screen and buttons, with an empty
        // price.
        Label(root, "Price", product != products.end() ? product->second.price : "", 72, yellow, {1000, 110}, {0, 20});
        // The two answers lie 460 apart and are 420 wide, which leaves a gap of 40 between them.
        // The screens with two answers share this layout.
        AddButton(root, "Buy", "Buy", {0.2f, 0.6f, 0.3f, 1}, {-230, -300}, [] { Simulator::S().AnswerPurchase(true); });
        AddButton(root, "Cancel", "Cancel", {0.5f, 0.5f, 0.55f, 1}, {230, -300}, [] { Simulator::S().AnswerPurchase(false); });
    } else if (share) {
        Label(root, "Question", "Share this game?", 54, white, {1000, 100}, {0, 100});
        AddButton(root, "Share", "Share", {0.2f, 0.6f, 0.3f, 1}, {-230, -300}, [] { Simulator::S().AnswerShare(true); });
        AddButton(root, "Cancel", "Cancel", {0.5f, 0.5f, 0.55f, 1}, {230, -300}, [] { Simulator::S().AnswerShare(false); });
    } else if (login) {
        Label(root, "Question", "Log in to the simulated account?", 54, white, {1000, 100}, {0, 100});
        AddButton(root, "LogIn", "Log in", {0.2f, 0.4f, 0.8f, 1}, {-230, -300}, [] { Simulator::S().AnswerLogin(true); });
        AddButton(root, "Cancel", "Cancel", {0.5f, 0.5f, 0.55f, 1}, {230, -300}, [] { Simulator::S().AnswerLogin(false); });
    } else if (kind == Simulator::AdScreen::Consent) {
        Label(root, "Question", "May ads be personalised?", 54, white, {1000, 100}, {0, 100});
        // Stays empty until the player declines; AnswerConsent then writes the closing notice
        // here.
        s_status = Label(root, "Status", "", 44, soft, {1000, 100}, {0, -40});
        AddButton(root, "Agree", "Agree", {0.2f, 0.6f, 0.3f, 1}, {-230, -300}, [] { Simulator::S().AnswerConsent(true); });
        AddButton(root, "Decline", "Decline", {0.5f, 0.5f, 0.55f, 1}, {230, -300}, [] { Simulator::S().AnswerConsent(false); });
    } else {
        if (kind == Simulator::AdScreen::Video)
            Label(root, "Hint", "Closing before the reward gives none.", 40, soft, {1000, 80}, {0, -60});
        s_status = Label(root, "Status", "", 56, white, {1000, 120}, {0, 60});
        // The button carries no result of its own: CloseAd works out from the time on screen
        // whether a video earned its reward.
        AddButton(root, "Close", "Close  X", {0.35f, 0.35f, 0.45f, 1}, {0, -420}, [] { Simulator::S().CloseAd(); });
    }
    // If a scene load destroyed the screen, m_adScreen would stay set with no button left to clear
    // it, and ShowAd and ShowConsent would refuse from then on.
    engine::DontDestroyOnLoad(go);
    go->SetActive(true);
    return go;
}

// A marked strip where the banner sits, in window pixels as the native layer reports its height. It
// takes no taps: it only shows what the layout keeps clear.
engine::GameObject* BuildBannerStrip() {
    engine::GameObject* go = engine::GameObject::Create(kBannerObject);
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    // One canvas unit is one window pixel, so bannerHeightPx can be used as the strip's height
    // without conversion.
    scaler->scaleFactor = 1;
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->set_sortingLayerName(kScreenLayer);
    canvas->sortingOrder = 900;  // below the full-screen stand-ins
    engine::RectTransform* strip = Rect("Strip", root, {0, 0}, {0, 0});
    auto* image = strip->gameObject()->AddComponent<engine::Image>();
    // The colour the tests look for follows from these values: 0.30 * 255 = 76.5 rounds to 77 and
    // 0.34 * 255 = 86.7 to 87. Changing one means changing the other.
    image->set_color({0.30f, 0.30f, 0.34f, 1});  // (77, 77, 87): window tests find the strip by it
    image->raycastTarget = false;
    engine::Text* mark = Label(strip, "Mark", "SIMULATED BANNER", 44, {1, 0.85f, 0.2f, 1}, {900, 80}, {0, 0});
    mark->raycastTarget = false;
    // The caller gets only the root, so the strip's own rectangle is handed over through this
    // reference.
    s_bannerRect = strip;
    engine::DontDestroyOnLoad(go);
    go->SetActive(true);
    return go;
}

}  // namespace

// Brings the strip in line with the banner state and runs on each Tick, so code that changes the
// banner need not touch the strip. A visible banner with a height of 0 has no strip.
void Simulator::UpdateBannerStrip() {
    const bool shown = banner.visible && bannerHeightPx > 0;
    if (!shown) {
        if (engine::GameObject* go = s_bannerStrip.get()) engine::Destroy(go);
        // Both references are dropped together, so the next visible banner builds a new strip and
        // does not use the destroyed one.
        s_bannerStrip.reset();
        s_bannerRect.reset();
        return;
    }
    if (!s_bannerStrip) s_bannerStrip.reset(BuildBannerStrip());
    engine::RectTransform* strip = s_bannerRect.get();
    if (!strip) return;
    // Serves as anchor and pivot height alike. A top banner gets 1 for both, so the strip hangs
    // down from the upper edge by its height; a bottom banner gets 0 and grows up from the lower
    // edge.
    const float y = banner.top ? 1.f : 0.f;
    const engine::Vector2 size{0, bannerHeightPx};
    // Each value is compared before it is set, because this runs tick after tick and mostly finds
    // nothing to change.
    if (strip->anchorMin().y != y || strip->anchorMax().x != 1) strip->SetAnchors({0, y}, {1, y});
    if (!(strip->pivot() == engine::Vector2{0.5f, y})) strip->set_pivot({0.5f, y});
    if (!(strip->sizeDelta() == size)) strip->set_sizeDelta(size);
    if (!(strip->anchoredPosition() == engine::Vector2{0, 0})) strip->set_anchoredPosition({0, 0});
}

// Only puts the path together; it neither creates the folder nor checks that the file exists.
std::string Simulator::MoreGamesPath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / "native" / "more_games.json").string();
}

// Raises an empty cache to one ad and keeps a larger one: 0 becomes 1, 3 stays 3. The house ad is
// refilled without a message. The token is empty because a load belongs to no particular show.
void Simulator::FillAds() {
    ads.fillIn = -1;
    ads.interstitials = std::max(ads.interstitials, 1);
    ads.videos = std::max(ads.videos, 1);
    ads.houseInterstitial = true;
    const std::string json = AdJson("");
    Post("onInterstitialLoaded", json);
    Post("onRewardedVideoLoaded", json);
}

void Simulator::RequestFill() {
    // A negative fillIn means that no fill is under way. A request during a countdown does not
    // restart it, so repeated requests cannot push the fill further off.
    if (ads.fillIn < 0) ads.fillIn = ads.fillDelaySeconds;
}

void Simulator::ShowAd(AdScreen kind, const std::string& token) {
    if (m_adScreen != AdScreen::None) return;  // one native screen at a time
    // Only the three ad kinds can count as cached; any other kind passed here ends in the warning.
    const bool cached = (kind == AdScreen::Interstitial && ads.interstitials > 0) || (kind == AdScreen::Video && ads.videos > 0) ||
                        (kind == AdScreen::HouseInterstitial && ads.houseInterstitial);
    if (!cached) {
        engine::Debug::LogWarning(std::string("Simulated ad SDK: nothing cached to show for ") + KindName(kind));
        return;
    }
    // The ad is used up when it is shown, not when it is closed; CloseAd then asks for the refill.
    if (kind == AdScreen::Interstitial) --ads.interstitials;
    if (kind == AdScreen::Video) --ads.videos;
    if (kind == AdScreen::HouseInterstitial) ads.houseInterstitial = false;
    // Kept until CloseAd, so the closing messages carry the same token as the shown message.
    m_adToken = token;
    m_adScreen = kind;  // taken now, so a second show in the same frame opens nothing
    // Queued ahead of the shown message. Entries run in post order, so the screen is up and the
    // game paused when the game hears of it.
    MessageQueue::S().PostAction([this, kind] { OpenAdScreen(kind); });
    if (kind == AdScreen::Interstitial) Post("onInterstitialShown", AdJson(token));
    if (kind == AdScreen::Video) Post("onRewardedVideoShown", AdJson(token));
    if (kind == AdScreen::HouseInterstitial) Post("interstitialDidShow", "");
}

void Simulator::CloseAd() {
    const AdScreen kind = m_adScreen;
    // The consent, login, store and share screens end through their own answer methods, because
    // the game waits for a result that a plain close does not give.
    if (kind == AdScreen::None || kind == AdScreen::Consent || kind == AdScreen::Login || kind == AdScreen::Store || kind == AdScreen::Share) return;
    // Worked out from a copy of the kind, since CloseAdScreen sets m_adScreen to None. With
    // videoSeconds at 5, closing after 4.9 seconds earns nothing and closing after 5 earns the
    // reward.
    const bool rewarded = kind == AdScreen::Video && m_adScreenSeconds >= ads.videoSeconds;
    CloseAdScreen();
    const std::string json = AdJson(m_adToken);
    if (kind == AdScreen::Interstitial) Post("onInterstitialDismissed", json);
    if (kind == AdScreen::HouseInterstitial) Post("interstitialDidClose", "");
    if (kind == AdScreen::Video) {
        // A rewarded video posts completed, then videoDismiss with "1", then dismissed. An early
        // close leaves out the first and sends "0", so the game hears the outcome before the final
        // dismissal.
        if (rewarded) Post("onRewardedVideoCompleted", json);
        Post("videoDismiss", rewarded ? "1" : "0");
        Post("onRewardedVideoDismissed", json);
    }
    RequestFill();
}

bool Simulator::BackPressed() {
    if (m_adScreen == AdScreen::None) return false;
    // As the ad's own activity takes the key on the phone; the consent question waits for its answer.
    if (m_adScreen == AdScreen::Store) MessageQueue::S().PostAction([this] { AnswerPurchase(false); });
    else if (m_adScreen != AdScreen::Consent) MessageQueue::S().PostAction([this] { CloseAd(); });
    return true;
}

void Simulator::ShowConsent() {
    // The question obeys the same rule of one screen at a time: while another is up or queued, the
    // request is dropped without a message.
    if (m_adScreen != AdScreen::None) return;
    m_adScreen = AdScreen::Consent;
    MessageQueue::S().PostAction([this] { OpenAdScreen(AdScreen::Consent); });
}

void Simulator::AnswerConsent(bool agree) {
    // A quit countdown of 0 or more means the player has already declined, so further taps on
    // either button change nothing.
    if (m_adScreen != AdScreen::Consent || m_quitIn >= 0) return;
    Post("onConsentDismissWithResult", agree ? "1" : "0");
    if (agree) {
        CloseAdScreen();
        return;
    }
    // Without consent the native layer does not go on: it says so, then ends the application.
    if (engine::Text* status = s_status.get()) status->set_text("Without consent the game closes now.");
    // The screen stays up for these two seconds so the notice can be read; Tick then closes it and
    // posts onAppQuit.
    m_quitIn = 2.0f;
}

// Between frames, as the phone's ad activity comes up after the call returned.
void Simulator::OpenAdScreen(AdScreen kind) {
    if (m_adScreen != kind || s_screen) return;  // closed or reset meanwhile
    // Tick counts from the moment m_adScreen is set, so time from before the screen came up is
    // discarded here and a video's reward counts from its opening.
    m_adScreenSeconds = 0;
    s_screen.reset(BuildScreen(kind));
    // Fills the status line at once instead of on the next tick. A delta of 0 moves neither the
    // fill nor the quit countdown.
    Tick(0);
    // The native screen takes the foreground, as an ad activity does on the phone.
    engine::Application::SetPaused(true);
}

void Simulator::CloseAdScreen() {
    // Cleared even if no screen was built yet, so an OpenAdScreen still in the queue finds another
    // kind and builds nothing.
    m_adScreen = AdScreen::None;
    // Fetched before the reset, which empties the reference, because the object still has to be
    // destroyed below.
    engine::GameObject* go = s_screen.get();
    s_screen.reset();
    s_status.reset();
    if (!go) return;  // never came up: the game was never paused for it
    engine::Destroy(go);
    // Matches the pause in OpenAdScreen; returning early above keeps the two in pairs.
    engine::Application::SetPaused(false);
}

void Simulator::Tick(float realDelta) {
    if (m_notificationsDirty) WriteNotifications();
    UpdateBannerStrip();
    // Both countdowns treat a negative value as idle and fire on the step that goes below 0. From
    // 1.0 with steps of 0.5 the values are 0.5, 0 and -0.5, so the third step fires.
    if (ads.fillIn >= 0) {
        ads.fillIn -= realDelta;
        if (ads.fillIn < 0) FillAds();
    }
    if (m_quitIn >= 0) {
        m_quitIn -= realDelta;
        if (m_quitIn < 0) {
            // Closing first lifts the pause before onAppQuit is delivered. m_quitIn stays negative
            // afterwards, so the message is posted once.
            CloseAdScreen();
            MessageQueue::S().PostToReceiver("onAppQuit");
        }
    }
    // Placed after the countdowns, which have to run with no screen up as well.
    if (m_adScreen == AdScreen::None) return;
    m_adScreenSeconds += realDelta;
    engine::Text* status = s_status.get();
    // The consent question does have a status line, but its text belongs to AnswerConsent; going
    // on would overwrite the closing notice with the ad wording.
    if (!status || m_adScreen == AdScreen::Consent || m_adScreen == AdScreen::Login || m_adScreen == AdScreen::Store || m_adScreen == AdScreen::Share) return;
    std::string line = "Close it to go back to the game";
    if (m_adScreen == AdScreen::Video) {
        const float left = ads.videoSeconds - m_adScreenSeconds;
        // Adding 0.999 before the cast rounds up to whole seconds: 4.2 left shows 5 and 0.3 left
        // shows 1. The change of text at 0 agrees with the >= test in CloseAd.
        line = left > 0 ? "Reward in " + std::to_string(static_cast<int>(left + 0.999f)) + " s"
                        : "Reward earned - close to collect";
    }
    if (status->text() != line) status->set_text(line);  // redrawn only when it changes
}

}  // namespace android
