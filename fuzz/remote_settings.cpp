// The remote-settings file as the native layer serves it (RemoteSettings::Refresh through ZuAppConfig)
// and the ad policy's texts in it: AdConfig's cool-down ("type:value") and fill-policy
// ("[code:grade:count,...]-interval-...") parsers, and the float settings used as counts.
// A file that is no JSON object answers every default, and the ad policy answers its tables; in an
// accepted one each member answers as its own kind and the default for any other kind; a count is the
// value truncated, stopping at the 32-bit ends; a cool-down or fill text the parsers accept, written
// back, reads the same.
//
// Input: the file's text.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "foundation/storage/IntParse.h"
#include "platform/ad/AdConfig.h"
#include "platform/config/ZuAppConfig.h"

namespace {

using Config = ADMgr::AdConfig;
using CoolDown = Config::AdCoolDownPolicy;
using Fill = Config::AdFillPolicy;

// Two tokens over three type codes, with a table policy for each question.
const std::map<std::string, std::string> kTables = {
    {"AdType", R"([{"AdType":"Interstitial","AdShortType":"in","Ad2CTtype":"F","AdEnumName":"Interstitial"},
                   {"AdType":"RewardedVideo","AdShortType":"rv","Ad2CTtype":"V","AdEnumName":"RewardedVideo"},
                   {"AdType":"Banner","AdShortType":"bn","Ad2CTtype":"B","AdEnumName":"Banner"}])"},
    {"AdTokens", R"([{"AdId":5,"AdName":"x","AdShortType":"rv"},{"AdId":8,"AdName":"y","AdShortType":"in"}])"},
    {"AdQ5Switch", R"([{"AdId":5,"AdAndroidConfig":true},{"AdId":8,"AdAndroidConfig":true,"SupportNoAD":true}])"},
    {"AdQ5OpenLevel", R"([{"AdId":5,"AdAndroidConfig":2},{"AdId":8,"AdAndroidConfig":4}])"},
    {"AdQ5Delay", R"([{"AdId":8,"AdAndroidConfig":0.5}])"},
    {"AdQ5RequireNums", R"([{"AdId":8,"AdAndroidConfig":2}])"},
    {"AdQ5CoolDownPolicy", R"([{"Name":"cdA","AdAndroidConfig":"1:90"},{"Name":"cdB","AdAndroidConfig":"2:3"}])"},
    {"AdQ5CoolDown", R"([{"AdId":8,"AdAndroidConfig":"cdA"},{"AdId":5,"AdAndroidConfig":"cdB"}])"},
    {"AdQ5FillPolicy", R"([{"Name":"P","AdAndroidConfig":"[V:1]-2-[F:1:2,V:4]"},{"Name":"Q","AdAndroidConfig":"[F:2]"}])"},
    {"AdQ5BaseFill", R"([{"AdShortType":"rv","Country":"ALL","AdAndroidConfig":"P"},
                        {"AdShortType":"in","Country":"ALL","AdAndroidConfig":"Q"}])"},
    {"AdQ5PlatformFilter", R"([{"AdId":8,"AdAndroidConfig":6}])"},
};
// The letters repeat the Ad2CTtype values of the AdType table, so FillText writes codes the parser
// can look up. A type added to that table needs its letter here too, or FillText fails on the
// first cell that holds it.
const std::map<ADMgr::AdType, std::string> kCodes = {
    {ADMgr::AdType::Interstitial, "F"}, {ADMgr::AdType::RewardedVideo, "V"}, {ADMgr::AdType::Banner, "B"}};
// The AdId values of the AdTokens table: 5 is the "rv" token named x, 8 the "in" token named y.
constexpr int kIds[] = {5, 8};

std::unique_ptr<Config> NewConfig()
{
    // The config gets its tables through this lookup. A name that kTables lacks comes back as
    // nullopt, which keeps a missing table distinct from an empty text.
    auto config = std::make_unique<Config>([](const std::string& name) -> std::optional<std::string> {
        const auto it = kTables.find(name);
        if (it == kTables.end())
            return std::nullopt;
        return it->second;
    });
    config->ReadDefaultAdConfig();
    return config;
}

std::string Describe(const CoolDown& p)
{
    return p.cdName + "=" + std::to_string(static_cast<int>(p.cdType)) + ":" + std::to_string(p.cdValue);
}

// The policy written back as a text of its own format.
std::string FillText(const Fill& p)
{
    // Entries are written in the long form code:grade:count even where the source had only
    // code:count, as in "[V:1]". The result can therefore differ from the source text, which is
    // why RequireFill compares parsed policies and not strings.
    std::string text;
    for (size_t i = 0; i < p.sortedAdPolicieCells.size(); ++i) {
        const auto& cell = p.sortedAdPolicieCells[i];
        if (i > 0)
            text += "-";
        text += "[";
        for (size_t j = 0; j < cell.sortedAdTypes.size(); ++j) {
            const ADMgr::AdType type = cell.sortedAdTypes[j];
            const auto code = kCodes.find(type);
            fuzz::Require(code != kCodes.end(), "a fill cell holds a type of no code");
            // Counts are kept by type while grades are kept by position, so a type listed twice in
            // one cell is written twice with the same count.
            const auto count = cell.adRequireNums.find(type);
            fuzz::Require(count != cell.adRequireNums.end(), "a fill cell has no count for one of its types");
            text += (j ? "," : "") + code->second + ":" + std::to_string(static_cast<int>(cell.sortedAdGrades[j])) + ":" +
                    std::to_string(count->second);
        }
        text += "]";
        // An interval follows the cell of the same index. Two cells and one interval of 2 give
        // "[...]-2-[...]"; one cell with one interval ends in "-2".
        if (i < p.policyIntervals.size())
            text += "-" + std::to_string(p.policyIntervals[i]);
    }
    return text;
}

bool SameFill(const Fill& a, const Fill& b)
{
    // Equal cell counts are settled first because the loop indexes both lists with the same i. The
    // policy's name is left out of the comparison, since the text does not carry it.
    if (a.policyIntervals != b.policyIntervals || a.sortedAdPolicieCells.size() != b.sortedAdPolicieCells.size())
        return false;
    for (size_t i = 0; i < a.sortedAdPolicieCells.size(); ++i) {
        const auto &x = a.sortedAdPolicieCells[i], &y = b.sortedAdPolicieCells[i];
        if (x.sortedAdTypes != y.sortedAdTypes || x.sortedAdGrades != y.sortedAdGrades || x.adRequireNums != y.adRequireNums)
            return false;
    }
    return true;
}

// A missing policy becomes the word "none", so Answers can compare its absence like any other
// answer.
std::string Describe(const std::shared_ptr<const Fill>& p) { return p ? p->policyName + "=" + FillText(*p) : "none"; }

void RequireCoolDown(const std::string& name, const std::string& text)
{
    const CoolDown p = Config::ParseCoolDown(name, text);
    fuzz::Require(p.cdName == name, "the cool-down lost its name");
    // The expected reading is worked out here apart from ParseCoolDown. "1:90" gives type 1 and
    // value 90; "1:2:3" fails on its second colon and "3:5" on its type. The test for npos must
    // come first, because colon + 1 would otherwise wrap to 0 and the substr calls would split at
    // no real colon.
    const size_t colon = text.find(':');
    int32_t type = 0, value = 0;
    const bool readable = colon != std::string::npos && text.find(':', colon + 1) == std::string::npos &&
                          IntParse::TryParse(std::string_view(text).substr(0, colon), type) &&
                          IntParse::TryParse(std::string_view(text).substr(colon + 1), value) && (type == 1 || type == 2);
    if (!readable) {
        // A refused text must leave nothing half read: a good type beside a bad value still has to
        // give None and 0.
        fuzz::Require(p.cdType == CoolDown::Type::None && p.cdValue == 0, "the cool-down \"" + text + "\" reads as " + Describe(p));
        return;
    }
    // The policy holds its value as a float, so the expected integer takes the same rounding:
    // 16777217 is compared as 16777216.
    fuzz::Require(static_cast<int>(p.cdType) == type && p.cdValue == static_cast<float>(value),
                  "the cool-down \"" + text + "\" reads as " + Describe(p));
    // The text is rebuilt from the integers, since std::to_string on the float would write
    // "90.000000", which is not the integer form read above.
    const CoolDown again = Config::ParseCoolDown(name, std::to_string(type) + ":" + std::to_string(value));
    fuzz::Require(again.cdType == p.cdType && again.cdValue == p.cdValue, "the cool-down \"" + text + "\" written back reads otherwise");
}

void RequireFill(const Config& config, const std::string& text)
{
    const auto p = config.ParseStrToAdFillPolicy(text);
    if (text.empty())
        fuzz::Require(!p, "an empty fill text gives a policy");
    // The parser may refuse a text that is not empty; the checks below bind only what it accepts.
    if (!p)
        return;
    // Cells and intervals alternate, starting with a cell. "[V:1]-2-[F:1:2,V:4]" has two dashes,
    // so three parts: (3 + 1) / 2 = 2 cells and 3 / 2 = 1 interval. Each dash counts as a
    // separator, so an accepted text has no room for a minus sign.
    const size_t parts = static_cast<size_t>(std::count(text.begin(), text.end(), '-')) + 1;
    fuzz::Require(p->sortedAdPolicieCells.size() == (parts + 1) / 2 && p->policyIntervals.size() == parts / 2,
                  "the fill text \"" + text + "\" gives another number of cells or intervals");
    for (const auto& cell : p->sortedAdPolicieCells) {
        // This has to hold before FillText runs below, because it indexes the grades by the
        // position of the type.
        fuzz::Require(cell.sortedAdTypes.size() == cell.sortedAdGrades.size(), "a fill cell has as many grades as types");
        for (const auto& [type, count] : cell.adRequireNums)
            fuzz::Require(std::find(cell.sortedAdTypes.begin(), cell.sortedAdTypes.end(), type) != cell.sortedAdTypes.end(),
                          "a fill cell counts a type it does not list");
    }
    const std::string back = FillText(*p);
    const auto again = config.ParseStrToAdFillPolicy(back);
    fuzz::Require(again && SameFill(*again, *p), "the fill text \"" + text + "\" written back as \"" + back + "\" reads otherwise");
}

// What the ad policy answers for the two tokens.
std::string Answers(Config& config)
{
    // All answers are joined into one string, with "|" before each token and "," between its
    // fields, so two states of the policy compare with a single ==.
    std::string text = std::to_string(config.GetOneDayMaxVideoCount());
    for (int id : kIds) {
        text += "|" + std::to_string(config.GetAdSwitchConfig(id)) + "," + std::to_string(config.GetAdOpenLevelConfig(id)) + "," +
                std::to_string(config.GetAdDelay(id)) + "," + std::to_string(config.GetAdRequireNums(id)) + "," +
                std::to_string(config.GetAdPlatformFilter(id)) + "," + Describe(*config.GetAdCoolDownPolicy(id)) + "," +
                Describe(config.GetAdFillPolicy(id));
    }
    return text;
}

// Filled once in LLVMFuzzerInitialize while no remote file is set, then used as the expected
// answers for each refused file.
std::string s_tableAnswers;

// The member as the native layer answers it.
void RequireMember(const std::string& key, const nlohmann::json& value)
{
    // With true as the default, an answer of false can only be right when the file holds false; a
    // number or a text in its place must give true.
    const bool b = ZuAppConfig::GetGameFunctionSettingBool(key, true);
    fuzz::Require(b == (value.is_boolean() ? value.get<bool>() : true), key + " answers another bool");
    // The default has a fraction, so a member that is no number still tests truncation: its count
    // must be 7.
    constexpr float kDefault = 7.5f;
    const float f = ZuAppConfig::GetGameFunctionSettingFloat(key, kDefault);
    std::optional<float> number;
    // A number too large for a float, such as 1e300, is expected to answer the default. Testing
    // the range before the cast also avoids an undefined conversion.
    if (value.is_number() && std::fabs(value.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max()))
        number = static_cast<float>(value.get<double>());
    fuzz::Require(f == number.value_or(kDefault), key + " answers another float");
    const int32_t count = ZuAppConfig::GetGameFunctionSettingCount(key, kDefault);
    // The expected count starts from the float just checked: -2.9 gives -2 and 3e9 gives
    // 2147483647. The limits are compared as doubles before the cast, since converting an
    // out-of-range value to int32_t is undefined.
    const double t = std::trunc(static_cast<double>(f));
    const int32_t expected = t >= 2147483647.0 ? std::numeric_limits<int32_t>::max()
                             : t <= -2147483648.0 ? std::numeric_limits<int32_t>::min()
                                                  : static_cast<int32_t>(t);
    fuzz::Require(count == expected, key + " counts " + std::to_string(count) + " for " + std::to_string(f));
    const std::string s = ZuAppConfig::GetGameFunctionSettingString(key, "dflt");
    fuzz::Require(s == (value.is_string() ? value.get<std::string>() : "dflt"), key + " answers another text");
    // An empty text counts as no value when there is no default, whereas the call above must
    // return it as it stands.
    fuzz::Require(ZuAppConfig::GetGameFunctionSettingString(key, std::nullopt) ==
                      (value.is_string() && !value.get<std::string>().empty() ? std::optional(value.get<std::string>()) : std::nullopt),
                  key + " answers another text without a default");
}

} // namespace

// The remote settings are removed before Answers runs, so the stored baseline comes from the
// tables alone.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    fuzz::RemoveRemoteSettings();
    const fuzz::DeviceRun device;
    auto config = NewConfig();
    s_tableAnswers = Answers(*config);
    return 0;
}

// The input is set as the remote file and also parsed here with nlohmann::json, which supplies the
// expected values. A refused file is checked against the baseline; an accepted one is checked
// member by member, then through the policy of each token. Both exits remove the settings, so one
// input does not reach the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::DeviceRun device;
    const std::string_view text = fuzz::Text(data, size);
    fuzz::SetRemoteSettings(text);
    // The false turns exceptions off, so broken syntax yields a discarded value. Well-formed JSON
    // that is no object, such as [1], is refused by the second half of the test below.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    auto config = NewConfig();
    if (file.is_discarded() || !file.is_object()) {
        fuzz::Require(!ZuAppConfig::GetGameFunctionSettingBool("is_rv_x", false), "a refused file answers a bool");
        fuzz::Require(ZuAppConfig::GetGameFunctionSettingCount("st_rv_x", 3.9f) == 3, "a refused file answers a count");
        fuzz::Require(Answers(*config) == s_tableAnswers, "a refused file changes the ad policy: " + Answers(*config));
        fuzz::RemoveRemoteSettings();
        return 0;
    }
    size_t seen = 0;
    for (const auto& [key, value] : file.items()) {
        // At most 32 members are checked, which bounds the work on a large file. nlohmann::json
        // keeps its keys sorted, so these are the first 32 by key, not by place in the text.
        if (++seen > 32)
            break;
        RequireMember(key, value);
        // Each text goes to both parsers whatever its key, so an input need not hit a policy key
        // to exercise them.
        if (value.is_string()) {
            RequireCoolDown(key, value.get<std::string>());
            RequireFill(*config, value.get<std::string>());
        }
    }
    // The ad policy over the file: a remote cool-down text of the named policy is read as the parser reads it.
    for (int id : kIds) {
        const Config::AdToken* token = config->FindToken(id);
        fuzz::Require(token != nullptr, "a token of the tables is gone");
        const auto cd = config->GetAdCoolDownPolicy(id);
        fuzz::Require(cd != nullptr, "no cool-down policy");
        // The key is "cd_rv_x" for token 5 and "cd_in_y" for token 8. If it holds "foo", the
        // policy must be named foo and its text is looked up under "ad_policy_cd_foo".
        const auto named = file.find("cd_" + token->adShortType + "_" + token->adName);
        if (named != file.end() && named->is_string() && !named->get<std::string>().empty()) {
            fuzz::Require(cd->cdName == named->get<std::string>(), "the remote cool-down name is not used");
            const auto policy = file.find("ad_policy_cd_" + cd->cdName);
            if (policy != file.end() && policy->is_string() && !policy->get<std::string>().empty()) {
                // A text the parser cannot read is expected to show here as None and 0 as well,
                // not to fall back to the table's policy.
                const CoolDown parsed = Config::ParseCoolDown(cd->cdName, policy->get<std::string>());
                fuzz::Require(parsed.cdType == cd->cdType && parsed.cdValue == cd->cdValue, "the remote cool-down text is not used");
            }
        }
        const auto fill = config->GetAdFillPolicy(id);
        if (fill) {
            // The policy in use, from the file or the tables, must also survive being written and
            // parsed again.
            RequireFill(*config, FillText(*fill));
            fuzz::Require(!fill->policyName.empty(), "a fill policy without a name");
        }
    }
    fuzz::RemoveRemoteSettings();
    return 0;
}
