/*
 * Shows the card faces as a table and handles buying and selecting them. The table asks this page
 * for the row count, heights and cells, and the cells report clicks back to OnClickedItem. That
 * changes the theme and reloads the table; after a purchase that yields a card, the reload waits
 * until the new-card show has finished. One flag blocks further clicks during the show.
 */
#include "rewards/theme/CardFaceTableView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "platform/PnJni.h"
#include "rewards/iap/CoinShopDialog.h"
#include "rewards/theme/BagCardFaceCell.h"
#include "rewards/theme/CardFaceNewCommingPanel.h"

using Status = ThemeItem::ItemStatus;

namespace {
// One world unit in reference units of the 1080 x 1920 layout.
constexpr float kReferenceUnitsPerWorldUnit = 192;
}  // namespace

void CardFaceTableView::Awake() {
    if (UITableView* table = m_tableView.get()) {
        table->set_Datasource(this);
        table->set_Delegate(this);
    }
    // The list is taken once here, and row indices refer to it from then on.
    m_themeItemCardFace = DataMgr::S().theme().GetAllCardFaces();
}

void CardFaceTableView::Start() {
    const bool developer = PnJni::IsTestOn("Theme");
    if (engine::Button* b = m_skipButton.get()) {
        b->gameObject()->SetActive(developer);
        if (developer) b->onClick.Add(this, &CardFaceTableView::OnClickSkip);
    }
    AdaptMgr* adapt = AdaptMgr::S();
    // Without an adapt manager the layout counts as portrait.
    const int row = StartRow(!adapt || adapt->isPortrait());
    if (UITableView* table = m_tableView.get()) {
        // The content gets its height first, so the scroll is not cut short by an empty table.
        table->ReloadData();
        if (row >= 0) table->ScrollToIndex(row);
        table->ReloadData();
    }
}

void CardFaceTableView::OnDestroy() {
    if (engine::Button* b = m_skipButton.get()) b->onClick.Remove(this, &CardFaceTableView::OnClickSkip);
}

// Portrait looks for the first locked face, landscape for the first with a price, locked or not.
// If neither is found the first selected row is used, or -1 for no scroll. With row 1 selected and
// row 3 the first locked, portrait gives 3; with nothing locked it gives 1.
int CardFaceTableView::StartRow(bool isPortrait) const {
    int selected = -1;
    for (size_t i = 0; i < m_themeItemCardFace.size(); ++i) {
        const ThemeItemCardFace& face = *m_themeItemCardFace[i];
        if (selected < 0 && face.status == Status::Selected) selected = static_cast<int>(i);
        if (isPortrait ? face.status == Status::Locked : face.price > 0) return static_cast<int>(i);
    }
    return selected;
}

// While this is on, purchases go straight to the reload without the show.
void CardFaceTableView::OnClickSkip() { m_skipBuyAni = !m_skipBuyAni; }

void CardFaceTableView::OnClickedItem(int index, bool isBuy) {
    // Set when a show starts and cleared by its callback; until then clicks change nothing.
    if (m_isBuyAni) return;
    if (index < 0 || index >= static_cast<int>(m_themeItemCardFace.size())) return;
    SFXMgr::S().Basic(BasicSound::Tap);
    Theme& theme = DataMgr::S().theme();
    ThemeItemCardFace* face = m_themeItemCardFace[static_cast<size_t>(index)].get();
    if (isBuy) {
        int card = -1;
        // The unlock reports the card through its second argument. If it stays at -1 there is
        // nothing to show and the table just reloads.
        if (!theme.UnlockCardFace(face, card)) {
            CoinShopDialog::Show();
        } else if (card >= 0 && !m_skipBuyAni) {
            m_isBuyAni = true;
            UITableView* table = m_tableView.get();
            UITableViewCell* cell = table ? table->CellAtIndex(index) : nullptr;
            // Just below the row: one world unit down from the cell.
            engine::Vector3 at = cell ? cell->transform()->position() : transform()->position();
            const engine::Transform* root = transform()->root();
            // The difference of two transformed points gives one unit at the canvas's present
            // scale, whatever its position.
            const engine::Vector3 unit =
                root->TransformPoint({0, kReferenceUnitsPerWorldUnit, 0}) - root->TransformPoint(engine::Vector3::zero());
            at = at - unit;
            engine::Ref<CardFaceTableView> self(this);
            CardFaceNewCommingPanel::Show(face->cardGameTheme(), card, at, [self] {
                CardFaceTableView* page = self.get();
                if (!page) return;  // the bag closed meanwhile
                if (UITableView* t = page->m_tableView.get()) t->ReloadData();
                page->m_isBuyAni = false;
            });
            // Leaves before the common reload below, since the callback does it when the card is
            // back.
            return;
        }
    } else {
        theme.SetSelectedCardFace(face, false);
    }
    if (UITableView* table = m_tableView.get()) table->ReloadData();
}

unsigned int CardFaceTableView::NumberOfCells(UITableView*) { return static_cast<unsigned int>(m_themeItemCardFace.size()); }

float CardFaceTableView::HeightForIndex(UITableView*, int index) {
    if (index < 0 || index >= static_cast<int>(m_themeItemCardFace.size())) return 0;
    // Any price other than 0 gives the taller row, also once the face is owned.
    return m_themeItemCardFace[static_cast<size_t>(index)]->price != 0 ? BagCardFaceCell::kHeightWithPrice
                                                                      : BagCardFaceCell::kHeight;
}

UITableViewCell* CardFaceTableView::CellForIndex(UITableView* tableview, int index) {
    if (index < 0 || index >= static_cast<int>(m_themeItemCardFace.size())) return nullptr;
    auto* cell = dynamic_cast<BagCardFaceCell*>(tableview->DequeueReusableCellWithIdentifier(BagCardFaceCell::kIdentifier));
    if (!cell) {
        engine::GameObject* go = m_cellTemplate ? m_cellTemplate() : nullptr;
        cell = go ? go->GetComponent<BagCardFaceCell>() : nullptr;
        if (!cell) return nullptr;
        // The identifier lets the table hand this cell out again for another row.
        cell->identifier = BagCardFaceCell::kIdentifier;
        go->SetActive(true);
    }
    engine::Ref<CardFaceTableView> self(this);
    // A reused cell gets its item, index and callback anew, so its clicks refer to the row it
    // shows now.
    cell->RefreshData(m_themeItemCardFace[static_cast<size_t>(index)], index, [self](int i, bool isBuy) {
        if (CardFaceTableView* page = self.get()) page->OnClickedItem(i, isBuy);
    });
    return cell;
}

CardFaceTableView* CardFaceTableView::BuildTemplate(engine::RectTransform* parent, engine::Vector2 size, engine::Vector2 pos) {
    engine::RectTransform* rt = TemplateRect("CardFacePage", parent, size, pos);
    UITableView* table = UITableView::BuildTemplate(rt, size, {0, 0});
    auto* page = rt->gameObject()->AddComponent<CardFaceTableView>();
    page->m_tableView = table;
    page->m_cellTemplate = [] { return BagCardFaceCell::BuildTemplate(); };
    // Centred 80 below the page's lower edge and 80 high, so a gap of 40 remains; its right side
    // ends 10 inside the page.
    page->m_skipButton = TemplateCaptionButton("SkipButton", rt, {220, 80}, {size.x / 2 - 120, -size.y / 2 - 80},
                                               PopupColors::kGrey, "Skip", 34);
    page->m_skipButton->gameObject()->SetActive(false);
    return page;
}
