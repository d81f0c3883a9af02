#pragma once
// The choice between a usable device save in the cloud and the local state, offered by the backup
// task. It has no way out: the player picks one side, confirms it on a second dialog, and only then
// does scaled time run again.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "platform/cloud/TaskBackup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class DeviceRecoverSelectDialog : public engine::Component {
public:
    using CloseCallback = std::function<void(bool bCloud)>;
    static constexpr engine::Color kHighlight{1, 186 / 255.f, 39 / 255.f, 1};
    static constexpr engine::Color kPlain{0.55f, 0.55f, 0.58f, 1};

    static void Show(const TaskBackup::DataSummary& cloudData, const TaskBackup::DataSummary& localData,
                     CloseCallback closeCallback);

    // Template parts.
    engine::Ref<engine::Text> m_textCloudCoins, m_textCloudRank, m_textLocalCoins, m_textLocalRank;
    engine::Ref<engine::Button> m_buttonCloudUse, m_buttonLocalUse;

    TaskBackup::DataSummary m_cloudData, m_localData;
    CloseCallback m_closeCallback;

    // Whether the cloud side is the better save: a higher rank, or the same rank and more coins.
    static bool CloudIsBetter(const TaskBackup::DataSummary& cloud, const TaskBackup::DataSummary& local);

    void Start() override;
    void OnClickCloud() { Choose(true); }
    void OnClickLocal() { Choose(false); }

    static engine::GameObject* BuildTemplate();

private:
    // The summaries written, the better side highlighted, scaled time stopped.
    void Present();
    void Choose(bool bCloud);
    void Confirmed(bool bCloud);
};
