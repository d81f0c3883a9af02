/*
 * Measures a text once at start and lays a child text of repeated underscores over it. The child
 * copies the font, size, style and alignment so that it sits where the text sits, and the
 * underscore count comes from dividing the two preferred widths. Later changes to the parent text
 * are not followed.
 */
#include "foundation/ui/UIUnderLine.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UIUnderLine::Awake() { linkText = GetComponent<engine::Text>(); }

void UIUnderLine::Start() {
    engine::Text* text = linkText.get();
    if (!text) return;
    // A copy of the text's look, stretched over the whole text.
    engine::GameObject* go = engine::GameObject::Create("Underline");
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetParent(text->transform(), false);
    rt->set_localScale({1, 1, 1});
    rt->set_localPosition({0, 0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    rt->set_pivot(text->rectTransform()->pivot());
    rt->set_offsetMin({0, 0});
    rt->set_offsetMax({0, 0});
    auto* line = go->AddComponent<engine::Text>();
    line->set_font(text->font());
    line->set_fontSize(text->fontSize());
    line->set_fontStyle(text->fontStyle());
    line->set_alignment(text->alignment());
    line->set_lineSpacing(text->lineSpacing());
    line->set_horizontalOverflow(text->horizontalOverflow());
    line->set_verticalOverflow(text->verticalOverflow());
    line->set_color(text->color());
    line->raycastTarget = text->raycastTarget;
    // One underscore is set first to measure its width in the copied font; it also stays as the
    // result when the count is 0 or 1.
    line->set_text("_");
    const float underscore = line->preferredWidth();
    // Guards the division below: a zero width would give infinity or NaN, which cannot be cast to
    // int.
    if (underscore <= 0) return;
    // Halves round to even: 12.5 underscores become 12.
    const int n = static_cast<int>(std::nearbyint(text->preferredWidth() / underscore));
    if (n > 1) line->set_text(std::string(static_cast<size_t>(n), '_'));
}
