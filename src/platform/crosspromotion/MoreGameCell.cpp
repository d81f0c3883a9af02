#include "platform/crosspromotion/MoreGameCell.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "foundation/ui/PopupTemplate.h"
#include "platform/crosspromotion/KrCB.h"

void MoreGameCell::InitData(const KrCBItemMoreGame& itemData, bool bShowButtonFree) {
    m_itemData = itemData;
    if (engine::Text* name = m_textName.get()) name->set_text(itemData.Name.value_or(""));
    if (engine::Button* free = m_buttonFree.get()) free->gameObject()->SetActive(bShowButtonFree);
    if (!m_wired)
        if (engine::Button* open = m_buttonOpen.get()) {
            open->onClick.Add(this, &MoreGameCell::OnClickOpen);
            m_wired = true;
        }
    KrCB::OnMoreGameItemDidPresent(itemData);
}

void MoreGameCell::OnClickOpen() { KrCB::OnMoreGameItemDidClick(m_itemData); }

void MoreGameCell::OnDestroy() {
    if (engine::Button* open = m_buttonOpen.get()) open->onClick.Remove(this, &MoreGameCell::OnClickOpen);
}

engine::GameObject* MoreGameCell::BuildTemplate() {
    using namespace PopupColors;
    engine::GameObject* go = engine::GameObject::Create("MoreGameCell");
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    root->set_sizeDelta({kWidth, kHeight});
    auto* cell = go->AddComponent<MoreGameCell>();
    // Strips show the cells scaled down; in a strip's layout a cell takes the room it shows in.
    auto* slot = go->AddComponent<engine::LayoutElement>();
    slot->preferredWidth = kWidth * kStripScale;
    slot->preferredHeight = kHeight * kStripScale;
    engine::RectTransform* icon = TemplateRect("Icon", root, {240, 240}, {0, 50});
    cell->m_buttonOpen = TemplateButton(icon, kTab);
    cell->m_imageIcon = icon->gameObject()->GetComponent<engine::Image>();
    cell->m_textName = TemplateLabel(TemplateRect("Name", root, {300, 80}, {0, -125}), "", 46, engine::Color::white(), true);
    engine::Button* free = TemplateCaptionButton("ButtonFree", root, {200, 70}, {0, -170}, kGreen, "+20", 32);
    free->gameObject()->SetActive(false);
    cell->m_buttonFree = free;
    return go;
}
