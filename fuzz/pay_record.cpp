// The statistics' seven-day pay record ("KrSta_Pay7D" in the engine's store) as a start loads it.
// A text of two characters or fewer, or one that is no JSON array, loads nothing and the start stores
// today's one record; an accepted one loads every element ("time" and "value", 0 when missing or no
// number a record can hold) and the start adds today's record when none has today's time, dropping the
// oldest past seven. What the start stores, loaded by the next start, is the same list and is not
// written again.
//
// Input, one field a line: the stored text (none when empty), the day after 2024-05-10 of the start (0..9).
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/Utils.h"
#include "platform/statistics/KrSta.h"

namespace {

using Record = KrSta::PayRecord;

double Number(const nlohmann::json& element, const char* key)
{
    if (!element.is_object())
        return 0;
    const auto it = element.find(key);
    return it != element.end() && it->is_number() ? it->get<double>() : 0;
}

std::vector<Record> Expected(const std::string& text)
{
    std::vector<Record> records;
    if (text.size() <= 2)
        return records;
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_array())
        return records;
    for (const auto& element : list) {
        const double value = Number(element, "value");
        const bool fits = std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
        records.push_back(Record{Number(element, "time"), fits ? static_cast<float>(value) : 0.f});
    }
    return records;
}

bool Same(const std::vector<Record>& a, const std::vector<Record>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].time != b[i].time || a[i].value != b[i].value)
            return false;
    return true;
}

std::string Describe(const std::vector<Record>& records)
{
    std::string text;
    for (const Record& r : records)
        text += "(" + std::to_string(r.time) + "," + std::to_string(r.value) + ")";
    return text;
}

double TodayStart()
{
    const DateTime utc = DateTime::UtcNow();
    return Utils::ConvertToUnixTimestamp(DateTime(utc.Year(), utc.Month(), utc.Day(), 0, 0, 0, DateTime::Kind::Local));
}

void Start()
{
    KrSta::ResetForTests();
    KrSta::Start("fuzz");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> f = fuzz::Fields(data, size, 2);
    fuzz::FreshStore(2024, 5, 10 + static_cast<int>(static_cast<uint32_t>(fuzz::IntField(f[1])) % 10));
    const fuzz::DeviceRun device;
    if (!f[0].empty())
        engine::PlayerPrefs::SetString(KrSta::kPay7DayKey, f[0]);

    Start();
    const double today = TodayStart();
    std::vector<Record> expected = Expected(f[0]);
    bool hasToday = false;
    for (const Record& r : expected)
        hasToday = hasToday || r.time == today;
    if (!hasToday) {
        expected.push_back(Record{today, 0});
        if (expected.size() > KrSta::kMaxPayDays)
            expected.erase(expected.begin());
    }
    fuzz::Require(Same(KrSta::sPay7Day, expected), "the start holds " + Describe(KrSta::sPay7Day) + ", not " + Describe(expected));
    for (const Record& r : KrSta::sPay7Day)
        fuzz::Require(std::isfinite(r.value), "a pay record holds a value of no number");
    const std::string stored = engine::PlayerPrefs::GetString(KrSta::kPay7DayKey, "");
    if (hasToday)
        fuzz::Require(stored == f[0], "a start that added nothing rewrote the record");

    // The next start the same day loads what this one stored and writes nothing.
    const std::vector<Record> first = KrSta::sPay7Day;
    Start();
    fuzz::Require(Same(KrSta::sPay7Day, first), "the stored record loads as " + Describe(KrSta::sPay7Day) + ", not " + Describe(first));
    fuzz::Require(engine::PlayerPrefs::GetString(KrSta::kPay7DayKey, "") == stored, "the next start rewrote the record");
    KrSta::ResetForTests();
    return 0;
}
