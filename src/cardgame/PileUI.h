#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace CardGame {

class CardUI;
class Pile;

// The view of one pile: its model pile and the card views it arranges, bottom to top.
class PileUI : public engine::Component {
public:
    using CardList = std::vector<engine::Ref<CardUI>>;

    Pile* pileInfo = nullptr;
    std::function<void(PileUI*)> pileDidClickedCallback;

    // The rectangle that stands for the pile.
    virtual engine::RectTransform* pileBaseUI() = 0;
    virtual void ShowArea() = 0;
    virtual void HideArea() = 0;
    // Each pile kind places an added view its own way.
    virtual void AddCard(CardUI* card) = 0;

    const CardList& cardUIs() const { return m_cards; }
    void ClearCards() { m_cards = CardList(); }

    void Start() override;

    // The world point where the common stacking puts a card's pivot under that container, so a flight
    // can end exactly where the card will stay.
    static engine::Vector3 OriginWorldPosition(const CardUI* card, engine::Transform* container);

protected:
    // The common stacking: at the container's origin, keeping the local placement, repainted.
    void AddAtOrigin(CardUI* card, engine::Transform* container);

    CardList m_cards;

private:
    void OnClick();
};

}  // namespace CardGame
