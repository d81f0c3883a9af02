#pragma once
// Confirms an upload of the local state or a restore of the social save, with both summaries.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/cloud/TaskBackup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class FBRecoverConfirmDialog : public engine::Component {
public:
    using CloseCallback = std::function<void(bool bConfirm)>;

    static void Show(bool bUpload, CloseCallback closeCallback);

    // Template parts.
    engine::Ref<engine::Text> m_textTitle, m_textCloudCoins, m_textCloudRank, m_textLocalCoins, m_textLocalRank,
        m_textDescription;
    engine::Ref<engine::Button> m_buttonConfirm, m_buttonClose;

    std::optional<TaskBackup::DataSummary> m_cloudData;
    TaskBackup::DataSummary m_localData;
    bool m_bUpload = false;
    CloseCallback m_closeCallback;

    void Start() override;
    void OnClickConfirm();
    void OnClickClose();

    static engine::GameObject* BuildTemplate();

private:
    void OnUploaded(bool succeeded);
    void CloseAndCallBack(bool confirmed);
};
