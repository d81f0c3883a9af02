/*
 * Passes statistics calls to KrSta_Android and keeps a small state of its own beside them. Start
 * stores the ids, loads the saved payments and opens today's record before the native service
 * starts. Later dollar payments go through RecordPay, which updates the in-memory list and writes
 * the whole list back as JSON. The A/B version is split once when it is set, and the queries read
 * the parts.
 */
#include "platform/statistics/KrSta.h"

#include <cctype>
#include <cmath>
#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/Utils.h"
#include "platform/PnJni.h"
#include "platform/statistics/KrSta_Android.h"

namespace {

double NumberMember(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return 0;
    auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<double>() : 0;
}

// A value no float can hold is no day's total: it reads as 0, as one that is no number.
float ValueMember(const nlohmann::json& record) {
    // A missing or non-numeric member is 0 already; 1e39, above the float maximum of about 3.4e38,
    // also becomes 0, because casting it would be undefined.
    const double value = NumberMember(record, "value");
    return std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()) ? static_cast<float>(value) : 0.f;
}

}  // namespace

void KrSta::Start(const std::string& appId) {
    sAppId = appId;
    LoadPay7Day();
    // Must follow LoadPay7Day: on a list not yet loaded it would add today alone and save that
    // over the stored days.
    RecordPay(0);
    KrSta_Android::Start(appId);
}

void KrSta::Start(const std::string& appId, const std::string& deviceId, const std::string& abtest,
                  const std::string& version, const std::string& extra) {
    sAppId = appId;
    SetABVersion(abtest);
    sAppVersion = version;
    LoadPay7Day();
    RecordPay(0);
    KrSta_Android::StartV2(appId, deviceId, abtest, version, extra);
}

void KrSta::SetABVersionByCloud(const std::string& abversion) { SetABVersion(abversion); }

void KrSta::SetABVersion(const std::string& abversion) {
    sABVersion = abversion;
    sABVersionParts.clear();
    // An empty version leaves no parts, so IsABVersionOn is false for every index.
    if (abversion.empty()) return;
    for (std::string_view part : Utils::Split(abversion, '.')) sABVersionParts.emplace_back(part);
}

bool KrSta::IsABVersionOn(int index) {
    // Indexes count from 0: with "1.0.1", parts 0 and 2 are on, part 1 is off, and 3 or -1 is out
    // of range and reads as off.
    if (index < 0 || static_cast<size_t>(index) >= sABVersionParts.size()) return false;
    return sABVersionParts[static_cast<size_t>(index)] == "1";
}

std::string KrSta::GetAppVersionOfABVersion() {
    std::string out;
    for (size_t i = 0; i < sABVersionParts.size() && i < 3; ++i) out += (i ? "." : "") + sABVersionParts[i];
    return out;
}

void KrSta::OnPay(float value, int payId, int levelId, IapType type, const std::string& extra) {
    if (type == IapType::Dollars) RecordPay(value);
    KrSta_Android::OnPay(value, payId, levelId, static_cast<int>(type), extra);
}

std::string KrSta::GetToken(int adId, int levelId) { return KrSta_Android::GetToken(adId, levelId); }

void KrSta::OnAdPresent(const std::string& token, AdType adType, bool shown) {
    KrSta_Android::OnAdPresentByToken(token, static_cast<int>(adType), shown);
}

void KrSta::OnPlayLevel(int levelId, const std::string& extra) { KrSta_Android::OnPlayLevel(levelId, extra); }

void KrSta::OnLevelEnd(int levelId, bool passed, int moves, const std::string& extra) {
    KrSta_Android::OnLevelEnd(levelId, passed, moves, extra);
}

void KrSta::OnEvent(int eventId, int levelId, const std::string& extra) { KrSta_Android::OnEvent(eventId, levelId, extra); }

void KrSta::OnUserData(const std::string& json) { KrSta_Android::OnUserData(json); }

bool KrSta::ShouldTrackIap() {
    std::string code = PnJni::GetCountryCode();
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
    // first.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code != "CN";
}

void KrSta::LoadPay7Day() {
    // Loaded afresh at each start, so a second start in one process does not count days twice.
    sPay7Day.clear();
    const std::string text = engine::PlayerPrefs::GetString(kPay7DayKey, "");
    // Two characters or fewer, such as "[]", can hold no record.
    if (text.size() <= 2) return;
    // With exceptions turned off, broken text gives a discarded value, and the list stays empty.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array()) return;
    for (const auto& element : list)
        sPay7Day.push_back(PayRecord{NumberMember(element, "time"), ValueMember(element)});
}

double KrSta::TodayStart() {
    const DateTime utc = DateTime::UtcNow();
    // The UTC date is relabelled as local midnight. At UTC+2, 23:30 UTC on 5 May is already 6 May
    // locally, yet the result is 00:00 local on 5 May, the same number as earlier that UTC day.
    return Utils::ConvertToUnixTimestamp(DateTime(utc.Year(), utc.Month(), utc.Day(), 0, 0, 0, DateTime::Kind::Local));
}

void KrSta::RecordPay(float value) {
    // Today's record is the one opened with today's start. Matching any record less than a day
    // from now would, east of UTC, miss today's own record late in the UTC day and open another.
    const double today = TodayStart();
    for (PayRecord& record : sPay7Day) {
        // Exact comparison works because TodayStart gives the same whole second throughout a UTC
        // date while the local offset stays the same.
        if (record.time != today) continue;
        // The zero passed by Start ends here when today's record exists, so a restart on the same
        // day writes nothing.
        if (!(value > 0)) return;
        record.value += value;
        SavePay7Day();
        return;
    }
    sPay7Day.push_back(PayRecord{today, value});
    // Records are appended, so the front one is the oldest: opening an eighth day drops the first.
    if (sPay7Day.size() > kMaxPayDays) sPay7Day.erase(sPay7Day.begin());
    SavePay7Day();
}

void KrSta::SavePay7Day() {
    // An empty list leaves the stored text as it is.
    if (sPay7Day.empty()) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PayRecord& record : sPay7Day) {
        nlohmann::ordered_json entry;
        entry["time"] = record.time;
        entry["value"] = record.value;
        list.push_back(std::move(entry));
    }
    engine::PlayerPrefs::SetString(kPay7DayKey, list.dump());
    try {
        engine::PlayerPrefs::Save();
    } catch (const std::exception& e) {
        // The value stays in the store and goes out with the next save.
        engine::Debug::LogError(std::string("KrSta: saving the pay record failed: ") + e.what());
    }
}

void KrSta::ResetForTests() {
    sAppId.clear();
    sAppVersion.clear();
    sABVersion.clear();
    sABVersionParts.clear();
    sPay7Day.clear();
}
