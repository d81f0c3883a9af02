/*
 * Shows a darkened dialog with a text and four card-suit icons that open and close in a loop. Show
 * opens the dialog and Reload sets the text; the first Reload also starts the entry, and m_status
 * moves from None through Appearing to Showing, when PlayWaiting starts the icon loops. Dismiss
 * kills those loops by id and closes the dialog. BuildTemplate leaves the parts transparent, empty
 * or scaled flat, and the animations reveal them.
 */
#include "foundation/ui/LoadingIndicator.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

using engine::Tweens;

void LoadingIndicator::Show(const std::string& text) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::LoadingIndicator);
    if (!go) return;
    s_openingIndicator = go;
    if (auto* indicator = go->GetComponent<LoadingIndicator>()) {
        indicator->m_loadingText = text;
        indicator->Reload();
    }
}

void LoadingIndicator::Dismiss() {
    // Null when no indicator has been shown, so a spare Dismiss does nothing.
    engine::GameObject* go = s_openingIndicator.get();
    if (!go) return;
    if (auto* indicator = go->GetComponent<LoadingIndicator>())
        for (int i = 0; i < static_cast<int>(indicator->m_goSuit.size()); ++i) Tweens::Kill(SuitTweenId(i), false);
    UIMgr::S().CloseUIDialog(UIDialogName::LoadingIndicator);
}

// The key shared by PlayWaiting and Dismiss, "LoadingIndicator_2" for the third icon; both must
// build it here, or Dismiss would not find the loop.
std::string LoadingIndicator::SuitTweenId(int i) { return Tessel::Format("LoadingIndicator_{0}", i); }

void LoadingIndicator::Reload() {
    if (engine::Text* text = m_textLoading.get()) text->set_text(m_loadingText);
    // An indicator that is already appearing or showing only gets the new text; replaying the
    // entry would blank it and start a second set of loops.
    if (m_status != Status::None) return;
    if (engine::Image* mask = m_maskImage.get()) mask->set_color({0, 0, 0, 0});
    if (engine::Text* text = m_textLoading.get()) text->set_color({1, 1, 1, 0});
    m_status = Status::Appearing;
    PlayEntry();
}

// Counted from the call, the mask darkens until 0.1 s, the text appears from 0.1 to 0.2 s and the
// lines grow from 0.3 to 0.6 s. The end of the text tween starts the icon loops, so they begin
// before the lines do.
void LoadingIndicator::PlayEntry() {
    if (engine::Image* mask = m_maskImage.get()) Tweens::Fade(mask, 0.8f, 0.1f);
    for (auto& ref : m_lines) {
        engine::Image* line = ref.get();
        if (!line) continue;
        engine::Ref<engine::Image> weak(line);
        Tweens::To([weak] { return weak ? weak->fillAmount() : 1.f; },
                   [weak](float v) {
                       if (weak) weak->set_fillAmount(v);
                   },
                   1.f, 0.3f)
            ->SetDelay(0.3f)
            ->SetTarget(line);
    }
    // The dialog may be gone when the text tween ends, so the callback tests a Ref instead of
    // using this directly.
    engine::Ref<LoadingIndicator> self(this);
    auto shown = [self] {
        if (!self) return;
        self->m_status = Status::Showing;
        self->PlayWaiting();
    };
    // Without a text there is no tween to wait for, and the loops start at once.
    if (engine::Text* text = m_textLoading.get())
        Tweens::ColorTo(text, engine::Color::white(), 0.1f)->SetDelay(0.1f)->OnComplete(shown);
    else
        shown();
}

void LoadingIndicator::PlayWaiting() {
    for (int i = 0; i < static_cast<int>(m_goSuit.size()); ++i) {
        engine::GameObject* icon = m_goSuit[i].get();
        if (!icon) continue;
        // Icons open 0.3 s apart, close together 2.3 s in; every loop lasts 2.9 s.
        const float lead = i * 0.3f;
        engine::SequencePtr seq = Tweens::NewSequence();
        seq->AppendInterval(lead);
        seq->Append(Tweens::ScaleX(icon->transform(), 1, 0.3f)->SetEase(engine::Ease::OutBack));
        // The hold shrinks by the lead, so that the icons close together. Icon 3 waits 0.9 s,
        // opens until 1.2, holds 1.1 s until 2.3, closes until 2.6 and rests until 2.9. The lead
        // must not exceed 2 s, which leaves room for seven icons.
        seq->AppendInterval(2.0f - lead);
        seq->Append(Tweens::ScaleX(icon->transform(), 0, 0.3f)->SetEase(engine::Ease::InBack));
        seq->AppendInterval(0.3f);
        seq->SetLoops(-1);
        seq->SetId(SuitTweenId(i));
        seq->SetTarget(icon);
    }
}

// ---- template (1080 x 1920 reference units)

engine::GameObject* LoadingIndicator::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("LoadingIndicator");
    engine::GameObject* go = root->gameObject();
    auto* indicator = go->AddComponent<LoadingIndicator>();

    engine::RectTransform* mask = TemplateRect("Mask", root, {0, 0}, {0, 0});
    mask->SetAnchors({0, 0}, {1, 1});
    auto* maskImage = mask->gameObject()->AddComponent<engine::Image>();
    maskImage->set_color({0, 0, 0, 0});
    indicator->m_maskImage = maskImage;

    const char* suits[] = {"\xE2\x99\xA0", "\xE2\x99\xA5", "\xE2\x99\xA3", "\xE2\x99\xA6"};  // spade heart club diamond
    const engine::Color red{0.86f, 0.22f, 0.24f, 1}, white{1, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        // The centres fall at x = -180, -60, 60 and 180, a row symmetric about the middle.
        engine::RectTransform* icon = TemplateRect(Tessel::Format("Suit{0}", i), root, {110, 110}, {-180.f + 120.f * i, 60});
        auto* glyph = icon->gameObject()->AddComponent<engine::Text>();
        glyph->set_text(suits[i]);
        glyph->set_fontSize(96);
        glyph->set_alignment(engine::TextAnchor::MiddleCenter);
        // Odd indices are the heart and the diamond, the red suits.
        glyph->set_color(i % 2 ? red : white);
        glyph->raycastTarget = false;
        icon->set_localScale({0, 1, 1});  // opened by the waiting loop
        indicator->m_goSuit.emplace_back(icon->gameObject());
    }

    for (int i = 0; i < 2; ++i) {
        engine::RectTransform* lineRect = TemplateRect(Tessel::Format("Line{0}", i), root, {520, 6}, {0, i == 0 ? 150.f : -30.f});
        auto* line = lineRect->gameObject()->AddComponent<engine::Image>();
        line->set_type(engine::Image::Type::Filled);
        line->set_fillMethod(engine::Image::FillMethod::Horizontal);
        // The upper line grows from the left and the lower from the right; both stay empty until
        // PlayEntry fills them.
        line->set_fillOrigin(i == 0 ? engine::Image::Left : engine::Image::Right);
        line->set_fillAmount(0);
        line->set_color({1, 1, 1, 0.85f});
        line->raycastTarget = false;
        indicator->m_lines.emplace_back(line);
    }

    engine::RectTransform* textRect = TemplateRect("Text", root, {800, 90}, {0, -110});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(48);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    // Transparent white, so PlayEntry's tween to opaque white changes only the alpha.
    text->set_color({1, 1, 1, 0});
    text->raycastTarget = false;
    indicator->m_textLoading = text;
    return go;
}
