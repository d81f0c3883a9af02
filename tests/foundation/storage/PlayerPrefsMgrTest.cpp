/*
 * Checks the preference manager that sits on top of the engine's key-value store. Keys written
 * with the backup flag enter a registry, which is stored as comma-separated name and type pairs
 * and tells Backup and Recover which kind each value has. Writes stay in memory until a flush by
 * the frame loop, a pause, a quit or a direct save. The fixture wipes the store and the cached
 * state around each test, and Restart drops what is in memory, so reads after it see the disk.
 * Tests of failing or killed writes run in child processes.
 */
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/storage/JsonHelper.h"
#include "support/FakePlatformServices.h"
#include "support/LogRecorder.h"

using engine::PlayerPrefs;
using VT = PlayerPrefsMgr::ValueType;
using Json = nlohmann::ordered_json;

namespace {

struct PlayerPrefsMgrTest : FreshStore {};

// Copies the registry in its own order, so comparing the result checks the order as well as the
// types. After a reset the call also reads the registry text from the store.
std::vector<std::pair<std::string, VT>> Entries() {
    std::vector<std::pair<std::string, VT>> out;
    for (const auto& [k, v] : PlayerPrefsMgr::backupKeyMap()) out.emplace_back(k, v);
    return out;
}

// One frame so the flushing component starts (its first frame flushes), then nothing is pending.
void StartFlusher() {
    // The result is dropped on purpose: the call is made for its effect. It has to come before the
    // frame, so that the flusher exists when the frame runs.
    PlayerPrefsMgr::backupKeyMap();
    engine::PlayerLoop::Tick(1.0 / 60);
}

}  // namespace

// ---- the backup registry ----

TEST_F(PlayerPrefsMgrTest, RegistryListsEveryKeyWrittenWithTheBackupFlag) {
    PlayerPrefsMgr::SetInt("coins", 5, true);
    PlayerPrefsMgr::SetFloat("volume", 0.5f, true);
    PlayerPrefsMgr::SetString("name", "Ann", true);
    PlayerPrefsMgr::SetInt("local", 1, false);
    // Asks for a save without doing it on the spot. The frame that follows carries it out and
    // writes the registry text.
    PlayerPrefsMgr::Save(false);
    engine::PlayerLoop::Tick(1.0 / 60);
    // Type 1 is an int, 0 a float and 2 a string. The keys stand in the order of their first
    // write, the last pair is closed by a comma, and "local" is left out because it was written
    // without the flag.
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsMgr::kCachedKeysKey), "coins,1,volume,0,name,2,");

    // Read back after a restart, in the same order.
    Restart();
    const std::vector<std::pair<std::string, VT>> expected{{"coins", VT::Int}, {"volume", VT::Float}, {"name", VT::String}};
    EXPECT_EQ(Entries(), expected);
}

TEST_F(PlayerPrefsMgrTest, RegistryTextIsReadAsPairs) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, VT>> entries;
    };
    // In "a,1,b,2,a,0," the second "a" changes the type to float, but the key keeps its first
    // place, so it is still listed before "b".
    const std::vector<Case> cases{
        {"", {}},
        {"a,1,b,2,", {{"a", VT::Int}, {"b", VT::String}}},
        {"a,1,b,2", {{"a", VT::Int}, {"b", VT::String}}},
        {"a,1,b", {{"a", VT::Int}}},             // an odd part has no type
        {"a,x,b,0,", {{"b", VT::Float}}},         // a type that is no number skips its pair
        {"a,1,b,2,a,0,", {{"a", VT::Float}, {"b", VT::String}}},  // the last type wins
        {"a, 2 ,", {{"a", VT::String}}},          // blanks around a number are allowed
    };
    for (const Case& c : cases) {
        // The registry is kept in memory once it has been read. Without this reset, the next case
        // would be answered from the map of the case before.
        PlayerPrefsMgr::ResetForTests();
        PlayerPrefs::SetString(PlayerPrefsMgr::kCachedKeysKey, c.text);
        EXPECT_EQ(Entries(), c.entries) << c.text;
    }
}

TEST_F(PlayerPrefsMgrTest, RegistryIsRewrittenOnlyWhenItsKeySetChanges) {
    PlayerPrefsMgr::SetInt("a", 1, true);
    StartFlusher();
    ASSERT_FALSE(PlayerPrefsMgr::s_isKeysBackupDirty);

    // The map takes the new type at once, but the set of keys is the same, so nothing is marked
    // for rewriting. Adding or removing a key is what sets the flag.
    PlayerPrefsMgr::SetString("a", "x", true);  // only the type changes
    EXPECT_FALSE(PlayerPrefsMgr::s_isKeysBackupDirty);
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().at("a"), VT::String);

    // Removing a key the registry does not hold leaves the set as it was, so the flag stays clear.
    PlayerPrefsMgr::DeleteKey("never-registered", true);
    EXPECT_FALSE(PlayerPrefsMgr::s_isKeysBackupDirty);

    PlayerPrefsMgr::DeleteKey("a", true);
    EXPECT_TRUE(PlayerPrefsMgr::s_isKeysBackupDirty);
    EXPECT_TRUE(PlayerPrefsMgr::backupKeyMap().empty());
}

TEST_F(PlayerPrefsMgrTest, AddBackupKeyRegistersOnlyKeysTheStoreHolds) {
    PlayerPrefs::SetInt("held", 3);
    PlayerPrefsMgr::KeyMap keys;
    keys["held"] = VT::Int;
    // This key is offered for backup but has no value in the store, so it must not enter the
    // registry.
    keys["missing"] = VT::Int;
    PlayerPrefsMgr::AddBackupKeys(keys);
    const std::vector<std::pair<std::string, VT>> expected{{"held", VT::Int}};
    EXPECT_EQ(Entries(), expected);
}

// ---- string arrays ----

TEST_F(PlayerPrefsMgrTest, StringArraysRoundTripAndEmptyMeansNothing) {
    // Writing an empty list stores no key at all. Reading the missing key then gives an empty list
    // again, so the round trip still holds.
    PlayerPrefsMgr::SetStringArray("list", {}, ',', true);
    EXPECT_FALSE(PlayerPrefs::HasKey("list"));
    EXPECT_TRUE(PlayerPrefsMgr::GetStringArray("list", ',').empty());

    // An empty element inside the list is kept as two separators in a row, "1;;3", and comes back
    // as an empty string.
    PlayerPrefsMgr::SetStringArray("list", {"1", "", "3"}, ';', true);
    EXPECT_EQ(PlayerPrefs::GetString("list"), "1;;3");
    EXPECT_TRUE(PlayerPrefsMgr::s_isSaveDirty);
    EXPECT_EQ(PlayerPrefsMgr::GetStringArray("list", ';'), (std::vector<std::string>{"1", "", "3"}));

    // A stored empty text reads as no elements, not as a list with one empty string.
    PlayerPrefs::SetString("list", "");
    EXPECT_TRUE(PlayerPrefsMgr::GetStringArray("list", ';').empty());
}

// ---- flushing ----

TEST_F(PlayerPrefsMgrTest, AtTimeScaleZeroAWriteReachesDiskWithinASecond) {
    StartFlusher();
    // Scaled time stands still from here on. The flush must therefore count real frame time, or a
    // paused game would not save.
    engine::Time::set_timeScale(0);
    PlayerPrefsMgr::SetInt("coins", 42, true);
    PlayerPrefsMgr::Save(false);

    // Half a second after the flush in StartFlusher the change must still be waiting. The second
    // half and one extra frame complete the second.
    engine::PlayerLoop::RunFor(0.5);
    EXPECT_TRUE(PlayerPrefs::hasUnsavedChanges()) << "at most one save a second";
    engine::PlayerLoop::RunFor(0.5);
    engine::PlayerLoop::Tick(1.0 / 60);  // frame times add up in float; allow one frame of drift
    EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());

    // Drops the values held in memory, so the two reads below can pass only if the flush reached
    // the disk.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 42);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsMgr::kCachedKeysKey), "coins,1,");
}

TEST_F(PlayerPrefsMgrTest, GoingToTheBackgroundFlushesAtOnce) {
    StartFlusher();
    PlayerPrefsMgr::SetInt("coins", 7, true);
    // Marks the store as needing a save, as a pending write would. No frame runs between this and
    // the restart, so the pause itself has to do the flush.
    PlayerPrefsMgr::s_isSaveDirty = true;
    engine::Application::SetPaused(true);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsMgr::kCachedKeysKey), "coins,1,");
}

TEST_F(PlayerPrefsMgrTest, QuitWritesThePendingRegistry) {
    StartFlusher();
    // Nothing asks for a save here. The registry still has to be on disk once the frame after Quit
    // has run.
    PlayerPrefsMgr::SetInt("coins", 9, true);
    engine::Application::Quit();
    engine::PlayerLoop::Tick(1.0 / 60);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsMgr::kCachedKeysKey), "coins,1,");
}

TEST_F(PlayerPrefsMgrTest, ADirectSaveIncludesThePendingRegistry) {
    PlayerPrefsMgr::SetInt("coins", 3, true);
    // True saves on the spot, so no frame is needed. The registry must go out with the values, or
    // a restart would find "coins" without its type.
    PlayerPrefsMgr::Save(true);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsMgr::kCachedKeysKey), "coins,1,");
}

namespace {

// Runs `body` in a child process with its own data folder (readable by every user, so a child that
// gives up root can still reach it); the child's exit status, 0 when every check held. Each check
// that fails sets one bit, so a failure names the step.
int InChildWithOwnStore(const std::function<int(const std::string& dir)>& body) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "spider-store-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so tmpl holds the real path from here on.
    if (!mkdtemp(tmpl.data())) return -1;
    // mkdtemp creates the folder for its owner alone, which would shut out a child that has
    // changed its user.
    chmod(tmpl.c_str(), 0777);
    const pid_t pid = fork();
    if (pid == 0) {
        // Set after the fork, so the parent keeps its own data folder. Closing the store and
        // resetting the manager come next, because the child inherits both and would otherwise go
        // on with the parent's data.
        setenv("SPIDER_DATA_DIR", tmpl.c_str(), 1);
        engine::PlayerPrefs::CloseForTests();
        PlayerPrefsMgr::ResetForTests();
        _exit(body(tmpl));  // no exit handlers: the parent's test state is not the child's to tear down
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ec;
    fs::remove_all(tmpl, ec);
    // The exit status holds eight bits. The checks use the bits up to 32, 64 is free for the skip,
    // 255 means that the child did not end normally and -1 that there was no folder.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

int Errors(const test_support::LogRecorder& log) { return log.Count(engine::LogType::Error); }

}  // namespace

TEST_F(PlayerPrefsMgrTest, ASaveToAReadOnlyFileKeepsTheChangesAndSaysSoOnce) {
    const int status = InChildWithOwnStore([](const std::string& dir) {
        // The file has to exist before its rights can be taken away. It is closed first, so that
        // the next use opens it again under the new rights.
        PlayerPrefs::SetInt("coins", 5);
        PlayerPrefs::Save();
        PlayerPrefs::CloseForTests();
        chmod((dir + "/prefs.db").c_str(), 0444);
        // This comes after the chmod and before the store is opened again, so the file is opened
        // as the user who may not write to it. The value 64 lies outside the bits used by the
        // checks below.
        if (geteuid() == 0 && setuid(65534) != 0) return 64;  // root writes anyway: become nobody

        int failed = 0;
        test_support::LogRecorder log;
        StartFlusher();
        PlayerPrefsMgr::SetInt("coins", 6, true);
        PlayerPrefsMgr::Save(false);
        engine::PlayerLoop::RunFor(3.5);  // three flushes or more
        // Several flushes fail in this time, but a run of failures is reported once. Repeating the
        // message each second would flood the log.
        if (Errors(log) != 1) failed |= 1;
        if (!log.Has(engine::LogType::Error, "readonly")) failed |= 2;
        // The failed save must lose nothing: the new value is still readable, the store still
        // counts it as unsaved, and the dirty flag stays set so that the next flush tries again.
        if (PlayerPrefs::GetInt("coins") != 6) failed |= 4;
        if (!PlayerPrefs::hasUnsavedChanges()) failed |= 8;
        if (!PlayerPrefsMgr::s_isSaveDirty) failed |= 16;
        return failed;
    });
    if (status == 64) GTEST_SKIP() << "root cannot give up its rights here, so no file is read-only to it";
    EXPECT_EQ(status, 0);
}

TEST_F(PlayerPrefsMgrTest, AFullDiskKeepsTheChangesUntilAFlushSucceedsAndEachStreakIsSaidOnce) {
    const int status = InChildWithOwnStore([](const std::string&) {
        // Writing past the file size limit sends this signal, which ends a process by default.
        // With the signal ignored, the write returns an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        rlimit full = unlimited;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again later.
        full.rlim_cur = 1;  // no file may grow: every write to the log fails as on a full disk

        int failed = 0;
        test_support::LogRecorder log;
        PlayerPrefs::SetInt("coins", 5);
        PlayerPrefs::Save();
        StartFlusher();
        // Set after a good save and the first flush, so the files exist and the failures begin
        // with the write of 6.
        setrlimit(RLIMIT_FSIZE, &full);
        PlayerPrefsMgr::SetInt("coins", 6, true);
        PlayerPrefsMgr::Save(false);
        engine::PlayerLoop::RunFor(3.5);
        if (Errors(log) != 1) failed |= 1;
        if (!PlayerPrefs::hasUnsavedChanges() || PlayerPrefs::GetInt("coins") != 6) failed |= 2;

        setrlimit(RLIMIT_FSIZE, &unlimited);  // space again: the next flush writes it all
        // Slightly more than one flush interval. The waiting change is not written again by the
        // test, so the retry has to come from the flusher.
        engine::PlayerLoop::RunFor(1.1);
        if (PlayerPrefs::hasUnsavedChanges()) failed |= 4;
        // Closing drops the values in memory, so the two reads below come from the file.
        PlayerPrefs::CloseForTests();
        if (PlayerPrefs::GetInt("coins") != 6) failed |= 8;
        if (PlayerPrefs::GetString(PlayerPrefsMgr::kCachedKeysKey) != "coins,1,") failed |= 16;

        StartFlusher();
        setrlimit(RLIMIT_FSIZE, &full);  // a new failure after a good save is told again
        PlayerPrefsMgr::SetInt("coins", 7, true);
        PlayerPrefsMgr::Save(false);
        engine::PlayerLoop::RunFor(2.5);
        // The recorder has run since the start, so 2 means one message for each of the two
        // streaks. A report that was not armed again by the good save would leave the count at 1.
        if (Errors(log) != 2) failed |= 32;
        setrlimit(RLIMIT_FSIZE, &unlimited);
        return failed;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(PlayerPrefsMgrTest, ANonFiniteFloatIsRefusedAndTheStoredValueStays) {
    PlayerPrefsMgr::SetFloat("volume", 0.5f, true);
    const float bad[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
    for (float v : bad) {
        test_support::LogRecorder log;
        PlayerPrefsMgr::SetFloat("volume", v, true);
        // Uses a key that has no value yet. The refusal must also keep it out of the store and the
        // registry, where a backup would list it. With the call above this makes two errors per
        // value.
        PlayerPrefsMgr::SetFloat("fresh", v, true);
        EXPECT_EQ(Errors(log), 2) << v;
        EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f) << v;
        EXPECT_FALSE(PlayerPrefs::HasKey("fresh")) << v;
    }
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("fresh"), 0u);
    // So the backup document never carries a null for a float, and a restore keeps every float.
    EXPECT_EQ(Json::parse(PlayerPrefsMgr::Backup())["volume"], 0.5);
}

// ---- backup and recover ----

TEST_F(PlayerPrefsMgrTest, BackupWritesEachKeyByItsRegisteredType) {
    PlayerPrefsMgr::SetInt("i", 2, true);
    PlayerPrefsMgr::SetFloat("f", 2.0f, true);
    PlayerPrefsMgr::SetString("s", "two", true);
    PlayerPrefsMgr::SetInt("gone", 5, true);
    // A registered key without a value is still written, with the zero of its type: 0 for the int
    // and 0.0 for the float. "plain" was written without the flag and does not appear.
    PlayerPrefs::DeleteKey("gone");  // deleted without the flag: still registered
    PlayerPrefsMgr::SetFloat("gonef", 1.5f, true);
    PlayerPrefs::DeleteKey("gonef");
    PlayerPrefsMgr::SetInt("plain", 1, false);

    Json doc = Json::parse(PlayerPrefsMgr::Backup());
    // The id depends on the machine, so it is checked by itself and then erased; the exact text
    // below can then be the same everywhere.
    if (!PlatformServices::Get().GetDeviceId().empty()) {
        EXPECT_EQ(doc[PlayerPrefsMgr::kDeviceIdKey], PlatformServices::Get().GetDeviceId());
    }
    doc.erase(PlayerPrefsMgr::kDeviceIdKey);
    // The members come in the order of registration, with the registry text last. That text is
    // complete although no frame or save has run since the writes. The order can be compared
    // because ordered_json keeps it.
    EXPECT_EQ(doc.dump(),
              R"({"i":2,"f":2.0,"s":"two","gone":0,"gonef":0.0,"PlayerPrefsMgrCachedKeys":"i,1,f,0,s,2,gone,1,gonef,0,"})");
}

TEST_F(PlayerPrefsMgrTest, BackupCarriesTheDeviceIdWhenTheNativeSideGivesOne) {
    struct FailingDevice : test_support::FakePlatformServices {
        std::string GetDeviceId() override { throw std::runtime_error("no device"); }
    };
    PlayerPrefsMgr::SetInt("i", 1, true);
    {
        // Nothing hands the fake to the manager: it answers for as long as it exists. The block
        // ends its life before the failing one is made.
        test_support::FakePlatformServices platform;
        platform.deviceId = "dev-9";
        EXPECT_EQ(Json::parse(PlayerPrefsMgr::Backup())[PlayerPrefsMgr::kDeviceIdKey], "dev-9");
        // An empty id is left out of the document rather than written as an empty text.
        platform.deviceId = "";
        EXPECT_FALSE(Json::parse(PlayerPrefsMgr::Backup()).contains(PlayerPrefsMgr::kDeviceIdKey));
    }
    FailingDevice failing;
    const Json doc = Json::parse(PlayerPrefsMgr::Backup());
    EXPECT_FALSE(doc.contains(PlayerPrefsMgr::kDeviceIdKey)) << "a failed call is no device id";
    // The exception from the device call must not cost the player's values.
    EXPECT_EQ(doc["i"], 1);
}

TEST_F(PlayerPrefsMgrTest, BackupLeavesOutUnknownTypeCodesAndAnEmptyRegistry) {
    // Type code 7 matches none of the three kinds. The key's value is left out, but the registry
    // text goes into the document unchanged.
    PlayerPrefs::SetString(PlayerPrefsMgr::kCachedKeysKey, "odd,7,");
    PlayerPrefs::SetInt("odd", 1);
    Json expected = Json::object();
    expected[PlayerPrefsMgr::kCachedKeysKey] = "odd,7,";
    const std::string device = PlatformServices::Get().GetDeviceId();
    if (!device.empty()) expected[PlayerPrefsMgr::kDeviceIdKey] = device;
    EXPECT_EQ(PlayerPrefsMgr::Backup(), expected.dump());
    // With no registered keys the registry member disappears too, instead of being written as an
    // empty text. The reset is needed because the map read by the backup above is still in memory.
    PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    expected.erase(PlayerPrefsMgr::kCachedKeysKey);
    EXPECT_EQ(PlayerPrefsMgr::Backup(), expected.dump());
}

TEST_F(PlayerPrefsMgrTest, BackupThenRecoverOnAFreshStoreGivesTheSameValuesAndKinds) {
    PlayerPrefsMgr::SetInt("Player_coins", 1250, true);
    PlayerPrefsMgr::SetInt("negative", -7, true);
    // An integral float is the hard case: it must be written as 2.0, since a plain 2 would be
    // restored as an int.
    PlayerPrefsMgr::SetFloat("Difficulty_EDProgress_1", 2.0f, true);
    PlayerPrefsMgr::SetFloat("third", 1.0f / 3, true);
    // Quotes, separators and a non-ASCII letter in a value must pass unchanged. The registry lists
    // keys and types only, so the comma in this value cannot split it.
    PlayerPrefsMgr::SetString("Player_playerName", "Zoë \"Q\" , ;", true);
    PlayerPrefsMgr::SetString("empty", "", true);
    const std::string text = PlayerPrefsMgr::Backup();

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Restart();
    PlayerPrefsMgr::Recover(JsonHelper::ToObject(text));
    Restart();  // Recover saved at once

    EXPECT_EQ(PlayerPrefs::GetInt("Player_coins", -1), 1250);
    EXPECT_EQ(PlayerPrefs::GetInt("negative", 0), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("Difficulty_EDProgress_1", -1), 2.0f);
    // The store keeps kinds apart: asking for an int where a float is stored gives the default.
    // That shows which kind the restore wrote, not just which number.
    EXPECT_EQ(PlayerPrefs::GetInt("Difficulty_EDProgress_1", -1), -1) << "an integral float stays a float";
    EXPECT_EQ(PlayerPrefs::GetFloat("third", -1), 1.0f / 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("Player_coins", -1), -1) << "an int stays an int";
    EXPECT_EQ(PlayerPrefs::GetString("Player_playerName"), "Zoë \"Q\" , ;");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    const std::vector<std::pair<std::string, VT>> expected{{"Player_coins", VT::Int},  {"negative", VT::Int},
                                                           {"Difficulty_EDProgress_1", VT::Float},
                                                           {"third", VT::Float},      {"Player_playerName", VT::String},
                                                           {"empty", VT::String}};
    EXPECT_EQ(Entries(), expected);
    // A second backup equal to the first text also proves the order of the keys, their types and
    // the registry.
    EXPECT_EQ(PlayerPrefsMgr::Backup(), text);
}

TEST_F(PlayerPrefsMgrTest, RecoverReplacesTheWholeStore) {
    PlayerPrefsMgr::SetInt("old", 1, true);
    // Written past the manager, so the registry does not know these two keys. The restore treats
    // them specially: the first survives although the document lacks it, and the second is gone
    // although the document carries it.
    PlayerPrefs::SetInt("isSystemPushOpen", 1);
    PlayerPrefs::SetInt("Ep_isFirstLogin", 1);
    PlayerPrefs::Save();

    PlayerPrefsMgr::Recover(JsonHelper::ToObject(
        R"({"new":3,"Ep_isFirstLogin":0,"a,b":1,"long":4294967296,"flag":true,"nothing":null,"list":[1],"obj":{},"PlayerPrefsMgrDeviceId":"dev-1","PlayerPrefsMgrCachedKeys":"new,1,"})"));
    Restart();

    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    EXPECT_EQ(PlayerPrefs::GetInt("new"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("isSystemPushOpen", -1), 1) << "kept from before the restore";
    EXPECT_FALSE(PlayerPrefs::HasKey("Ep_isFirstLogin"));
    // None of these can be stored as an int, float or text under its key: 4294967296 is one more
    // than 32 bits can hold, a key with a comma would break the comma-separated registry, and the
    // others are a bool, null, a list and an object.
    for (const char* skipped : {"a,b", "long", "flag", "nothing", "list", "obj"})
        EXPECT_FALSE(PlayerPrefs::HasKey(skipped)) << skipped;
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsMgr::kDeviceIdKey), "dev-1");
    // The registry is the one the document carried.
    const std::vector<std::pair<std::string, VT>> expected{{"new", VT::Int}};
    EXPECT_EQ(Entries(), expected);
}

TEST_F(PlayerPrefsMgrTest, RecoverOfSomethingOtherThanAnObjectChangesNothing) {
    PlayerPrefsMgr::SetInt("old", 1, true);
    PlayerPrefs::Save();
    // The first text is valid JSON of the wrong kind, and the others parse to null. Recover must
    // see this before it clears anything, or the old value would be gone.
    for (const char* text : {"[1,2]", "not json", "{\"a\":", ""}) {
        PlayerPrefsMgr::Recover(JsonHelper::ToObject(text));
        EXPECT_EQ(PlayerPrefs::GetInt("old"), 1) << text;
    }
}

TEST_F(PlayerPrefsMgrTest, AKillDuringRecoverLeavesTheOldStoreOrTheNewOne) {
    // Old store: 300 keys "k<i>" = -1. Documents A and B: the same keys = 1 or 2, and a marker.
    auto doc = [](int v) {
        Json d = Json::object();
        for (int i = 0; i < 300; ++i) d["k" + std::to_string(i)] = v;
        // The letter follows the value, 'b' for 1 and 'c' for 2. The long text makes the write
        // larger and shows whether it came from the same document as the numbers.
        d["blob"] = std::string(4000, static_cast<char>('a' + v));
        d["which"] = v;
        return d;
    };
    // The child sends a byte before it starts each restore. Having read 5 bytes, the parent knows
    // that at least 4 restores are complete and kills the child during the fifth or later.
    for (int stopAfter : {1, 2, 5, 20}) {
        Wipe();
        for (int i = 0; i < 300; ++i) PlayerPrefsMgr::SetInt("k" + std::to_string(i), -1, true);
        PlayerPrefsMgr::SetInt("which", -1, true);
        PlayerPrefsMgr::Save(true);
        // Closes the parent's store before the fork, so that parent and child do not share one
        // open file.
        Restart();  // the child must open the file itself

        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const Json a = doc(1), b = doc(2);
            // The loop has no end; the kill is what stops it. Switching between the two documents
            // makes each restore change all the numbers, so a half-done one would leave a mixture.
            for (int round = 0;; ++round) {
                char c = 1;
                (void)!write(pipefd[1], &c, 1);  // a restore begins
                PlayerPrefsMgr::Recover(round % 2 ? b : a);
            }
        }
        char c;
        // Waits until the child has begun the wanted number of restores, so the kill does not
        // depend on guessed delays.
        for (int i = 0; i < stopAfter; ++i) ASSERT_EQ(read(pipefd[0], &c, 1), 1);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(pipefd[0]);
        close(pipefd[1]);

        Restart();
        // The default 0 is none of the allowed values, so a missing key fails the next check. The
        // number found, -1, 1 or 2, is what all 300 keys must then hold.
        const int which = PlayerPrefs::GetInt("which", 0);
        ASSERT_TRUE(which == -1 || which == 1 || which == 2) << which;
        for (int i = 0; i < 300; ++i) ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(i), 0), which) << "key " << i;
        // The old store has no blob, so the text is compared only when one of the documents won.
        if (which > 0) {
            EXPECT_EQ(PlayerPrefs::GetString("blob"), std::string(4000, static_cast<char>('a' + which)));
        }
    }
}

// A document may come from another build or be edited by hand: a member must have the kind its key
// is registered with (by this store, else by the document's own registry), or the key keeps what
// it held before the restore.
TEST_F(PlayerPrefsMgrTest, ARestoredMemberOfAnotherKindThanItsKeyIsSkippedAndTheOldValueStays) {
    struct Case {
        const char* name;
        std::function<void()> before;  // the store before the restore
        const char* document;
        std::function<bool()> kept;  // what must hold afterwards
    };
    // Each restore would change the key if the manager trusted the document's value, and the kind
    // may be registered by the store, the document or both. Where the store had no value, the key
    // must stay absent. The last case saves first because it compares the stored registry text,
    // which is written by a save and not by SetInt.
    const std::vector<Case> cases{
        {"text for an int", [] { PlayerPrefsMgr::SetInt("Player_coins", 500, true); },
         R"({"Player_coins":"500","PlayerPrefsMgrCachedKeys":"Player_coins,1,"})",
         [] { return PlayerPrefs::GetInt("Player_coins", -1) == 500; }},
        {"text for an int the document alone registers", [] {},
         R"({"Player_coins":"500","PlayerPrefsMgrCachedKeys":"Player_coins,1,"})",
         [] { return !PlayerPrefs::HasKey("Player_coins"); }},
        {"text for an int this store alone registers", [] { PlayerPrefsMgr::SetInt("Player_coins", 7, true); },
         R"({"Player_coins":"500"})", [] { return PlayerPrefs::GetInt("Player_coins", -1) == 7; }},
        {"a fraction for an int", [] { PlayerPrefsMgr::SetInt("Player_coins", 500, true); },
         R"({"Player_coins":2.5,"PlayerPrefsMgrCachedKeys":"Player_coins,1,"})",
         [] { return PlayerPrefs::GetInt("Player_coins", -1) == 500; }},
        {"a long for an int", [] { PlayerPrefsMgr::SetInt("Player_coins", 500, true); },
         R"({"Player_coins":4294967296,"PlayerPrefsMgrCachedKeys":"Player_coins,1,"})",
         [] { return PlayerPrefs::GetInt("Player_coins", -1) == 500; }},
        {"null for an int", [] { PlayerPrefsMgr::SetInt("Player_coins", 500, true); },
         R"({"Player_coins":null,"PlayerPrefsMgrCachedKeys":"Player_coins,1,"})",
         [] { return PlayerPrefs::GetInt("Player_coins", -1) == 500; }},
        {"an int for a float", [] { PlayerPrefsMgr::SetFloat("volume", 0.5f, true); },
         R"({"volume":1,"PlayerPrefsMgrCachedKeys":"volume,0,"})",
         [] { return PlayerPrefs::GetFloat("volume", -1) == 0.5f; }},
        {"an int for a text", [] { PlayerPrefsMgr::SetString("GameMgr_Save", "{}", true); },
         R"({"GameMgr_Save":5,"PlayerPrefsMgrCachedKeys":"GameMgr_Save,2,"})",
         [] { return PlayerPrefs::GetString("GameMgr_Save", "-") == "{}"; }},
        {"an object for a text", [] { PlayerPrefsMgr::SetString("name", "Ann", true); },
         R"({"name":{},"PlayerPrefsMgrCachedKeys":"name,2,"})", [] { return PlayerPrefs::GetString("name") == "Ann"; }},
        {"a registry that is no text", [] { PlayerPrefsMgr::SetInt("Player_coins", 500, true); PlayerPrefsMgr::Save(true); },
         R"({"Player_coins":600,"PlayerPrefsMgrCachedKeys":3})",
         [] { return PlayerPrefs::GetString(PlayerPrefsMgr::kCachedKeysKey) == "Player_coins,1,"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wipe();
        c.before();
        // Starts after the preparation, so the count below covers the restore alone. One skipped
        // member must give exactly one error.
        test_support::LogRecorder log;
        PlayerPrefsMgr::Recover(JsonHelper::ToObject(c.document));
        EXPECT_TRUE(c.kept());
        EXPECT_EQ(Errors(log), 1);
        Restart();  // the restore reached the disk whole
        EXPECT_TRUE(c.kept()) << "after a restart";
    }

    // Members of the right kind around a skipped one are restored as before.
    Wipe();
    PlayerPrefsMgr::SetInt("Player_coins", 500, true);
    // "Player_coins" stands between two good members, so a restore that stopped at the bad one
    // would lose the name behind it.
    PlayerPrefsMgr::Recover(JsonHelper::ToObject(
        R"({"Player_level":3,"Player_coins":"900","Player_playerName":"Zoe","PlayerPrefsMgrCachedKeys":"Player_level,1,Player_coins,1,Player_playerName,2,"})"));
    EXPECT_EQ(PlayerPrefs::GetInt("Player_level"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Player_coins"), 500);
    EXPECT_EQ(PlayerPrefs::GetString("Player_playerName"), "Zoe");
    const Json doc = Json::parse(PlayerPrefsMgr::Backup());
    EXPECT_EQ(doc["Player_coins"], 500) << "the next backup carries the kept value with its kind";
}

// The reader must find its place again after a bad item. In "a,1,junk,b,2,c,1," the word after
// "junk" is no type, so "junk" alone is dropped and "b" is read with its 2. Fixed pairs would take
// "junk" with "b" and then "2" with "c", and lose both good keys.
TEST_F(PlayerPrefsMgrTest, RegistryTextIsReadItemByItemAndABadItemCostsOnlyItself) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, VT>> entries;
        int skipped;  // bad items, each told once
    };
    // Two stray words side by side, as in "x,y", count as one bad item. In "5,1," the 5 stands
    // where a key is expected, so it is taken as a name.
    const std::vector<Case> cases{
        {"a,1,b,2,", {{"a", VT::Int}, {"b", VT::String}}, 0},
        {"a,1,,b,2,c,1,", {{"a", VT::Int}, {"b", VT::String}, {"c", VT::Int}}, 1},
        {"a,1,junk,b,2,c,1,", {{"a", VT::Int}, {"b", VT::String}, {"c", VT::Int}}, 1},
        {"a,1,x,y,b,2,", {{"a", VT::Int}, {"b", VT::String}}, 1},
        {"junk,a,1,b,2,", {{"a", VT::Int}, {"b", VT::String}}, 1},
        {"a,x,b,0,", {{"b", VT::Float}}, 1},
        {"a,1,b", {{"a", VT::Int}}, 1},
        {"5,1,b,2,", {{"5", VT::Int}, {"b", VT::String}}, 0},  // a key may look like a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefsMgr::ResetForTests();
        PlayerPrefs::SetString(PlayerPrefsMgr::kCachedKeysKey, c.text);
        test_support::LogRecorder log;
        EXPECT_EQ(Entries(), c.entries);
        EXPECT_EQ(Errors(log), c.skipped);
    }

    // So the next backup still carries the saved game and the player's keys after a bad item.
    PlayerPrefsMgr::ResetForTests();
    PlayerPrefs::SetString("GameMgr_Save", "{}");
    PlayerPrefs::SetInt("Player_coins", 40);
    // The stray word stands in front of the saved game's key, so a reader that lost its place
    // there would leave the later keys out of the backup.
    PlayerPrefs::SetString(PlayerPrefsMgr::kCachedKeysKey, "Player_level,1,stray,GameMgr_Save,2,Player_coins,1,");
    test_support::LogRecorder quiet;
    const Json doc = Json::parse(PlayerPrefsMgr::Backup());
    // The defaults passed to value differ from the expected results, so a member missing from the
    // document fails the check.
    EXPECT_EQ(doc.value("GameMgr_Save", ""), "{}");
    EXPECT_EQ(doc.value("Player_coins", 0), 40);
    // This key is registered but was not stored in this test, so the check is for its presence and
    // not for a value.
    EXPECT_TRUE(doc.contains("Player_level"));
}
