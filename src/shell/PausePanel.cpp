/*
 * Runs the full-screen pause overlay: Show stops game time, opens the control and lets ShowInner
 * fill it, and ForceClose starts time again and cleans up through CloseInner. ShowInner pauses the
 * banner ad and registers a listener for ad changes, which CloseInner undoes, so the two must stay
 * paired. Because the control is reused, whatever depends on the opening is set in ShowInner,
 * while click handlers are added in Start. Ad callbacks reach the panel through an engine::Ref
 * that they test first.
 */
#include "shell/PausePanel.h"

#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/data/Settings.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/ResMgr.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/AdInfo.h"
#include "platform/bridge/PnTrackingUtils.h"
#include "platform/config/Q5Config.h"
#include "rewards/iap/IAPBundleBBanner.h"
#include "rewards/iap/IAPMgr.h"

namespace {
// Gives null when no opened control is found or when it carries no PausePanel, so callers must
// test the result.
PausePanel* OpenedPanel() {
    engine::GameObject* go = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::PausePanel);
    return go ? go->GetComponent<PausePanel>() : nullptr;
}
void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// The scene's reward for a video, 100 when there is no scene object.
int WatchReward() {
    GameDefines* defines = GameDefines::S();
    return defines ? defines->kWatchAdReward : 100;
}
}  // namespace

void PausePanel::Show(PanelType panelType) {
    // Both the flag here and the manager's count must say that nothing is open. If either
    // disagrees, the call drops to the last line, where a Quit closes the panel and a Pause has no
    // effect.
    if (!s_isOpen && UIMgr::S().GetGlobalControlOpeningCount(UIGlobalControlName::PausePanel) <= 0) {
        // Stands before any state is touched: leaving here keeps time running and the flag false.
        if (DataMgr::S().player().totalWinCount() == 0) return;
        engine::Time::set_timeScale(0);
        s_isOpen = true;
        ++s_openCount;
        engine::GameObject* go = UIMgr::S().OpenGlobalControl(UIGlobalControlName::PausePanel);
        if (PausePanel* panel = go ? go->GetComponent<PausePanel>() : nullptr) {
            // The type has to be stored before ShowInner, which picks the title and the buttons
            // from it.
            panel->panelType = panelType;
            panel->ShowInner();
        }
        return;
    }
    if (panelType == PanelType::Quit) ForceClose();
}

// Can be called with no panel open: the time scale and the flag are reset in any case, and the
// rest runs only if a panel is found. CloseInner comes before the control is closed, so the panel
// still counts as opened while it cleans up.
void PausePanel::ForceClose() {
    engine::Time::set_timeScale(1);
    s_isOpen = false;
    if (PausePanel* panel = OpenedPanel()) {
        panel->CloseInner();
        UIMgr::S().CloseGlobalControl(UIGlobalControlName::PausePanel, false);
    }
}

void PausePanel::CloseInner() {
    if (engine::GameObject* iap = m_goIAP.get()) {
        // Detaching takes the banner out of the panel at once, whenever the destruction itself
        // takes effect. ShowIAPBundle makes a new banner at each opening, so the old one may not
        // stay behind.
        iap->transform()->SetParent(nullptr, false);
        engine::Destroy(iap);
    }
    m_goIAP.reset();
    ADMgr& ads = ADMgr::S();
    ads.ResumeBanner();
    // This listener exists only if onClickWatchVideo has started a video during this opening.
    ads.RemoveRewardVideoListener(kVideoAdId);
    // An id of -1 means that no listener is registered. Setting it back to -1 afterwards makes a
    // second close skip the removal.
    if (m_adFillCallbackId != -1) ads.RemoveAdFillChangedListener(m_adFillCallbackId);
    m_adFillCallbackId = -1;
}

// Adds the handlers once for the life of the component. Both "continue" buttons lead to
// OnClickStart, which tells the two forms apart by panelType.
void PausePanel::Start() {
    if (auto* b = m_buttonSound.get()) b->onClick.Add(this, &PausePanel::OnClickSound);
    if (auto* b = m_buttonStart.get()) b->onClick.Add(this, &PausePanel::OnClickStart);
    if (auto* b = m_buttonQuitStart.get()) b->onClick.Add(this, &PausePanel::OnClickStart);
    if (auto* b = m_buttonWatchVideo.get()) b->onClick.Add(this, &PausePanel::onClickWatchVideo);
    if (auto* b = m_buttonDone.get())
        b->onClick.Add([this] {
            SFXMgr::S().Basic(BasicSound::Tap);
            SetShown(m_goWatchResultDialog.get(), false);
        });
    if (auto* b = m_buttonQuit.get()) b->onClick.Add(this, &PausePanel::onClickQuit);
    // The template leaves the background inactive, and this is the place that turns it on.
    if (engine::RectTransform* bg = m_background.get()) bg->gameObject()->SetActive(true);
}

// Brings a reused panel up to date for this opening; panelType must already be set. Each part is
// tested for null, so a template that lacks one still works with the rest.
void PausePanel::ShowInner() {
    // The result box may still be showing from the previous opening.
    SetShown(m_goWatchResultDialog.get(), false);
    const std::string reward = "+" + std::to_string(WatchReward());
    if (engine::Text* t = m_textWatchReward.get()) t->set_text(reward);
    if (engine::Text* t = m_textWatchRewardDisable.get()) t->set_text(reward);
    ADMgr& ads = ADMgr::S();
    ads.PauseBanner();
    RefreshBottomBar();
    RefreshSoundIcons();
    // Pause shows its own title with the start button. Quit shows the other title with two
    // buttons, one to leave and one to carry on.
    const bool pause = panelType == PanelType::Pause;
    SetShown(m_goPauseTitle.get(), pause);
    SetShown(m_goQuitTitle.get(), !pause);
    if (auto* b = m_buttonStart.get()) b->gameObject()->SetActive(pause);
    if (auto* b = m_buttonQuit.get()) b->gameObject()->SetActive(!pause);
    if (auto* b = m_buttonQuitStart.get()) b->gameObject()->SetActive(!pause);
    ShowIAPBundle();
    // If the asset can't be loaded, the logo keeps the sprite it has.
    if (engine::Image* logo = m_imageLogo.get())
        if (auto sprite = ResMgr::S().LoadAsset<engine::Sprite>("loadinglogo", "titleicon")) logo->set_sprite(sprite);
    const engine::Ref<PausePanel> self(this);
    // The returned id is kept so that CloseInner can take the listener off again.
    m_adFillCallbackId = ads.AddAdFillChangedListener(this, [self](ADMgr::AdType type) {
        if (PausePanel* p = self.get()) p->OnAdFillChanged(type);
    });
}

// Shows one of the two bars and hides the other, depending on whether a video can be offered now.
// It runs at each opening and again when the ad supply changes.
void PausePanel::RefreshBottomBar() {
    const bool video = ADMgr::S().AskForAVideo(kVideoAdId, false);
    SetShown(m_goBottomBarEnable.get(), video);
    SetShown(m_goBottomBarDisable.get(), !video);
}

// Puts the sale banner in place of the ad area when purchases are supported, IsIAPNoAD is false
// and the template yields an object. In every other case the ad area is switched on again, since
// an earlier opening may have hidden it.
void PausePanel::ShowIAPBundle() {
    if (IAPMgr::S().isIapSupported() && !PnJni::IsIAPNoAD() && m_prefabIAPBundleBBanner) {
        engine::GameObject* banner = m_prefabIAPBundleBBanner();
        if (banner) {
            banner->transform()->SetParent(transform(), false);
            if (engine::GameObject* ad = m_goAD.get()) {
                // The banner becomes a sibling of the ad area and not its child: the ad area is
                // switched off next, and a child would vanish with it. Without an ad area the
                // banner stays directly under the panel.
                banner->transform()->SetParent(ad->transform()->parent(), false);
                ad->SetActive(false);
            }
            banner->SetActive(true);
            // Remembered so that CloseInner can destroy it.
            m_goIAP = banner;
            return;
        }
    }
    SetShown(m_goAD.get(), true);
}

void PausePanel::OnAdFillChanged(ADMgr::AdType) {
    // The object outlives a close, so a late notification is dropped here.
    if (!s_isOpen) return;
    RefreshBottomBar();
}

// The setting is flipped first, since RefreshSoundIcons reads the stored value. A settings dialog
// that is open at the same time gets a message, as it shows the same switch.
void PausePanel::OnClickSound() {
    Settings& settings = DataMgr::S().settings();
    settings.set_sound(!settings.sound());
    if (UIMgr::S().GetOpenedUIDialogByName(UIDialogName::SettingDialog))
        Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshSettings, Tessel::Args{});
    RefreshSoundIcons();
}

void PausePanel::RefreshSoundIcons() {
    engine::Button* b = m_buttonSound.get();
    if (!b) return;
    const bool on = DataMgr::S().settings().sound();
    // The child names must match the ones BuildTemplate gives to the two icons; an icon that isn't
    // found is passed over.
    if (engine::Transform* t = b->transform()->Find("buttonOn")) t->gameObject()->SetActive(on);
    if (engine::Transform* t = b->transform()->Find("buttonOff")) t->gameObject()->SetActive(!on);
}

// The listener is added only after ShowVideoAD has accepted the request. When it refuses, the
// player gets the warning box and no listener is left behind.
void PausePanel::onClickWatchVideo() {
    SFXMgr::S().Basic(BasicSound::Tap);
    ADMgr& ads = ADMgr::S();
    if (!ads.ShowVideoAD(kVideoAdId, false)) {
        OpenWatchResult(false);
        return;
    }
    const engine::Ref<PausePanel> self(this);
    ads.AddRewardVideoListener(kVideoAdId, this, [self](bool result, ADMgr::AdType type) {
        if (PausePanel* p = self.get()) p->videoDismiss(result, type);
    });
}

// A video that ends without a result of true pays nothing and opens no box. Otherwise the credit,
// the coin display and the box text all take their amount from WatchReward, so they agree.
void PausePanel::videoDismiss(bool result, ADMgr::AdType) {
    if (!result) return;
    Player& player = DataMgr::S().player();
    player.AddCoins(WatchReward());
    UIMgr::S().AddCoins(WatchReward(), {0, 0, 0}, nullptr, true);
    OpenWatchResult(true);
    // Read by OnClickStart, which then shows no interstitial.
    m_isWatchedVideo = true;
}

// One box serves both outcomes, so each branch sets every part the other one changes. After a
// failure followed by a success, for example, the icon and the count have to come back and the
// warning text has to be cleared.
void PausePanel::OpenWatchResult(bool bSuccess) {
    SetShown(m_goWatchResultDialog.get(), true);
    if (bSuccess) {
        if (engine::Text* t = m_textTitle.get()) t->set_text(Loc::Get("Congratulations"));
        if (engine::Text* t = m_textContent.get()) t->set_text("");
        if (engine::Image* i = m_imageRewardIcon.get()) i->gameObject()->SetActive(true);
        if (engine::Text* t = m_textRewardCount.get()) {
            t->gameObject()->SetActive(true);
            t->set_text("+ " + std::to_string(WatchReward()));
        }
    } else {
        if (engine::Text* t = m_textTitle.get()) t->set_text(Loc::Get("Warning"));
        if (engine::Image* i = m_imageRewardIcon.get()) i->gameObject()->SetActive(false);
        if (engine::Text* t = m_textRewardCount.get()) t->gameObject()->SetActive(false);
        if (engine::Text* t = m_textContent.get()) t->set_text(Loc::Get("video is not available"));
    }
}

void PausePanel::OnClickStart() {
    const PanelType type = panelType;
    // Closing first means that game time runs again and the banner is resumed before an
    // interstitial is requested.
    ForceClose();
    SFXMgr::S().Basic(BasicSound::Tap);
    // Carrying on from the quit form shows no interstitial.
    if (type != PanelType::Pause) return;
    AdInfo& info = DataMgr::S().adInfo();
    const double now = Utils::ConvertToUnixTimestamp(DateTime::UtcNow());
    // The order of the tests matters, because the last one is the call that shows the ad: it is
    // reached only when the interval has passed and no video was watched. The time is stored only
    // if the ad was shown, so a refused request can be tried again at the next tap. With an
    // interval of 60 and a last ad at 1000, a tap at 1059 gives 59 and asks for nothing, while one
    // at 1060 does ask.
    if (now - info.lastShowPauseFullSecs >= DataMgr::S().q5Config().GetPauseFullScreenTime() && !m_isWatchedVideo &&
        ADMgr::S().ShowInterstitialAD(kInterstitialAdId, kAdLoadingDuration, false))
        info.lastShowPauseFullSecs = now;
}

void PausePanel::onClickQuit() {
    // Time runs again first, so that the wait in QuitLater can end even if it is counted in game
    // time.
    engine::Time::set_timeScale(1);
    PnTrackingUtils::ExitApp();
    StartCoroutine(QuitLater());
}

// Leaves kQuitWaitSeconds between the tracking call in onClickQuit and the end of the application.
engine::Routine PausePanel::QuitLater() {
    co_await engine::WaitForSeconds{kQuitWaitSeconds};
    engine::Application::Quit();
}

engine::GameObject* PausePanel::BuildTemplate() {
    using namespace PopupColors;
    auto* go = engine::GameObject::Create("PausePanel");
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero size difference stretch the root over its whole
    // parent.
    root->SetAnchors({0, 0}, {1, 1});
    root->set_sizeDelta({0, 0});
    auto* panel = go->AddComponent<PausePanel>();

    engine::RectTransform* bg = TemplateFill("Background", root);
    TemplateButton(bg, {0.10f, 0.28f, 0.20f, 1});  // covers the game and takes its taps
    bg->gameObject()->SetActive(false);
    panel->m_background = bg;

    // Placed from the edges and the centre, so the screen fits a portrait (1920 units tall) and a
    // landscape (1080 units tall) canvas alike.
    auto at = [](engine::RectTransform* rt, engine::Vector2 anchor) {
        // Equal anchors tie a rect to one point of its parent. The titles, for instance, use {0.5,
        // 1} with an offset of {0, -110}, which puts them 110 units below the middle of the top
        // edge whatever the screen's height.
        rt->SetAnchors(anchor, anchor);
        return rt;
    };
    engine::RectTransform* logo = TemplateRect("Logo", bg, {360, 360}, {0, 170});
    panel->m_imageLogo = logo->gameObject()->AddComponent<engine::Image>();
    // The logo must not catch taps.
    panel->m_imageLogo->raycastTarget = false;
    panel->m_goCenterLogo = logo->gameObject();
    panel->m_goPauseTitle = TemplateLabel(at(TemplateRect("PauseTitle", bg, {900, 120}, {0, -110}), {0.5f, 1}), Loc::Get("Paused"), 72, engine::Color::white(), true)->gameObject();
    panel->m_goQuitTitle = TemplateLabel(at(TemplateRect("QuitTitle", bg, {900, 120}, {0, -110}), {0.5f, 1}), Loc::Get("Quit the game?"), 64, engine::Color::white(), true)->gameObject();

    panel->m_buttonStart = TemplateCaptionButton("ButtonStart", bg, {560, 150}, {0, -110}, kGreen, Loc::Get("Continue"), 60);
    // Has the same place and size as ButtonStart, which works because ShowInner shows just one of
    // them.
    panel->m_buttonQuitStart = TemplateCaptionButton("ButtonQuitStart", bg, {560, 150}, {0, -110}, kGreen, Loc::Get("Continue"), 56);
    panel->m_buttonQuit = TemplateCaptionButton("ButtonQuit", bg, {560, 120}, {0, -260}, kGrey, Loc::Get("Quit"), 52);

    engine::RectTransform* soundRt = at(TemplateRect("ButtonSound", bg, {140, 140}, {110, -110}), {0, 1});
    panel->m_buttonSound = TemplateButton(soundRt, engine::Color::white());
    if (auto* face = soundRt->GetComponent<engine::Image>()) face->set_sprite(engine::Sprite::Load("art/ui/round_face.png"));
    // The switch shows a speaker, with its waves while the sound is on, crossed out while it is off.
    const std::pair<const char*, const char*> states[] = {{"buttonOn", "art/ui/icon_sound_on.png"}, {"buttonOff", "art/ui/icon_sound_off.png"}};
    // RefreshSoundIcons finds these children by name, so a name changed here must be changed there
    // too.
    for (const auto& [state, picture] : states) {
        auto* icon = TemplateRect(state, soundRt, {96, 96}, {0, 0})->gameObject()->AddComponent<engine::Image>();
        icon->set_sprite(engine::Sprite::Load(picture));
        icon->set_preserveAspect(true);
        icon->raycastTarget = false;
    }

    // The ad area at the bottom edge: the video offer (enabled or not), which the sale banner may replace.
    engine::RectTransform* ad = at(TemplateRect("AD", bg, {1000, 240}, {0, 20}), {0.5f, 0});
    // With the pivot on the lower edge, the offset of 20 is measured from there: the area covers
    // 20 to 260 units above the bottom.
    ad->set_pivot({0.5f, 0});
    panel->m_goAD = ad->gameObject();
    panel->m_goCenterVideo = ad->gameObject();
    engine::RectTransform* enable = TemplateFill("BottomBarEnable", ad);
    panel->m_goBottomBarEnable = enable->gameObject();
    engine::Text* offer = nullptr;
    // The caption is only a starting value, as ShowInner writes the real amount. The caption's
    // text comes back through offer, which is needed for that and for the placement further down.
    panel->m_buttonWatchVideo = TemplateCaptionButton("ButtonWatchVideo", enable, {640, 140}, {0, 0}, {0.85f, 0.55f, 0.10f, 1}, "+100", 56, &offer);
    panel->m_textWatchReward = offer;
    engine::RectTransform* disable = TemplateFill("BottomBarDisable", ad);
    panel->m_goBottomBarDisable = disable->gameObject();
    engine::RectTransform* off = TemplateRect("VideoOff", disable, {640, 140}, {0, 0});
    // Looks like the video button but takes no clicks.
    TemplateButton(off, kGrey)->set_interactable(false);
    panel->m_textWatchRewardDisable = TemplateLabel(TemplateRect("Reward", off, {600, 130}, {0, 0}), "+100", 56, engine::Color::white(), true);
    // Both bars carry the video mark at their left, the reward's text beside it.
    for (engine::Transform* bar : {panel->m_buttonWatchVideo->transform(), off->transform()}) {
        auto* mark = TemplateRect("VideoMark", bar, {100, 100}, {-240, 0})->gameObject()->AddComponent<engine::Image>();
        mark->set_sprite(engine::Sprite::Load("art/ui/icon_video.png"));
        mark->set_preserveAspect(true);
        mark->raycastTarget = false;
    }
    // Moves both captions aside for the video mark. The mark is 100 wide at -240 and covers -290
    // to -190; a text 440 wide at 60 covers -160 to 280, which leaves 30 units between them. The
    // cast guards against a text whose transform is no RectTransform.
    for (engine::Text* reward : {offer, panel->m_textWatchRewardDisable.get()})
        if (auto* rt = reward ? dynamic_cast<engine::RectTransform*>(reward->transform()) : nullptr) {
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt->set_sizeDelta({440, 130});
            rt->set_anchoredPosition({60, 0});
        }

    // Belongs to the root and not to the background, so the two are switched on and off
    // independently.
    engine::RectTransform* box = TemplateRect("WatchResult", root, {0, 0}, {0, 0});
    box->SetAnchors({0, 0}, {1, 1});
    panel->m_goWatchResultDialog = box->gameObject();
    engine::RectTransform* boxPanel = TemplatePanel(box, {820, 620});
    panel->m_textTitle = TemplateLabel(TemplateRect("Title", boxPanel, {760, 100}, {0, 220}), "", 54, kInk, true);
    engine::RectTransform* icon = TemplateRect("RewardIcon", boxPanel, {120, 120}, {-110, 40});
    panel->m_imageRewardIcon = icon->gameObject()->AddComponent<engine::Image>();
    panel->m_imageRewardIcon->set_sprite(engine::Sprite::Load("art/ui/icon_coin.png"));
    panel->m_imageRewardIcon->raycastTarget = false;
    panel->m_textRewardCount = TemplateLabel(TemplateRect("RewardCount", boxPanel, {300, 120}, {90, 40}), "", 56, kInk, true);
    // Shares its place with the icon and the count, because OpenWatchResult fills this text only
    // on a failure and hides the other two then.
    panel->m_textContent = TemplateLabel(TemplateRect("Content", boxPanel, {720, 160}, {0, 40}), "", 40, kInk, false);
    panel->m_buttonDone = TemplateCaptionButton("ButtonDone", boxPanel, {400, 130}, {0, -210}, kGreen, Loc::Get("OK"), 48);
    box->gameObject()->SetActive(false);

    // Stores the function itself and not a banner; ShowIAPBundle calls it whenever it needs a new
    // one.
    panel->m_prefabIAPBundleBBanner = &IAPBundleBBanner::BuildTemplate;
    return go;
}
