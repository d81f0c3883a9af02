#include "platform/push/ZuPush.h"

#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/PnJni.h"
#include "tasks/TasksMgr.h"

bool ZuPush::Get(const char* name) { return PlayerPrefsMgr::GetInt(std::string(kPrefix) + name, 1) == 1; }

void ZuPush::Set(const char* name, bool v) {
    PlayerPrefsMgr::SetInt(std::string(kPrefix) + name, v ? 1 : 0, true);
    PlayerPrefsMgr::Save(true);
}

bool ZuPush::basePushIsOpen() const { return Get("BashPushOpen"); }
void ZuPush::set_basePushIsOpen(bool v) { Set("BashPushOpen", v); }
bool ZuPush::rewardPushIsOpen() const { return Get("RewardPushOpen"); }
void ZuPush::set_rewardPushIsOpen(bool v) { Set("RewardPushOpen", v); }
bool ZuPush::commonPushIsOpen() const { return Get("CommonPushOpen"); }
void ZuPush::set_commonPushIsOpen(bool v) { Set("CommonPushOpen", v); }

void ZuPush::DoNotificationAuthorization() {
    PnJni::sIsPausedByApp = true;
    PnJni::DoNotificationAuthorization();
}

void ZuPush::RefreshNotification() { TasksMgr::S().OnRefreshPush(); }
