/*
 * Gives a fuzz target its own state to run in and stops the process when a check fails. Setup
 * makes the data folder once and registers its removal; the other helpers then put the store, the
 * clock and the simulated device into a known state between inputs. Failed checks end in Fail,
 * which removes the folder itself before it aborts. Setup has to come first, since until then
 * SPIDER_DATA_DIR is whatever the environment says.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/spider/Table.h"
#include "android/ClassRegistry.h"
#include "android/sim/RemoteSettings.h"
#include "android/sim/Simulator.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/statistics/KrSta.h"
#include "shell/Wiring.h"

namespace fuzz {

namespace {
std::string s_folder;
// The empty check matters: without it the second path would be a plain "-cloud" in the working
// directory.
void RemoveFolder()
{
    std::error_code ec;
    if (s_folder.empty())
        return;
    std::filesystem::remove_all(s_folder, ec);
    std::filesystem::remove_all(s_folder + "-cloud", ec); // the simulated cloud's folder beside it
}
} // namespace

void Setup()
{
    if (!s_folder.empty())
        return;
    // In memory where the machine offers it: the store's saves then cost no disk flush.
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    // mkdtemp overwrites the six X in place, so it needs a writable string; s_folder is set after
    // it succeeds, so a Fail here removes nothing.
    std::string folder = (base / "spider-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        Fail("no temporary data folder");
    s_folder = folder;
    std::atexit(RemoveFolder);
    setenv("SPIDER_DATA_DIR", folder.c_str(), 1);
    engine::Debug::echo = false;
    Wiring::Install();
}

void Fail(const std::string& what)
{
    std::fprintf(stderr, "contract broken: %s\n", what.c_str());
    std::fflush(stderr);
    RemoveFolder();  // abort runs no exit handlers
    std::abort();
}

// With count 3, "a\nb\nc\nd" gives a, b and "c\nd", while "a" gives a and two empty fields.
std::vector<std::string> Fields(const uint8_t* data, size_t size, size_t count)
{
    std::vector<std::string> fields(count);
    const std::string_view text = Text(data, size);
    size_t start = 0;
    for (size_t i = 0; i < count && start <= text.size(); ++i) {
        const size_t end = i + 1 == count ? std::string_view::npos : text.find('\n', start);
        fields[i] = std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

int32_t IntField(const std::string& field)
{
    // Unsigned arithmetic wraps where int would overflow: 4294967297 gives 1, and -2147483648
    // comes out exact. Reading stops at the first non-digit, so 12ab gives 12.
    uint32_t value = 0;
    size_t i = 0;
    const bool negative = !field.empty() && field[0] == '-';
    if (negative)
        ++i;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        value = value * 10u + static_cast<uint32_t>(field[i] - '0');
    return static_cast<int32_t>(negative ? 0u - value : value);
}

void FreshStore(int year, int month, int day, int hour)
{
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    SetLocalNow(year, month, day, hour);
}

void DeviceRun::Clear()
{
    android::Simulator::S().ResetForTests();
    android::ClassRegistry::S().ClearCalls();
    KrSta::ResetForTests();
}

void SetLocalNow(int year, int month, int day, int hour)
{
    // The zone is set first because the next line converts from local time.
    engine::Clock::SetTimeZoneForTests("UTC");
    engine::Clock::SetNowForTests(DateTime(year, month, day, hour, 0, 0, DateTime::Kind::Local).ToUniversalTime().wallMillis());
}

void SetRemoteSettings(std::string_view text)
{
    const std::filesystem::path path = android::RemoteSettings::Path();
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary stream closes at the end of this statement, so the text is written out before
    // Forget. An empty text leaves an empty file.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
    android::Simulator::S().remoteSettings.Forget();
}

void RemoveRemoteSettings()
{
    std::error_code ec;
    std::filesystem::remove(android::RemoteSettings::Path(), ec);
    android::Simulator::S().remoteSettings.Forget();
}

} // namespace fuzz

namespace fuzz {

void RequireCardsInPlace(const CardGame::Spider::Table& table)
{
    std::vector<const CardGame::Pile*> piles;
    for (CardGame::Pile* pile : table.SnapshotPiles())
        piles.push_back(pile);
    piles.push_back(table.animationArea.pile.get());
    piles.push_back(table.dealCardsArea.pile.get());
    std::vector<int> seen(table.cards.size(), 0);
    for (const CardGame::Pile* pile : piles) {
        for (const CardGame::Card* card : pile->cards) {
            // The range check comes before the subtraction that turns the pointer into an index
            // into seen.
            Require(card >= table.cards.data() && card < table.cards.data() + table.cards.size(),
                    "a pile holds a card of no table");
            ++seen[static_cast<size_t>(card - table.cards.data())];
            Require(card->pile == pile, "card " + std::to_string(card->cardID) + " names another pile than its own");
        }
    }
    // Zero means a card was lost; two or more, that it lies in several places or a pile was listed
    // twice.
    for (size_t i = 0; i < seen.size(); ++i)
        Require(seen[i] == 1, "card " + std::to_string(i) + " lies in " + std::to_string(seen[i]) + " piles");
}

} // namespace fuzz
