#pragma once
// A cell of the bag's win animation page: the base cell with a price button on the first locked
// animation, and a selection mark that fades while it is the only selected one.
#include "rewards/theme/BagBaseCell.h"

namespace engine {
class Text;
}

class BagWinAnimationCell : public BagBaseCell {
public:
    static constexpr float kSingleSelectedAlpha = 0.4f;

    engine::Ref<engine::Button> m_priceButton;
    engine::Ref<engine::Text> m_priceText;
    engine::Ref<engine::GameObject> m_goSelectP;

    void Awake() override;
    void OnDestroy() override;
    // lockIndex: the list position of the first locked animation, -1 none.
    void RefreshData(std::shared_ptr<ThemeItem> item, int index, int lockIndex, OnClickItem onClickItem);

    static engine::GameObject* BuildTemplate();

private:
    void OnClickPrice();
};
