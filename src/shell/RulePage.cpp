/*
 * Builds a rule page as a panel with a masked, vertically scrolling text, and returns its root and
 * close button for the calling dialog to wire up.
 */
#include "shell/RulePage.h"

#include "engine/ui/Mask.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"

RulePage BuildRulePage(const std::string& name, const std::string& titleTerm, const char* const* paragraphs, int count) {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot(name);
    engine::RectTransform* panel = TemplatePanel(root, {940, 1400});
    TemplateLabel(TemplateRect("Title", panel, {700, 100}, {0, 630}), Loc::Get(titleTerm), 60, kInk, true);

    engine::RectTransform* view = TemplateRect("MaskArea", panel, {840, 1160}, {0, -50});
    // The mask needs a graphic for its shape, so the view gets a fully transparent image.
    view->gameObject()->AddComponent<engine::Image>()->set_color({1, 1, 1, 0});
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    std::string text;
    // A blank line goes between paragraphs but not before the first; a count of 0 gives an empty
    // text.
    for (int i = 0; i < count; ++i) text += (i ? "\n\n" : "") + Loc::Get(paragraphs[i]);
    engine::RectTransform* content = TemplateRect("Content", view, {0, 1900}, {0, 0});
    // Stretched across the view's top edge with its pivot there, so width 0 means the view's full
    // width and the text scrolls down from its start.
    content->SetAnchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    engine::Text* body = TemplateLabel(content, text, 38, kInk, false);
    body->set_alignment(engine::TextAnchor::UpperLeft);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    return {root->gameObject(), TemplateCloseButton(panel, {420, 650})};
}
