/*
 * Fills and builds one row of the trophy ladder. BuildTemplate creates the row's objects and
 * stores references to them in the cell; SetCellData later uses these to show a level, and runs
 * again whenever the table reuses the row.
 */
#include "rewards/trophy/TrophyCell.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "rewards/theme/ThemeColor.h"
#include "rewards/trophy/TrophyItem.h"

// Sets the lock both on and off, since a reused row may still show another level's state. The
// player's own level counts as reached: at level 5, row 5 is open and row 6 is locked. The trophy
// gets -1 for a locked row, while m_level keeps the real number.
void TrophyCell::SetCellData(int nLevel) {
    m_level = nLevel;
    if (engine::Text* t = m_textLevel.get()) t->set_text(Loc::Get("Level") + "  " + std::to_string(nLevel));
    const bool locked = DataMgr::S().player().level() < nLevel;
    if (TrophyItem* trophy = m_trophy.get()) trophy->RefreshTrophy(locked ? -1 : nLevel);
    if (engine::GameObject* lock = m_goLock.get()) lock->SetActive(locked);
}

engine::GameObject* TrophyCell::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* rt = TemplateRow("TrophyCell", kHeight);
    engine::GameObject* go = rt->gameObject();
    auto* cell = go->AddComponent<TrophyCell>();
    cell->identifier = kIdentifier;
    engine::RectTransform* body = TemplateFill("Body", rt);
    // The insets take 8 off top and bottom, leaving 244 of the row's 260 for the 220 high trophy.
    body->set_offsetMin({10, 8});
    body->set_offsetMax({-10, -8});
    auto* bodyImage = body->gameObject()->AddComponent<engine::Image>();
    bodyImage->set_color({0.93f, 0.90f, 0.83f, 1});
    bodyImage->raycastTarget = false;
    cell->m_trophy = TrophyItem::Build(body, {220, 220}, {-250, 0});
    engine::RectTransform* label = TemplateRect("Level", body, {420, 90}, {140, 0});
    cell->m_textLevel = TemplateLabel(label, "", 52, kInk, true);
    // The theme colour replaces the label's ink once the component starts; the label's own alpha
    // stays.
    ThemeColor::Place(label->gameObject(), UITheme::ThemeType::Main);
    engine::RectTransform* lock = TemplateRect("Lock", body, {90, 90}, {330, 0});
    auto* lockImage = lock->gameObject()->AddComponent<engine::Image>();
    lockImage->set_sprite(engine::Sprite::Load("art/ui/icon_lock.png"));
    lockImage->set_color({0.3f, 0.3f, 0.33f, 1});
    lockImage->raycastTarget = false;
    cell->m_goLock = lock->gameObject();
    return go;
}
