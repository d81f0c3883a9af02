/*
 * Answers questions about an ad id by joining local JSON tables with remote settings. A question
 * first goes through FindToken or ReadDefaultAdConfig, which loads the tables into maps; the
 * token's short type and name then build the remote key, and the local row serves as the default.
 * Cool-down and fill policies take two steps: first a policy name is chosen, then the text behind
 * that name is parsed. The fill parser depends on the type table, so that table has to be loaded
 * before any fill text is read.
 */
#include "platform/ad/AdConfig.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/storage/TextAsset.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/ResMgr.h"
#include "platform/PnJni.h"
#include "platform/config/ZuAppConfig.h"
#include "platform/iap/KrIAP.h"

using Json = JsonHelper::Json;
using Config = ADMgr::AdConfig;

namespace {

// A missing asset gives nullopt, which LoadTable passes on as "no table"; that differs from a
// table without rows.
std::optional<std::string> FromBundle(const std::string& assetName) {
    auto asset = ResMgr::S().LoadAsset<engine::TextAsset>(Config::kBundle, assetName);
    if (!asset) return std::nullopt;
    return asset->text();
}

// Keeps empty pieces, so n separators give n + 1 parts and the result is never an empty vector: ""
// gives one empty part, "a--b" gives "a", "" and "b". The fill parser relies on this, because it
// tells cells from intervals by position.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        // The last piece is pushed before this return. A text that ends in a separator leaves
        // start equal to its size, where substr is still legal and yields "".
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The match is exact and case-sensitive. A name outside the map gives nullopt rather than None, so
// the fill parser can reject it while "None" stays a valid entry.
std::optional<ADMgr::AdType> EnumOfName(const std::string& name) {
    using T = ADMgr::AdType;
    static const std::map<std::string, T> names = {
        {"None", T::None},         {"Banner", T::Banner}, {"Interstitial", T::Interstitial},
        {"RewardedVideo", T::RewardedVideo}, {"BBanner", T::BBanner}, {"Native", T::Native},
        {"CrossPromotion", T::CrossPromotion}};
    auto it = names.find(name);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

std::string Str(const Json& row, const char* key) { return JsonHelper::GetString(row, key, ""); }

}  // namespace

// Only stores the source; no table is read until the first question or an explicit load.
Config::AdConfig() : AdConfig(&FromBundle) {}

Config::AdConfig(TableSource source) : m_source(std::move(source)) {}

std::optional<Json> Config::LoadTable(const std::string& assetName) const {
    // Calling an empty std::function would throw, so a config without a source behaves as if each
    // asset were missing.
    const std::optional<std::string> text = m_source ? m_source(assetName) : std::nullopt;
    if (!text || text->empty()) return std::nullopt;
    Json j = JsonHelper::ToObject(*text);
    if (!j.is_array()) {
        engine::Debug::LogError("Ad table " + assetName + " is not a JSON array");
        // An empty array, unlike nullopt, counts as a table that was there. For "AdTokens" this
        // sets the loaded flag, so a malformed text is not read again at the next question, while
        // a missing one is.
        return Json::array();
    }
    return j;
}

template <class Row>
const Row* Config::Find(const std::map<int, Row>& table, int nAdId) {
    // The result points into the map, so it must not be kept across a reload of that table.
    auto it = table.find(nAdId);
    return it == table.end() ? nullptr : &it->second;
}

// The flag is set by LoadAdTokens alone. While that table is missing, each call loads all the
// tables again; calling LoadAdTokens by itself beforehand would make this return early and leave
// the others unread.
void Config::ReadDefaultAdConfig() {
    if (m_adTokensLoaded) return;
    // The fill texts name the type codes, so the type table comes first.
    LoadAdType();
    LoadAdTokens();
    LoadAdSwitch();
    LoadAdOpenLevel();
    LoadAdDelay();
    LoadAdRequireNums();
    LoadAdCoolDownPolicy();
    LoadAdCoolDown();
    LoadAdFillPolicy();
    LoadAdBaseFill();
    LoadAdTokenFill();
    LoadAdPlatformFilter();
}

// Indexes each row twice: by short type, to check the token fill rows, and by the code that fill
// texts use, for TypeOfCode. As in the other loaders, the maps are cleared first, so a missing
// table leaves them empty, and a repeated key keeps its last row.
void Config::LoadAdType() {
    m_adTypeInfoShortTypeDic.clear();
    m_adTypeInfo2CTypeDic.clear();
    auto rows = LoadTable("AdType");
    if (!rows) return;
    for (const Json& row : *rows) {
        AdTypeInfo info{Str(row, "AdType"), Str(row, "AdShortType"), Str(row, "Ad2CTtype"), Str(row, "AdEnumName")};
        m_adTypeInfoShortTypeDic[info.adShortType] = info;
        m_adTypeInfo2CTypeDic[info.ad2CType] = info;
    }
}

void Config::LoadAdTokens() {
    m_adTokensDic.clear();
    auto rows = LoadTable("AdTokens");
    if (!rows) return;
    m_adTokensLoaded = true;
    for (const Json& row : *rows) {
        // A row without "AdId" is stored under id 0; the other tables keyed by id do the same.
        const int id = JsonHelper::GetInt(row, "AdId", 0);
        m_adTokensDic[id] = AdToken{id, Str(row, "AdShortType"), Str(row, "AdName")};
    }
}

void Config::LoadAdSwitch() {
    m_adSwitchDic.clear();
    auto rows = LoadTable("AdQ5Switch");
    if (!rows) return;
    for (const Json& row : *rows) {
        const int id = JsonHelper::GetInt(row, "AdId", 0);
        m_adSwitchDic[id] = AdSwitch{id, JsonHelper::GetBool(row, "AdAndroidConfig", false),
                                     JsonHelper::GetBool(row, "SupportNoAD", false)};
    }
}

void Config::LoadAdOpenLevel() {
    m_adLevelDic.clear();
    auto rows = LoadTable("AdQ5OpenLevel");
    if (!rows) return;
    for (const Json& row : *rows) {
        const int id = JsonHelper::GetInt(row, "AdId", 0);
        m_adLevelDic[id] = AdOpenLevel{id, JsonHelper::GetInt(row, "AdAndroidConfig", 0)};
    }
}

void Config::LoadAdDelay() {
    m_adDelayDic.clear();
    auto rows = LoadTable("AdQ5Delay");
    if (!rows) return;
    for (const Json& row : *rows) {
        const int id = JsonHelper::GetInt(row, "AdId", 0);
        m_adDelayDic[id] = AdDelay{id, JsonHelper::GetFloat(row, "AdAndroidConfig", 0)};
    }
}

void Config::LoadAdRequireNums() {
    m_adRequireNumsDic.clear();
    auto rows = LoadTable("AdQ5RequireNums");
    if (!rows) return;
    for (const Json& row : *rows) {
        const int id = JsonHelper::GetInt(row, "AdId", 0);
        m_adRequireNumsDic[id] = AdRequireNums{id, JsonHelper::GetInt(row, "AdAndroidConfig", 0)};
    }
}

// Unlike a fill policy, a malformed cool-down text is not dropped: it stays under its name as type
// None. The policies are shared pointers, so a caller can hold one even after the table is
// reloaded.
void Config::LoadAdCoolDownPolicy() {
    m_adCoolDownPolicyDic.clear();
    auto rows = LoadTable("AdQ5CoolDownPolicy");
    if (!rows) return;
    for (const Json& row : *rows) {
        const std::string name = Str(row, "Name");
        m_adCoolDownPolicyDic[name] =
            std::make_shared<const AdCoolDownPolicy>(ParseCoolDown(name, Str(row, "AdAndroidConfig")));
    }
}

// Maps an id to a policy name only; the name is resolved at each question, since a remote text may
// replace the policy behind it.
void Config::LoadAdCoolDown() {
    m_adCoolDownDic.clear();
    auto rows = LoadTable("AdQ5CoolDown");
    if (!rows) return;
    for (const Json& row : *rows) m_adCoolDownDic[JsonHelper::GetInt(row, "AdId", 0)] = Str(row, "AdAndroidConfig");
}

void Config::LoadAdFillPolicy() {
    m_adFillPolicyDic.clear();
    auto rows = LoadTable("AdQ5FillPolicy");
    if (!rows) return;
    for (const Json& row : *rows) {
        const std::string name = Str(row, "Name");
        // Parsing needs the type codes, so with an empty type table each policy that has a
        // nonempty cell is dropped here.
        auto policy = ParseStrToAdFillPolicy(Str(row, "AdAndroidConfig"));
        if (!policy) {
            engine::Debug::LogError("Ad fill policy " + name + " dropped: its text gives no policy");
            continue;
        }
        policy->policyName = name;
        m_adFillPolicyDic[name] = std::move(policy);
    }
}

// These rows apply to a whole short type. The word "common" takes the place of the ad name, which
// gives them the same key shape as the token rows, for example "fill_X_common_ALL" for short type
// X.
void Config::LoadAdBaseFill() {
    m_adBasicPolicyStringDic.clear();
    auto rows = LoadTable("AdQ5BaseFill");
    if (!rows) return;
    for (const Json& row : *rows)
        m_adBasicPolicyStringDic[GetFillPolicyQ5Key(Str(row, "AdShortType"), "common", Str(row, "Country"))] =
            Str(row, "AdAndroidConfig");
}

void Config::LoadAdTokenFill() {
    m_adTokenPolicyStringDic.clear();
    auto rows = LoadTable("AdQ5TokensFill");
    if (!rows) return;
    for (const Json& row : *rows) {
        const std::string shortType = Str(row, "AdShortType");
        // Only token rows are checked against the type table; base rows are stored as they come.
        if (!m_adTypeInfoShortTypeDic.count(shortType)) {
            engine::Debug::LogError("Ad fill row of " + Str(row, "AdName") + " dropped: unknown short type \"" + shortType + "\"");
            continue;
        }
        m_adTokenPolicyStringDic[GetFillPolicyQ5Key(shortType, Str(row, "AdName"), Str(row, "Country"))] =
            Str(row, "AdAndroidConfig");
    }
}

void Config::LoadAdPlatformFilter() {
    m_adPlatformFilterDic.clear();
    auto rows = LoadTable("AdQ5PlatformFilter");
    if (!rows) return;
    for (const Json& row : *rows) {
        const int id = JsonHelper::GetInt(row, "AdId", 0);
        m_adPlatformFilterDic[id] = AdPlatformFilter{id, JsonHelper::GetLong(row, "AdAndroidConfig", -1)};
    }
}

// Loads the tables when needed, so callers must call this before they look in any other map. The
// pointer stays valid until the tokens are loaded again.
const Config::AdToken* Config::FindToken(int nAdId) {
    ReadDefaultAdConfig();
    return Find(m_adTokensDic, nAdId);
}

std::string Config::Country() const { return PnJni::GetCountryCode(); }

// An empty remote text counts as not set, so it cannot be used to blank out a local value.
std::string Config::RemoteText(const std::string& key) { return ZuAppConfig::GetGameFunctionSettingString(key, ""); }

int Config::GetOneDayMaxVideoCount() {
    ReadDefaultAdConfig();
    // No table holds this cap: 9999 applies unless a remote value is set.
    return ZuAppConfig::GetGameFunctionSettingCount("OneDayMaxVideos", 9999);
}

// An id without its rows is off: it can never show by accident.
bool Config::GetAdSwitchConfig(int nAdId) {
    const AdToken* token = FindToken(nAdId);
    const AdSwitch* row = Find(m_adSwitchDic, nAdId);
    if (!token || !row) return false;
    const bool on = ZuAppConfig::GetGameFunctionSettingBool("is_" + token->adShortType + "_" + token->adName, row->isOn);
    // The purchase is checked after the remote value, so a remote "on" cannot bring back an ad
    // that the purchase removes. Ids without supportNoAd never reach the purchase calls.
    if (on && row->supportNoAd && KrIAP::IsIAPSupported() && PnJni::IsIAPNoAD()) return false;
    return on;
}

// Without its rows an id opens at no level.
int Config::GetAdOpenLevelConfig(int nAdId) {
    const AdToken* token = FindToken(nAdId);
    const AdOpenLevel* row = Find(m_adLevelDic, nAdId);
    if (!token || !row) return std::numeric_limits<int>::max();
    return ZuAppConfig::GetGameFunctionSettingCount("st_" + token->adShortType + "_" + token->adName,
                                                   static_cast<float>(row->openLevel));
}

// A missing row means no delay. An id without a token has no remote key, but its local row still
// counts, unlike in the switch and open-level questions.
float Config::GetAdDelay(int nAdId) {
    const AdToken* token = FindToken(nAdId);
    const AdDelay* row = Find(m_adDelayDic, nAdId);
    const float local = row ? row->delay : 0.f;
    if (!token) return local;
    return ZuAppConfig::GetGameFunctionSettingFloat("dt_" + token->adShortType + "_" + token->adName, local);
}

int Config::GetAdRequireNums(int nAdId) {
    const AdToken* token = FindToken(nAdId);
    const AdRequireNums* row = Find(m_adRequireNumsDic, nAdId);
    // Without a row one cached ad is enough.
    const int local = row ? row->requireNums : 1;
    if (!token) return local;
    return ZuAppConfig::GetGameFunctionSettingCount("rn_" + token->adShortType + "_" + token->adName,
                                                   static_cast<float>(local));
}

// The name comes from the remote setting of the id, else from its local row. The policy text is
// then looked up under that name, remote before local. An id without a name gets a default policy
// of type None.
std::shared_ptr<const Config::AdCoolDownPolicy> Config::GetAdCoolDownPolicy(int nAdId) {
    const AdToken* token = FindToken(nAdId);
    std::string name = token ? RemoteText("cd_" + token->adShortType + "_" + token->adName) : "";
    if (name.empty()) {
        auto it = m_adCoolDownDic.find(nAdId);
        if (it != m_adCoolDownDic.end()) name = it->second;
    }
    if (name.empty()) return std::make_shared<const AdCoolDownPolicy>();
    const std::string text = RemoteText("ad_policy_cd_" + name);
    if (text.empty()) {
        auto it = m_adCoolDownPolicyDic.find(name);
        if (it != m_adCoolDownPolicyDic.end()) return it->second;
    }
    // Reached with a remote text, or with a name that has no text anywhere. A malformed remote
    // text does not fall back to the local policy: like the empty text, it gives type None with
    // the name kept.
    return std::make_shared<const AdCoolDownPolicy>(ParseCoolDown(name, text));
}

Config::AdCoolDownPolicy Config::ParseCoolDown(const std::string& name, const std::string& text) {
    AdCoolDownPolicy policy;
    policy.cdName = name;
    const std::vector<std::string> parts = Split(text, ':');
    int32_t type = 0, value = 0;
    // "1:30" gives Times with 30 seconds and "2:3" gives Deals with 3 games. An empty text splits
    // into one part and fails the size test. Each early return leaves type None and value 0.
    if (parts.size() != 2 || !IntParse::TryParse(parts[0], type) || !IntParse::TryParse(parts[1], value)) return policy;
    if (type != static_cast<int>(AdCoolDownPolicy::Type::Times) && type != static_cast<int>(AdCoolDownPolicy::Type::Deals))
        return policy;
    policy.cdType = static_cast<AdCoolDownPolicy::Type>(type);
    policy.cdValue = static_cast<float>(value);
    return policy;
}

// Null means that no policy applies: the token, the name or the policy is missing, or the remote
// text is malformed.
std::shared_ptr<const Config::AdFillPolicy> Config::GetAdFillPolicy(int nAdId) {
    const AdToken* token = FindToken(nAdId);
    if (!token) return nullptr;
    const std::string& s = token->adShortType;
    const std::string& n = token->adName;
    const std::string country = Country();
    auto local = [](const std::map<std::string, std::string>& dic, const std::string& key) {
        auto it = dic.find(key);
        return it == dic.end() ? std::string() : it->second;
    };
    const std::string ownKey = GetFillPolicyQ5Key(s, n, country), ownAll = GetFillPolicyQ5Key(s, n, "ALL");
    const std::string baseKey = GetFillPolicyQ5Key(s, "common", country), baseAll = GetFillPolicyQ5Key(s, "common", "ALL");
    // The first nonempty name wins. The more specific key comes first, and remote beats local only
    // within the same key: for short type X, name y and country US the order is fill_X_y_US,
    // fill_X_y_ALL, fill_X_common_US, fill_X_common_ALL. A local US row therefore outranks a
    // remote ALL setting.
    std::string name = RemoteText(ownKey);
    if (name.empty()) name = local(m_adTokenPolicyStringDic, ownKey);
    if (name.empty()) name = RemoteText(ownAll);
    if (name.empty()) name = local(m_adTokenPolicyStringDic, ownAll);
    if (name.empty()) name = RemoteText(baseKey);
    if (name.empty()) name = local(m_adBasicPolicyStringDic, baseKey);
    if (name.empty()) name = RemoteText(baseAll);
    if (name.empty()) name = local(m_adBasicPolicyStringDic, baseAll);
    if (name.empty()) return nullptr;

    const std::string text = RemoteText("ad_policy_fill_" + name);
    if (text.empty()) {
        auto it = m_adFillPolicyDic.find(name);
        return it == m_adFillPolicyDic.end() ? nullptr : it->second;
    }
    // Once a remote text exists it decides alone; if it does not parse, the result is null even
    // when a local policy has the same name.
    auto policy = ParseStrToAdFillPolicy(text);
    if (policy) policy->policyName = name;
    return policy;
}

int64_t Config::GetAdPlatformFilter(int nAdId) {
    const AdToken* token = FindToken(nAdId);
    if (token) {
        const float remote = ZuAppConfig::GetGameFunctionSettingFloat("pf_" + token->adShortType + "_" + token->adName, -1);
        // A value outside the 64-bit range (or NaN) is no mask.
        if (remote == remote && remote >= -9.2e18f && remote <= 9.2e18f) {
            // The range test must come before this cast, because converting a float outside the
            // int64_t range is undefined; 9.2e18 lies just under 2^63, about 9.223e18. The cast
            // truncates, so -1.5 becomes -1 and falls through to the local row, while 0 is
            // returned as a mask.
            const int64_t mask = static_cast<int64_t>(remote);
            if (mask != -1) return mask;
        }
    }
    const AdPlatformFilter* row = Find(m_adPlatformFilterDic, nAdId);
    return row ? row->platform : -1;
}

// The tables are stored and searched, and the remote settings asked, under this one format, so a
// change here must match the remote keys.
std::string Config::GetFillPolicyQ5Key(const std::string& adShortType, const std::string& adName,
                                       const std::string& countryCode) {
    return "fill_" + adShortType + "_" + adName + "_" + countryCode;
}

// Works in two steps, from code to row and from the row's enum name to the value; failing either
// gives nullopt. It does not load the type table itself.
std::optional<ADMgr::AdType> Config::TypeOfCode(const std::string& code) const {
    auto it = m_adTypeInfo2CTypeDic.find(code);
    if (it == m_adTypeInfo2CTypeDic.end()) return std::nullopt;
    return EnumOfName(it->second.adEnumName);
}

// Even parts are cells and odd parts are intervals. With known codes a and b,
// "[a:2:3,b:1]-30-[a:1]" gives a cell with a at grade 2, count 3, and b at grade 1, count 1; then
// interval 30; then a cell with a at grade 1, count 1. One bad entry or interval drops the whole
// text.
std::shared_ptr<Config::AdFillPolicy> Config::ParseStrToAdFillPolicy(const std::string& policyStr) const {
    if (policyStr.empty()) return nullptr;
    auto policy = std::make_shared<AdFillPolicy>();
    const std::vector<std::string> parts = Split(policyStr, '-');
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (i % 2 == 1) {
            int32_t interval = 0;
            if (!IntParse::TryParse(part, interval)) {
                engine::Debug::LogError("Ad fill text \"" + policyStr + "\" dropped: interval \"" + part + "\" is no number");
                return nullptr;
            }
            policy->policyIntervals.push_back(interval);
            continue;
        }
        std::string body = part;
        // Removes the first and last characters when the part opens with a bracket. "[]" and a
        // lone "[" both give an empty body, which is kept as an empty cell so that the positions
        // of cells and intervals still match.
        if (!body.empty() && body.front() == '[') body = body.size() >= 2 ? body.substr(1, body.size() - 2) : "";
        AdFillPolicyCell cell;
        if (!body.empty()) {
            for (const std::string& entry : Split(body, ',')) {
                const std::vector<std::string> fields = Split(entry, ':');
                std::optional<ADMgr::AdType> type = fields.size() >= 2 ? TypeOfCode(fields[0]) : std::nullopt;
                int32_t grade = 0, count = 1;
                // The order of these tests matters: type is set only when there are at least two
                // fields, so testing it first protects fields[1]. The third field is optional and
                // the count is then 1.
                if (!type || fields.size() > 3 || !IntParse::TryParse(fields[1], grade) ||
                    (fields.size() == 3 && !IntParse::TryParse(fields[2], count))) {
                    engine::Debug::LogError("Ad fill text \"" + policyStr + "\" dropped: bad entry \"" + entry + "\"");
                    return nullptr;
                }
                // Types and grades are parallel lists and must grow together. The counts are keyed
                // by type, so a type listed twice keeps both list entries but only the last count.
                cell.sortedAdTypes.push_back(*type);
                cell.sortedAdGrades.push_back(static_cast<ADMgr::AdGrade>(grade));
                cell.adRequireNums[*type] = count;
            }
        }
        policy->sortedAdPolicieCells.push_back(std::move(cell));
    }
    return policy;
}
