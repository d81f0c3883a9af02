/*
 * Shows one collection pile: added cards go into a single container, and an effect chosen by suit
 * marks the finished run.
 */
#pragma once
#include "cardgame/CollectionEffect.h"
#include "cardgame/PileUI.h"
#include "engine/ui/Image.h"

namespace CardGame::Spider {

// A collection pile: one completed King-to-Ace run.
class SpiderCollectionPile : public PileUI {
public:
    engine::Ref<engine::RectTransform> m_rtCardsContainer;
    engine::Ref<engine::Image> m_imageAreaBg;
    engine::Ref<engine::Image> m_imageAreaIcon;
    engine::Ref<CollectionEffect> m_collectionEffect;

    engine::RectTransform* pileBaseUI() override { return m_rtCardsContainer.get(); }
    void ShowArea() override {}
    void HideArea() override {}
    void AddCard(CardUI* card) override;
    void ReloadTheme() {}
    // Does nothing while the pile has no cards or no effect is set.
    void PlayCollectionEffect();
};

}  // namespace CardGame::Spider
