/*
 * Builds three buttons at one position and switches their objects on and off so that one offer
 * shows at a time. Build makes them without choosing between them, so a dialog has to call
 * ShowChoice afterwards, and ShowUseOnly once the booster is paid for.
 */
#include "shell/BoosterOffer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "platform/ad/ADMgr.h"

namespace BoosterOffer {

// A button that was never set or is already gone is skipped, so callers need not test their refs.
void SetShown(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* button = b.get()) button->gameObject()->SetActive(on);
}

void ShowChoice(bool free, int videoAdId, const engine::Ref<engine::Button>& use, const engine::Ref<engine::Button>& video,
                const engine::Ref<engine::Button>& coin) {
    if (free) {
        SetShown(use, true);
        SetShown(video, false);
        SetShown(coin, false);
        return;
    }
    SetShown(use, false);
    // Asked only when the booster is not free. The video and coin buttons get opposite states from
    // this one answer, so they never show together.
    const bool ready = ADMgr::S().AskForAVideo(videoAdId, false);
    SetShown(video, ready);
    SetShown(coin, !ready);
}

void ShowUseOnly(const engine::Ref<engine::Button>& use, const engine::Ref<engine::Button>& video,
                 const engine::Ref<engine::Button>& coin, const engine::Ref<engine::Button>& close) {
    SetShown(coin, false);
    SetShown(close, false);
    SetShown(video, false);
    SetShown(use, true);
}

Buttons Build(engine::RectTransform* panel, engine::Vector2 pos, int price) {
    using namespace PopupColors;
    Buttons b;
    b.use = TemplateCaptionButton("ButtonUse", panel, {460, 130}, pos, kGreen, Loc::Get("Use"), 48);
    b.video = TemplateCaptionButton("ButtonVideo", panel, {460, 130}, pos, kGreen, Loc::Get("Free"), 48);
    // The coin button also hands back its caption in b.price, so the dialog can change the price
    // later.
    b.coin = TemplateCaptionButton("ButtonCoin", panel, {460, 130}, pos, {0.85f, 0.55f, 0.10f, 1}, std::to_string(price), 48,
                                   &b.price);
    return b;
}

}  // namespace BoosterOffer
