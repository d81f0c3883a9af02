#include "cardgame/PileUI.h"

#include "cardgame/CardUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace CardGame {

void PileUI::Start()
{
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, &PileUI::OnClick);
}

void PileUI::OnClick()
{
    if (pileDidClickedCallback) pileDidClickedCallback(this);
}

void PileUI::AddAtOrigin(CardUI* card, engine::Transform* container)
{
    if (!card) return;
    m_cards.emplace_back(card);
    card->SetPosition({0, 0});
    card->transform()->SetParent(container, false);
    card->ReloadCard();
    card->transform()->set_localRotation(engine::Quaternion::identity());
    card->transform()->set_localScale({1, 1, 1});
}

}  // namespace CardGame
