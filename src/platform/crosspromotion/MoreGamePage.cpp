/*
 * Builds the more-games dialog and fills it once, in Start. BuildTemplate lays out the panel, the
 * masked scroll view and the row builder; Build then takes the list from KrCB, opens a row for
 * every second entry and places cells from the UI manager's template in it. The content's height
 * is grown by hand along the way, and each cell starts at zero size and is scaled up by a delayed
 * tween.
 */
#include "platform/crosspromotion/MoreGamePage.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/crosspromotion/KrCB.h"
#include "platform/crosspromotion/MoreGameCell.h"

void MoreGamePage::Show() { UIMgr::S().OpenUIDialog(UIDialogName::MoreGameDialog); }

void MoreGamePage::Start() {
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &MoreGamePage::OnClickClose);
    Build();
}

void MoreGamePage::OnClickClose() { UIMgr::S().CloseUIDialog(UIDialogName::MoreGameDialog); }

void MoreGamePage::OnDestroy() {
    // Stops the tweens of the cells that still exist, so none goes on working on a transform of a
    // closed dialog.
    for (auto& ref : m_cells)
        if (engine::GameObject* cell = ref.get()) engine::Tweens::KillTarget(cell->transform());
}

void MoreGamePage::Build() {
    engine::ScrollRect* scroll = m_scrollRect.get();
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    // Without a content or a row builder nothing is built and the content keeps its size.
    if (!content || !m_goCell) return;
    const UITemplate cellTemplate = UIMgr::S().GetUIComponentPrefab(UIComponentName::MoreGameCell);
    const std::vector<KrCBItemMoreGame> items = KrCB::GetMoreGames();
    engine::Transform* row = nullptr;
    for (size_t i = 0; i < items.size() && cellTemplate; ++i) {
        engine::GameObject* cell = cellTemplate();
        if (!cell) continue;
        // Even entries open a row and odd ones join it: 5 games make 3 rows, at entries 0, 2 and
        // 4, the last row holding one cell on its left side.
        if (i % 2 == 0) {
            engine::GameObject* copy = m_goCell();
            if (!copy) break;
            copy->transform()->SetParent(content, false);
            const auto* rowRect = copy->GetComponent<engine::RectTransform>();
            // Each row adds its own height: 3 rows of 430 make the content 1290 high before the
            // banner is added.
            engine::Vector2 size = content->sizeDelta();
            size.y += rowRect ? rowRect->sizeDelta().y : 0;
            content->set_sizeDelta(size);
            copy->SetActive(true);
            row = copy->transform();
            m_rows.emplace_back(copy);
        }
        cell->transform()->SetParent(row, false);
        cell->transform()->set_localPosition({i % 2 == 0 ? -kCellX : kCellX, 0, 0});
        cell->SetActive(true);
        // Comes after the cell is placed and activated, so in an open dialog its icon starts
        // loading at once.
        if (auto* c = cell->GetComponent<MoreGameCell>()) c->InitData(items[i], true);
        cell->transform()->set_localScale({0, 0, 0});
        // With 5 cells the first starts after 0.2 s and the last after 1.0 s, full size at 1.5 s.
        engine::Tweens::Scale(cell->transform(), 1.f, kPopSeconds)
            ->SetEase(engine::Ease::OutBack)
            ->SetDelay(static_cast<float>(i + 1) * kPopStep);
        m_cells.emplace_back(cell);
    }
    // Added once below all the rows, even when the list is empty, so the last row can be scrolled
    // clear of the banner.
    engine::Vector2 size = content->sizeDelta();
    size.y += PnJni::GetAdHeight();
    content->set_sizeDelta(size);
}

engine::GameObject* MoreGamePage::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("MoreGameDialog");
    auto* page = root->gameObject()->AddComponent<MoreGamePage>();
    engine::RectTransform* panel = TemplatePanel(root, {1000, 1560});
    TemplateLabel(TemplateRect("Title", panel, {760, 100}, {0, 690}), Loc::Get("More Games"), 60, kInk, true);
    engine::RectTransform* view = TemplateRect("MaskArea", panel, {940, 1380}, {0, -50});
    // Fully transparent, and the mask hides its graphic too, so the area clips the rows without
    // being seen itself.
    view->gameObject()->AddComponent<engine::Image>()->set_color({1, 1, 1, 0});
    view->gameObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    engine::RectTransform* content = TemplateRect("Content", view, {0, 0}, {0, 0});
    // Anchored to the view's top edge at full width, with the pivot on top: added height extends
    // downwards. The height starts at 0, so Build only has to add to it.
    content->SetAnchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1});
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    page->m_scrollRect = scroll;
    // The row comes out inactive; Build gives it a parent and its share of the height before
    // showing it.
    page->m_goCell = [] {
        engine::GameObject* row = engine::GameObject::Create("Row");
        row->SetActive(false);
        row->AddComponent<engine::RectTransform>()->set_sizeDelta({940, kRowHeight});
        return row;
    };
    page->m_buttonClose = TemplateCloseButton(panel, {450, 730});
    return root->gameObject();
}
