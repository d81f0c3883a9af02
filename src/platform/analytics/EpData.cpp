/*
 * Feeds the analytics service along two paths: super properties and events go out at once, while
 * user properties wait for an upload. Setting a user property marks it and its User; OnUpdateTime
 * counts calls and, at the current step, lets User::Upload gather the marked values into one JSON
 * text per group for SdkEp.
 */
#include "platform/analytics/EpData.h"

#include "foundation/adapt/AdaptMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/PnJni.h"
#include "platform/analytics/SdkEp.h"

// ---- super properties ----

EpData::Common::Common() {
    DataMgr& data = DataMgr::S();
    ab_test.set_Value("");
    stage.set_Value(data.player().totalWinCount());
    ab_test.set_Value(data.gameInfo().abVersion());
    AdaptMgr* adapt = AdaptMgr::S();
    rotation.set_Value(adapt && !adapt->isPortrait() ? 1 : 0);
}

void EpData::Common::SendSuperProperty(const std::string& key, const std::optional<Json>& value) {
    Json property = Json::object();
    if (value) property[key] = *value;
    SdkEp::SetSuperProperties(property.dump());
}

// ---- user properties ----

EpData::User::ModelBase::ModelBase(Group& group, std::string key) : m_group(group), m_key(std::move(key)) {
    // The group keeps a plain pointer; models are declared as members of their group, which cannot
    // be copied, so the pointers live as long as it does.
    group.m_models.push_back(this);
}

void EpData::User::ModelBase::MarkChanged() {
    isChanged = true;
    // Without the owner's mark User::Upload returns before it looks at the group.
    m_group.m_owner.set_IsDirty(true);
}

bool EpData::User::Group::TryFormat(std::string& text) {
    Json changed = Json::object();
    for (ModelBase* model : m_models) {
        if (!model->isChanged) continue;
        if (auto value = model->ToJsonValue()) changed[model->Key()] = *value;
        // The mark goes even when the value has no JSON form, so such a property is not tried
        // again until its next set.
        model->isChanged = false;
    }
    if (changed.empty()) {
        text.clear();
        return false;
    }
    text = changed.dump();
    return true;
}

void EpData::User::SetOnceGroup::Upload() {
    std::string text;
    if (TryFormat(text)) SdkEp::UserSetOnce(text);
}

void EpData::User::SetGroup::Upload() {
    std::string text;
    if (TryFormat(text)) SdkEp::UserSet(text);
}

void EpData::User::Upload() {
    if (!isDirty) return;
    m_setOnce.Upload();
    m_set.Upload();
    isDirty = false;
}

// ---- events ----

std::string EpData::Event::app_launch::Format() const {
    Json j = Json::object();
    j["is_first_launch"] = is_first_launch;
    return j.dump();
}

std::string EpData::Event::game_start::Format() const {
    Json j = Json::object();
    j["stage_id"] = stage_id;
    return j.dump();
}

std::string EpData::Event::game_finish::Format() const {
    Json j = Json::object();
    j["stage_id"] = stage_id;
    j["is_clear"] = is_clear;
    return j.dump();
}

void EpData::Event::Send(const BaseEvent& evt) { SdkEp::Track(evt.Name(), evt.Format()); }

// ---- the record ----

bool EpData::isFirstLogin() const { return PlayerPrefsMgr::GetInt(kIsFirstLoginKey, 1) == 1; }

void EpData::set_isFirstLogin(bool v) {
    PlayerPrefsMgr::SetInt(kIsFirstLoginKey, v ? 1 : 0, true);
    PlayerPrefsMgr::Save(false);
}

void EpData::Login() {
    Player& player = DataMgr::S().player();
    if (isFirstLogin()) {
        set_isFirstLogin(false);
        player.LoadAccountId();
        // Marked here and sent by the next scheduled User::Upload.
        m_users.Set().ab_version.set_Value("");
        m_Commons.install_version.set_Value(PnJni::GetAppVersion());
        m_users.SetOnce().Upload();
    } else if (player.account_id().empty()) {
        player.LoadAccountId();
    }
}

// The timer keeps its count: with 50 already counted, the next call reaches 51, passes the first
// step of 1 and uploads.
void EpData::OnNewDay() { kTargetUpdateIndex = 0; }

// Steps count from the previous upload: with one call a second and no new day, uploads run at 1,
// 121, 301, 601 and 901 seconds.
void EpData::OnUpdateTime() {
    ++timer;
    if (timer < kTargetUpdateTime[static_cast<size_t>(kTargetUpdateIndex)]) return;
    timer = 0;
    m_users.Upload();
    ++uploadCount;
    // Stops at the last step, which keeps the array access in range and repeats the 300.
    if (kTargetUpdateIndex < static_cast<int>(kTargetUpdateTime.size()) - 1) ++kTargetUpdateIndex;
}
