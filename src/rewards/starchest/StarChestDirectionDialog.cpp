/*
 * Explains the star chest with three pictures that pop up one after another over a dim mask.
 * BuildTemplate puts the pictures into m_goAni from top to bottom, and Start uses that order for
 * the delays. The mask is itself the button, so a tap on the screen closes the dialog.
 */
#include "rewards/starchest/StarChestDirectionDialog.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PopupPanelFit.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

void StarChestDirectionDialog::Show() { UIMgr::S().OpenUIDialog(UIDialogName::StarChestDirectionDialog); }

void StarChestDirectionDialog::Start() {
    if (engine::Button* b = m_btnTap.get()) b->onClick.Add(this, &StarChestDirectionDialog::OnTap);
    // Each part starts at zero scale and waits i steps: the first pops at once, the third after
    // two steps. A missing part is skipped, but the later ones keep their delay.
    for (size_t i = 0; i < m_goAni.size(); ++i) {
        engine::GameObject* part = m_goAni[i].get();
        if (!part) continue;
        part->transform()->set_localScale({0, 0, 0});
        engine::Tweens::Scale(part->transform(), 1, kPopTime)->SetDelay(kPopStep * static_cast<float>(i))->SetTarget(this);
    }
}

void StarChestDirectionDialog::OnDestroy() {
    // The pops are targeted at the dialog, so closing early stops those still waiting before their
    // parts are gone.
    engine::Tweens::KillTarget(this);
    if (engine::Button* b = m_btnTap.get()) b->onClick.Remove(this, &StarChestDirectionDialog::OnTap);
}

void StarChestDirectionDialog::OnTap() { UIMgr::S().CloseUIDialog(UIDialogName::StarChestDirectionDialog); }

engine::GameObject* StarChestDirectionDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("StarChestDirectionDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<StarChestDirectionDialog>();
    engine::RectTransform* mask = TemplateFill("Mask", root);
    mask->gameObject()->AddComponent<engine::Image>()->set_color({0, 0, 0, 0.75f});
    dialog->m_btnTap = mask->gameObject()->AddComponent<engine::Button>();
    // A won deal gives a star; the stars fill the chest; the chest pays coins and themes.
    const char* pictures[] = {"art/ui/icon_star.png", "art/ui/result_chest.png", "art/ui/star_chest_open.png"};
    // Laid out for the portrait reference; the whole shrinks to fit a landscape screen.
    engine::RectTransform* content = TemplateRect("Content", root, {1080, 1240}, {0, 40});
    content->gameObject()->AddComponent<PopupPanelFit>();
    for (int i = 0; i < 3; ++i) {
        // The centres lie at 420, 40 and -340, which leaves a gap of 80 between pictures 300 high.
        engine::RectTransform* part = TemplateRect("Part" + std::to_string(i), content, {300, 300}, {0, 420.f - 380.f * static_cast<float>(i)});
        auto* image = part->gameObject()->AddComponent<engine::Image>();
        image->set_sprite(engine::Sprite::Load(pictures[i]));
        // The pictures let taps through to the mask; otherwise a tap on one would not close the
        // dialog.
        image->raycastTarget = false;
        dialog->m_goAni.emplace_back(part->gameObject());
    }
    return go;
}
