#pragma once
// The 52 cards of one card face (dialog 52): unlocked cards in the face's look, locked ones covered.
// The grid is laid out again on every orientation change.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ui/UGridListView.h"
#include "rewards/theme/ThemeItem.h"

class AdaptMgr;
namespace engine {
class Button;
class Transform;
}  // namespace engine

class BagCardFaceDialog : public engine::Component {
public:
    static constexpr int kCards = 52;

    static void Show(std::shared_ptr<ThemeItemCardFace> face);

    engine::Ref<engine::Button> m_buttonClose;
    engine::Ref<Tessel::UGridListView> m_uGridListView;
    std::shared_ptr<ThemeItemCardFace> m_themeItemCardFace;

    void Start() override;
    void OnDestroy() override;
    void OnCellRenderer(engine::Transform* cell, int index);

    static engine::GameObject* BuildTemplate();

private:
    void OnClickClose();
    void OnOrientationChanged(bool isPortrait);
    void ResetGrid();
    engine::Ref<AdaptMgr> m_adaptMgr;
};
