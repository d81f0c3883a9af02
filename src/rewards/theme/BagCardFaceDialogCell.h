#pragma once
// A card of the card-face detail grid: the card in the face's look when unlocked, else a lock.
#include "cardgame/Card.h"
#include "engine/core/Object.h"
#include "foundation/ui/UListItemView.h"

namespace CardGame {
class CardFaceTheme;
class CardUI;
}  // namespace CardGame
namespace engine {
class GameObject;
}

class BagCardFaceDialogCell : public Tessel::UListItemView {
public:
    engine::Ref<engine::GameObject> m_goLock;
    engine::Ref<CardGame::CardUI> m_cardUI;

    void ResetData(bool unlocked, const CardGame::CardFaceTheme* theme, int card);
    // The card index shown, -1 before the first reset.
    int card() const { return m_index; }

    static engine::GameObject* BuildTemplate();

private:
    CardGame::Card m_card{0};
    int m_index = -1;
};
