/*
 * Shows a star rating popup in which the first tapped star decides everything that follows.
 * onClickButtonStar fixes the rating, draws whether the store is offered and reveals the Done
 * button; OnClickDone then acts on that draw. Done and Close both end in CloseAndCallBack, which
 * hands control back to the caller of Show. BuildTemplate and the handlers are tied together by
 * child names and by the order of the stars.
 */
#include "shell/RateDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/config/Q5Config.h"

void RateDialog::Show(CloseCallback closeCallback) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::RateDialog);
    if (RateDialog* dialog = go ? go->GetComponent<RateDialog>() : nullptr) dialog->m_closeCallback = std::move(closeCallback);
}

bool RateDialog::HasAutoShow() {
    return DataMgr::S().gameInfo().showRatePanelCount() == 0 && DataMgr::S().q5Config().GetAutoShowRate();
}

void RateDialog::Start() {
    GameInfo& info = DataMgr::S().gameInfo();
    // Counted on each start, whoever opened the dialog, so one showing is enough to make
    // HasAutoShow false. The sum saturates and so can't wrap back to 0.
    info.set_showRatePanelCount(Tessel::SaturatingAdd(info.showRatePanelCount(), 1));
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &RateDialog::OnClickClose);
    if (engine::Button* b = m_buttonDone.get()) b->onClick.Add(this, &RateDialog::OnClickDone);
    for (size_t i = 0; i < m_buttonStars.size(); ++i)
        if (engine::Button* b = m_buttonStars[i].get()) {
            // Stars count from 1, so index 0 stands for a rating of 1. The number is captured by
            // value, as the loop variable is gone by the time of the tap.
            const int n = static_cast<int>(i) + 1;
            b->onClick.Add([this, n] { onClickButtonStar(n); });
        }
}

void RateDialog::onClickButtonStar(int n) {
    // Only the first tap counts: a second one could otherwise change the rating and repeat the
    // draw.
    if (m_bClickOnce) return;
    m_bClickOnce = true;
    SFXMgr::S().Basic(BasicSound::Tap);
    for (size_t i = 0; i < m_buttonStars.size(); ++i)
        if (engine::Button* b = m_buttonStars[i].get())
            if (engine::Transform* lit = b->transform()->Find("Image")) lit->gameObject()->SetActive(static_cast<int>(i) < n);
    m_nRateValue = n;
    if (engine::Button* done = m_buttonDone.get()) done->gameObject()->SetActive(true);
    const int r = engine::Random::Range(0, 100);
    Q5Config& config = DataMgr::S().q5Config();
    // Five stars use their own chance and all lower ratings share the other. A setting of 0 never
    // leads to the store, as r is not below 0; with 30, the draws 0 to 29 do.
    m_bShowGotoApp = r < (n == 5 ? config.GetRate5StarInStoreProb() : config.GetRateInStoreProb());
    if (engine::Text* hint = m_textHint.get()) hint->set_text(Loc::Get(m_bShowGotoApp ? "RateInStore" : "Thanks for your rate"));
    // The caption is changed together with the hint, so the button's text says what OnClickDone is
    // going to do.
    if (engine::Button* done = m_buttonDone.get())
        if (engine::Transform* title = done->transform()->Find("ButtonTitle"))
            if (auto* text = title->gameObject()->GetComponent<engine::Text>())
                text->set_text(Loc::Get(m_bShowGotoApp ? "Go to Store" : "Done"));
}

void RateDialog::OnClickDone() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // Acts on the draw made at the tap. Close never goes to the store, even after a star has been
    // chosen.
    if (m_bShowGotoApp) PnJni::GotoRateApp();
    CloseAndCallBack();
}

void RateDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    CloseAndCallBack();
}

void RateDialog::CloseAndCallBack() {
    // Taken first: the dialog goes at the end of the frame and a second tap calls nothing.
    CloseCallback callback = std::move(m_closeCallback);
    // A moved-from std::function is valid but its content is unspecified, so it is emptied
    // explicitly.
    m_closeCallback = nullptr;
    UIMgr::S().CloseUIDialog(UIDialogName::RateDialog);
    if (callback) callback();
}

engine::GameObject* RateDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("RateDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {900, 760});
    auto* dialog = go->AddComponent<RateDialog>();
    TemplateLabel(TemplateRect("Title", panel, {760, 100}, {0, 290}), Loc::Get("Rate Us"), 58, kInk, true);
    engine::Text* hint = TemplateLabel(TemplateRect("Hint", panel, {780, 160}, {0, 150}), Loc::Get("RateHint"), 40, kInk, false);
    dialog->m_textHint = hint;
    // Five stars, pale until tapped: the tapped one and those before it turn gold.
    for (int i = 0; i < 5; ++i) {
        // The centres lie at -300, -150, 0, 150 and 300; stars 130 wide leave gaps of 20.
        engine::RectTransform* star = TemplateRect("Star" + std::to_string(i + 1), panel, {130, 130}, {(i - 2) * 150.f, -30});
        engine::Button* button = TemplateButton(star, engine::Color::white());
        if (auto* face = star->GetComponent<engine::Image>()) face->set_sprite(engine::Sprite::Load("art/ui/rate_star_off.png"));
        // onClickButtonStar looks this child up by the name "Image".
        engine::RectTransform* litRt = TemplateFill("Image", star);
        auto* image = litRt->gameObject()->AddComponent<engine::Image>();
        image->set_sprite(engine::Sprite::Load("art/ui/rate_star_on.png"));
        // Taps have to reach the star button beneath the lit picture.
        image->raycastTarget = false;
        litRt->gameObject()->SetActive(false);
        // The position in the list is the rating minus one, so the order of adding matters.
        dialog->m_buttonStars.emplace_back(button);
    }
    engine::Button* done = TemplateCaptionButton("ButtonDone", panel, {420, 130}, {0, -250}, kGreen, Loc::Get("Done"), 48);
    done->gameObject()->SetActive(false);  // until a star is tapped
    dialog->m_buttonDone = done;
    dialog->m_buttonClose = TemplateCloseButton(panel, {390, 320});
    return go;
}
