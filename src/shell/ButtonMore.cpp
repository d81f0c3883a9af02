/*
 * Offers the more-games page and pays coins for the day's first visit. Start decides once whether
 * the entry is shown, while the coin hint follows AdInfo's todayOpenedMoreGame flag. That flag
 * also splits the tap in two: unset, it pays, sets the flag and opens the page after a delay; set,
 * it opens the page directly.
 */
#include "shell/ButtonMore.h"


#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/Timer.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/ControlBlock.h"
#include "foundation/ui/UIMgr.h"
#include "platform/ad/AdInfo.h"
#include "platform/config/Q5Config.h"
#include "platform/crosspromotion/KrCB.h"
#include "platform/crosspromotion/MoreGamePage.h"
#include "shell/EntryButtonTemplate.h"

namespace {

// Common to the immediate and the delayed opening. It needs no button, so the timer can call it
// after the button has gone.
void OpenPage() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    MoreGamePage::Show();
}

}  // namespace

engine::Button* ButtonMore::button() const { return GetComponent<engine::Button>(); }

void ButtonMore::Awake() {
    s_instance = this;
    if (engine::Button* b = button()) b->onClick.Add(this, &ButtonMore::OnClick);
}

void ButtonMore::Start() {
    if (!CanShowMoreGameIcon()) gameObject()->SetActive(false);
    RefreshMoreGameHint();
}

void ButtonMore::OnDestroy() {
    if (engine::Button* b = button()) b->onClick.Clear();
}

bool ButtonMore::CanShowMoreGameIcon() const {
    const int limit = DataMgr::S().q5Config().GetMoreGameEntranceLevelLimit();
    // A negative limit switches the entry off, 0 allows it before any win, and 3 asks for three
    // wins today. The cross-promotion side is asked only when both limit tests pass.
    return limit >= 0 && DataMgr::S().player().dailyWinCount() >= limit && KrCB::HasMoreGames(true);
}

void ButtonMore::RefreshMoreGameHint() {
    if (engine::GameObject* hint = m_goMoreGameAddCoinHint.get()) hint->SetActive(!DataMgr::S().adInfo().todayOpenedMoreGame());
}

void ButtonMore::OnClick() {
    AdInfo& adInfo = DataMgr::S().adInfo();
    if (adInfo.todayOpenedMoreGame()) {
        OpenPage();
        return;
    }
    DataMgr::S().player().AddCoins(kFirstOpenCoins);
    UIMgr::S().AddCoins(kFirstOpenCoins, {0, 0, 0}, nullptr, true);
    // Must come before the hint's refresh, which reads this flag, and before the page opens, so
    // that a further tap finds the flag set and does not pay again.
    adInfo.set_todayOpenedMoreGame(true);
    RefreshMoreGameHint();
    // Keeps input out during the wait; the function below lifts the block just before the page
    // opens.
    ControlBlock::Show(nullptr);
    // Holds nothing of the button: the page may go before the timer fires.
    auto open = [](int) {
        ControlBlock::Hide();
        OpenPage();
    };
    // Without a timer the page opens at once, which also lifts the block.
    if (Tessel::Timer* timer = Tessel::Timer::S()) timer->Post2Scale(open, kOpenDelay);
    else open(0);
}

ButtonMore* ButtonMore::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::Button* button = EntryButtonTemplate::Root(parent, "ButtonMore", pos, "entry_more");
    engine::RectTransform* hint = EntryButtonTemplate::NewTag(button->transform());
    hint->gameObject()->set_name("MoreGameAddCoinHint");
    auto* more = button->gameObject()->AddComponent<ButtonMore>();
    more->m_goMoreGameAddCoinHint = hint->gameObject();
    return more;
}
