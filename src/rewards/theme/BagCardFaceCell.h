#pragma once
// A row of the bag's card-face page: the face's four preview cards, "n/52", its lock, selection and
// new marks, a price button on the face being unlocked (a taller row), and a detail button.
#include <array>
#include <functional>
#include <memory>

#include "cardgame/Card.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITableView.h"
#include "rewards/theme/ThemeItem.h"

namespace CardGame {
class CardUI;
}
namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class BagCardFaceCell : public UITableViewCell {
public:
    using OnClickItem = std::function<void(int index, bool isBuy)>;
    static constexpr const char* kIdentifier = "BagCardFaceCell";
    static constexpr float kWidth = 900;
    static constexpr float kHeightWithPrice = 440;
    static constexpr float kHeight = 300;

    engine::Ref<engine::Button> m_mainButton, m_priceButton, m_buttonMinute;
    engine::Ref<engine::GameObject> m_lockObj, m_goSelect, m_goSelectP, m_newTagObj;
    engine::Ref<engine::Text> m_priceText, m_countText;
    engine::Ref<engine::RectTransform> m_rtCell;
    std::array<engine::Ref<CardGame::CardUI>, 4> m_goCardUI;

    std::shared_ptr<ThemeItemCardFace> themeItem;
    int m_index = -1;
    OnClickItem m_onClickItem;

    void Awake() override;
    void OnDestroy() override;
    void RefreshData(std::shared_ptr<ThemeItemCardFace> item, int index, OnClickItem onClickItem);

    static engine::GameObject* BuildTemplate();

private:
    void OnClickMain();
    void OnClickPrice();
    void OnClickMinute();
    // The previews: Q of Diamonds, J of Clubs, K of Hearts, A of Spades.
    std::array<CardGame::Card, 4> m_previewCards{
        CardGame::Card(CardGame::Card::Suit::Diamond, CardGame::Card::Value::VQ),
        CardGame::Card(CardGame::Card::Suit::Club, CardGame::Card::Value::VJ),
        CardGame::Card(CardGame::Card::Suit::Heart, CardGame::Card::Value::VK),
        CardGame::Card(CardGame::Card::Suit::Spade, CardGame::Card::Value::VA)};
};
