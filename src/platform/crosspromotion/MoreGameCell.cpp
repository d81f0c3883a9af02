/*
 * Fills a cell from a more-games item, loads its icon in a routine and reports a tap. InitData
 * marks the icon as pending and StartImage begins the load once the cell is active in the
 * hierarchy, either at once or from OnEnable. GetImage shows the icon only after a successful
 * read. The button wired last is remembered, so that a refill or the destruction removes the
 * listener from the right one.
 */
#include "platform/crosspromotion/MoreGameCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/net/TextureRequest.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/Log.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "platform/crosspromotion/KrCB.h"

void MoreGameCell::InitData(const KrCBItemMoreGame& itemData, bool bShowButtonFree) {
    m_pItemData = itemData;
    // A cell may be filled again, even in the other mode: the old button lets go first, so one tap
    // never reports twice.
    if (engine::Button* wired = m_wiredButton.get()) wired->onClick.Remove(this, &MoreGameCell::OnClickButtonOpen);
    m_wiredButton.reset(bShowButtonFree ? m_buttonFree.get() : m_buttonOpen.get());
    if (engine::Button* b = m_wiredButton.get()) b->onClick.Add(this, &MoreGameCell::OnClickButtonOpen);
    if (engine::Button* free = m_buttonFree.get()) free->gameObject()->SetActive(bShowButtonFree);
    if (engine::Text* name = m_textName.get()) {
        name->set_text(itemData.Name.value_or(""));
        if (bShowButtonFree) {
            name->set_color(engine::Color{100 / 255.f, 100 / 255.f, 100 / 255.f, 1});
        } else {
            name->set_color(engine::Color::white());
            // The text shrinks to fit its box, growing no larger than kStripNameMaxSize.
            name->set_resizeTextForBestFit(true);
            name->resizeTextMaxSize = kStripNameMaxSize;
        }
    }
    if (engine::Image* icon = m_imageIcon.get()) {
        // The drop is relative to the current position, so the flag limits it to once; a second
        // fill would otherwise lower the icon another 10 units.
        if (!bShowButtonFree && !m_iconDropped) {
            auto* rt = icon->gameObject()->GetComponent<engine::RectTransform>();
            rt->set_anchoredPosition(rt->anchoredPosition() + engine::Vector2{0, -kStripIconDrop});
            m_iconDropped = true;
        }
        // Hidden until GetImage succeeds, so a refilled cell does not show the icon of its former
        // item.
        icon->gameObject()->SetActive(false);
    }
    m_imagePending = true;
    StartImage();
}

// A routine needs an active object: a cell filled before it is placed starts when it wakes.
void MoreGameCell::OnEnable() { StartImage(); }

void MoreGameCell::StartImage() {
    // While the cell is inactive the request stays pending for OnEnable; once started it is
    // cleared, so enabling the cell again does not reload the icon.
    if (!m_imagePending || !gameObject() || !gameObject()->activeInHierarchy()) return;
    m_imagePending = false;
    // Ends a load still running for the former item, which could otherwise put its icon on the new
    // one.
    StopAllCoroutines();
    StartCoroutine(GetImage());
}

engine::Routine MoreGameCell::GetImage() {
    // The local path as it stands: read only as a regular file of bounded size, never as an address.
    std::unique_ptr<engine::TextureRequest> request =
        engine::TextureRequest::GetTexture(m_pItemData.LocalImagePath.value_or(""));
    request->SendWebRequest();
    engine::TextureRequest* r = request.get();
    const double until = engine::Time::realtimeSinceStartupAsDouble() + kIconSeconds;
    // Ends on completion or at the deadline, whichever comes first. The raw pointer stays valid
    // because the routine owns the request across the wait.
    co_await engine::WaitUntil{[r, until] { return r->isDone() || engine::Time::realtimeSinceStartupAsDouble() > until; }};
    // Still not done here means the deadline passed. Either failure is logged and leaves the icon
    // hidden.
    if (!r->isDone() || r->response().failed()) {
        const std::string error = r->isDone() ? r->response().error : std::string("Request timeout");
        Tessel::Log::e(std::to_string(r->response().responseCode) + " " + error);
        co_return;
    }
    m_pSpriteIcon = engine::Sprite::Create(r->texture(), {}, {0.5f, 0.5f});
    // Looked up again after the wait, as the image may be gone by then.
    if (engine::Image* icon = m_imageIcon.get()) {
        icon->set_sprite(m_pSpriteIcon);
        icon->gameObject()->SetActive(true);
    }
}

void MoreGameCell::OnClickButtonOpen() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // The impression is reported on the tap, right before the click, not when the cell appears.
    KrCB::OnMoreGameItemDidPresent(m_pItemData);
    KrCB::OnMoreGameItemDidClick(m_pItemData);
}

void MoreGameCell::OnDestroy() {
    if (engine::Button* b = m_wiredButton.get()) b->onClick.Remove(this, &MoreGameCell::OnClickButtonOpen);
    m_pSpriteIcon.reset();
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
    // The room taken is 165 by 209: 300 and 380 times 0.55. The layout element does not scale the
    // cell itself.
    slot->preferredWidth = kWidth * kStripScale;
    slot->preferredHeight = kHeight * kStripScale;
    engine::RectTransform* shadow = TemplateRect("Shadow", root, {256, 256}, {4, 44});
    shadow->gameObject()->AddComponent<engine::Image>()->set_color({0, 0, 0, 0.18f});
    shadow->gameObject()->GetComponent<engine::Image>()->raycastTarget = false;
    cell->m_goShadow = shadow->gameObject();
    engine::RectTransform* tile = TemplateRect("ButtonOpen", root, {250, 250}, {0, 50});
    cell->m_buttonOpen = TemplateButton(tile, kTab);
    engine::RectTransform* icon = TemplateRect("Icon", root, {240, 240}, {0, 50});
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    // Lets a tap on the icon reach the open button beneath it.
    image->raycastTarget = false;
    cell->m_imageIcon = image;
    icon->gameObject()->SetActive(false);
    cell->m_textName = TemplateLabel(TemplateRect("Name", root, {300, 70}, {0, -110}), "", 42, kInk, true);
    engine::Button* free = TemplateCaptionButton("ButtonFree", root, {220, 70}, {0, -165}, kGreen, Loc::Get("Free"), 36);
    // Stays hidden until InitData picks the mode.
    free->gameObject()->SetActive(false);
    cell->m_buttonFree = free;
    return go;
}
