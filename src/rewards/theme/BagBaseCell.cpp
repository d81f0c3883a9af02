/*
 * Shows one bag item in a grid cell and reports taps on it through a callback. BuildTemplate
 * creates the object, and BuildParts adds the layers and stores them in the cell's fields. Awake
 * connects the main button and OnDestroy disconnects it. RefreshData binds an item, its position
 * and the callback, then switches the layers by the item's status; a later tap uses those stored
 * values.
 */
#include "rewards/theme/BagBaseCell.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PopupTemplate.h"
#include "rewards/theme/BagDialog.h"
#include "rewards/theme/ThemeColor.h"

namespace {
// Skips a part that is not set, so a cell lacking one of its marks can still be refreshed.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

void BagBaseCell::Awake() {
    if (engine::Button* b = m_mainButton.get()) b->onClick.Add(this, &BagBaseCell::OnClickMain);
}

void BagBaseCell::OnDestroy() {
    if (engine::Button* b = m_mainButton.get()) b->onClick.Remove(this, &BagBaseCell::OnClickMain);
}

void BagBaseCell::RefreshData(std::shared_ptr<ThemeItem> item, int itemIndex, OnClickItem onClickItem) {
    themeItem = std::move(item);
    index = itemIndex;
    m_onClickItem = std::move(onClickItem);
    // A null item leaves the layers as they were, but it is already stored, so OnClickMain ignores
    // taps from then on.
    if (!themeItem) return;
    const ThemeItem::ItemStatus status = themeItem->status;
    const bool locked = status == ThemeItem::ItemStatus::Locked;
    SetActive(m_goSelect, status == ThemeItem::ItemStatus::Selected);
    SetActive(m_lockObj, locked);
    SetActive(m_newTagObj, status == ThemeItem::ItemStatus::NewAvailable);
    // The plain backing and the picture are opposites: a locked item shows the backing, any other
    // status shows the picture.
    if (engine::Image* bg = m_bgImage.get()) bg->set_enabled(locked);
    if (engine::Image* image = m_itemImage.get()) {
        image->gameObject()->SetActive(!locked);
        image->set_sprite(themeItem->itemThumbnailSprite());
    }
}

void BagBaseCell::OnClickMain() {
    // The last argument, isBuy, is always false because this cell has no price button.
    if (m_onClickItem && themeItem) m_onClickItem(index, themeItem->itemType(), false);
}

// ---- template (reference units)

void BagBaseCell::BuildParts(BagBaseCell* cell, const std::string& guideTag) {
    // Siblings added later draw over earlier ones, so the order of creation sets the layers:
    // frame, backing, picture and lock inside the frame, then selection and new tag.
    auto* rt = dynamic_cast<engine::RectTransform*>(cell->transform());
    engine::RectTransform* frame = TemplateFill("Frame", rt);
    // The insets shrink the 300-unit cell to a 284-unit frame, and the picture's 14 more on each
    // side leave it 256 units.
    frame->set_offsetMin({8, 8});
    frame->set_offsetMax({-8, -8});
    auto* frameImage = frame->gameObject()->AddComponent<engine::Image>();
    frameImage->set_sprite(engine::Sprite::Load("art/ui/panel_dark.png"));
    frameImage->set_type(engine::Image::Type::Sliced);
    frameImage->raycastTarget = false;
    engine::RectTransform* bg = TemplateFill("LockBg", frame);
    auto* bgImage = bg->gameObject()->AddComponent<engine::Image>();
    bgImage->set_color({0.25f, 0.27f, 0.30f, 1});
    bgImage->raycastTarget = false;
    cell->m_bgImage = bgImage;
    engine::RectTransform* picture = TemplateFill("ItemImage", frame);
    picture->set_offsetMin({14, 14});
    picture->set_offsetMax({-14, -14});
    auto* pictureImage = picture->gameObject()->AddComponent<engine::Image>();
    pictureImage->raycastTarget = false;
    cell->m_itemImage = pictureImage;

    engine::RectTransform* select = TemplateFill("Select", rt);
    auto* selectImage = select->gameObject()->AddComponent<engine::Image>();
    selectImage->set_color({1, 0.84f, 0.31f, 1});
    selectImage->set_sprite(engine::Sprite::Load("art/ui/bag_select.png"));
    selectImage->raycastTarget = false;
    ThemeColor::Place(select->gameObject(), UITheme::ThemeType::TrophySelect);
    engine::RectTransform* tick = TemplateRect("Tick", select, {64, 64}, {95, -95});
    tick->gameObject()->AddComponent<engine::Image>()->set_color({0.16f, 0.58f, 0.32f, 1});
    TemplateLabel(TemplateFill("Mark", tick), "\u2713", 46, engine::Color::white(), true);
    cell->m_goSelect = select->gameObject();

    engine::RectTransform* lock = TemplateFill("Lock", frame);
    auto* lockImage = lock->gameObject()->AddComponent<engine::Image>();
    lockImage->set_color({0, 0, 0, 0.55f});
    // The overlay covers the frame, so it must not catch the taps meant for the main button.
    lockImage->raycastTarget = false;
    ThemeColor::Place(lock->gameObject(), UITheme::ThemeType::BagLock, true);
    engine::RectTransform* padlock = TemplateRect("Padlock", lock, {96, 96}, {0, 0});
    auto* padlockImage = padlock->gameObject()->AddComponent<engine::Image>();
    padlockImage->set_sprite(engine::Sprite::Load("art/ui/icon_lock.png"));
    padlockImage->raycastTarget = false;
    cell->m_lockObj = lock->gameObject();

    engine::RectTransform* tag = TemplateRect("NewTag", rt, {96, 48}, {-90, 110});
    tag->gameObject()->AddComponent<engine::Image>()->set_sprite(engine::Sprite::Load("art/ui/entry_newtag.png"));
    cell->m_newTagObj = tag->gameObject();

    // Almost fully transparent, so the button covers the whole cell without hiding anything.
    engine::Button* main = TemplateButton(TemplateFill("MainButton", rt), {1, 1, 1, 0.001f});
    // Moves the button behind all other parts. Taps on the picture reach it because the large
    // images above have raycastTarget off.
    main->transform()->SetAsFirstSibling();
    cell->m_mainButton = main;
    // The guide mark goes on the button, the part that receives the tap, and is skipped without a
    // tag or a hook.
    if (!guideTag.empty() && BagDialog::markGuideTarget) BagDialog::markGuideTarget(main->gameObject(), guideTag);
}

engine::GameObject* BagBaseCell::BuildTemplate(const std::string& guideTag) {
    auto* go = engine::GameObject::Create("BagBaseCell");
    // Kept inactive while it is built. The main button must be in its field before Awake runs,
    // because Awake connects nothing when the field is empty.
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->set_sizeDelta({300, 300});
    auto* cell = go->AddComponent<BagBaseCell>();
    BuildParts(cell, guideTag);
    return go;
}
