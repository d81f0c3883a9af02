/*
 * Drives the key-value store PlayerPrefs against real SQLite files. Changes stay in memory until
 * Save, and CloseForTests drops the open store without saving, so closing and reading again shows
 * what reached the disk. The store finds its file through SPIDER_DATA_DIR, which the later
 * fixtures point at a folder of their own and put back afterwards. With those fixtures the tests
 * damage the file or make the folder refuse writes, then check what the store still returns, what
 * it reports, what it moved aside and what the file holds.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/LogRecorder.h"
#include "support/Unwritable.h"

using engine::PlayerPrefs;

namespace {
// Starts each test from an empty store on disk. DeleteAll alone would be dropped at the next
// close, so Save has to follow it. The data folder is left as the environment names it.
struct PlayerPrefsTest : ::testing::Test {
    void SetUp() override {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Save();
    }
    void TearDown() override { PlayerPrefs::CloseForTests(); }
};
}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveReopenWithTheirKinds) {
    PlayerPrefs::SetInt("coins", 125);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Zoë \"quoted\"");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 125);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Zoë \"quoted\"");
    // An empty string is still a stored value, so the key must exist after the reopen.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // A value read as another kind gives the default, as the engine's store does.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("coins", "x"), "x");
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostButSavedOnesStay) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::SetInt("b", 3);
    // Three kinds of change are pending by now: an overwrite, a new key and a delete. The close
    // must drop them together, which brings a back to 1.
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::CloseForTests();  // as if the process died
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    // a is already in the file here, so this delete has to remove a saved row and not just a
    // pending change.
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    // The clearing and the new key go out with one Save. The clearing must take effect first, or c
    // would vanish with the old rows.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_F(PlayerPrefsTest, KilledProcessLosesOnlyWhatWasNotSaved) {
    PlayerPrefs::SetInt("base", 7);
    PlayerPrefs::Save();
    // Closed before the fork because an open SQLite connection must not be carried into a child
    // process.
    PlayerPrefs::CloseForTests();
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Child: many saves in a row, then pending changes that never get saved.
        for (int i = 1; i <= 200; ++i) {
            PlayerPrefs::SetInt("counter", i);
            // The letter follows from the counter, so the parent can work it out: for i = 50 it is
            // 'a' + 50 % 26 = 'a' + 24 = 'y'. A file holding halves of two saves would show a
            // letter that does not fit its counter.
            PlayerPrefs::SetString("blob", std::string(2000, static_cast<char>('a' + i % 26)));
            PlayerPrefs::Save();
            // Sent only after save 50 has returned, so the parent can count on at least 50
            // finished saves. The loop runs on meanwhile, and the kill may land in the middle of a
            // later save.
            if (i == 50) { char c = 1; (void)!write(pipefd[1], &c, 1); }
        }
        PlayerPrefs::SetInt("unsaved", 1);
        // The child must not leave this block, or it would run the parent's checks and the rest of
        // the test program a second time.
        for (;;) pause();
    }
    char c;
    ASSERT_EQ(read(pipefd[0], &c, 1), 1);
    kill(pid, SIGKILL);
    int status = 0;
    // Once the child is reaped it is surely gone, and its file locks with it, before the store is
    // opened here.
    waitpid(pid, &status, 0);
    close(pipefd[0]);
    close(pipefd[1]);
    EXPECT_EQ(PlayerPrefs::GetInt("base"), 7);
    const int counter = PlayerPrefs::GetInt("counter");
    // How far the child got depends on timing, so a range is checked. Below 50 a finished save
    // would have been lost.
    EXPECT_GE(counter, 50);
    EXPECT_LE(counter, 200);
    // Each save is whole: the blob belongs to the same save as the counter.
    EXPECT_EQ(PlayerPrefs::GetString("blob"), std::string(2000, static_cast<char>('a' + counter % 26)));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

// ---- damaged files ----

namespace {

namespace fs = std::filesystem;

// Binary mode and stream buffer iterators keep every byte, whitespace included, so two results can
// be compared exactly. A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Works on the file through a connection of its own, so the callers close the store first.
// sqlite3_open creates a missing file, which is how the databases foreign to the store are made.
void Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "") << " in " << sql;
    // sqlite3_free accepts null, so a run without an error message needs no check.
    sqlite3_free(err);
    sqlite3_close(db);
}

// `where` is all that follows FROM: a table name and, if wanted, a WHERE clause. A file that
// cannot be opened or a statement that fails gives -1, which a test cannot mistake for a count of
// 0.
int CountRows(const fs::path& file, const std::string& where) {
    sqlite3* db = nullptr;
    // Read-only, so that counting never creates a missing file.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
    sqlite3_stmt* st = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + where).c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// A data folder of the test's own, so what the store moves aside is this test's alone.
struct StoreFileTest : ::testing::Test {
    // The folder the store works in at the moment. File and SetAside follow it, so a derived
    // fixture can move the store by changing this and the environment variable.
    fs::path dir;
    std::string savedDataDir;

    void SetUp() override {
        // A store still open from the old folder must be closed before the variable changes, so
        // that the next call opens its file in the new one.
        PlayerPrefs::CloseForTests();
        savedDataDir = std::getenv("SPIDER_DATA_DIR");
        std::string tmpl = (fs::path(savedDataDir) / "store-XXXXXX").string();
        // mkdtemp writes the real name over the X's in tmpl, so dir can be set only after this
        // call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        setenv("SPIDER_DATA_DIR", dir.c_str(), 1);
    }
    void TearDown() override {
        // Closed before the folder is deleted, so that no open database loses its files.
        PlayerPrefs::CloseForTests();
        setenv("SPIDER_DATA_DIR", savedDataDir.c_str(), 1);
        fs::remove_all(dir);
    }
    fs::path File() const { return dir / "prefs.db"; }
    // The files moved aside beside the store (their logs not counted).
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            // rfind with position 0 is a starts-with test. The .db ending leaves out a log such as
            // one ending in .db-wal.
            if (name.rfind("prefs.damaged-", 0) == 0 && name.size() > 3 && name.substr(name.size() - 3) == ".db")
                out.push_back(e.path());
        }
        return out;
    }
    // A saved store of a few hundred rows, so the file spans many pages; closed afterwards.
    void WriteGoodStore() {
        PlayerPrefs::SetInt("coins", 500);
        // 300 values of 300 bytes make 90,000 bytes, so both half the file and the overwritten
        // offset below fall well inside real data.
        for (int i = 0; i < 300; ++i) PlayerPrefs::SetString("k" + std::to_string(i), std::string(300, 'v'));
        PlayerPrefs::Save();
        PlayerPrefs::CloseForTests();
    }
};

}  // namespace

TEST_F(StoreFileTest, AnUnreadableFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::function<void(StoreFileTest&)> damage;
    };
    const Case cases[] = {
        {"garbage bytes", [](StoreFileTest& t) { std::ofstream(t.File(), std::ios::binary) << std::string(4096, 'x'); }},
        {"truncated store",
         [](StoreFileTest& t) {
             t.WriteGoodStore();
             // The first page survives, so the file still begins like a SQLite database and the
             // damage lies further in.
             fs::resize_file(t.File(), fs::file_size(t.File()) / 2);
         }},
        {"overwritten page",
         [](StoreFileTest& t) {
             t.WriteGoodStore();
             std::fstream f(t.File(), std::ios::in | std::ios::out | std::ios::binary);
             // 4096 * 3 + 200 = 12488, which is in the fourth page if pages have 4096 bytes.
             // Header and file length stay right, and only 500 bytes inside are wrong.
             f.seekp(4096 * 3 + 200);
             f << std::string(500, '\xff');
         }},
        {"no prefs table", [](StoreFileTest& t) { Sql(t.File(), "CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('x')"); }},
        {"a prefs table of other columns",
         [](StoreFileTest& t) {
             // A sound database with a table of the right name but two columns, where the store's
             // own table takes five values in a row.
             Sql(t.File(), "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES ('coins', '500')");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::CloseForTests();
        // Files set aside by the case before must go too, or the count of one below would be
        // wrong.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        c.damage(*this);
        // Read before the store is touched, since the first call on it moves the file away.
        const std::string damaged = ReadAll(File());

        test_support::LogRecorder log;
        // This first read opens the store. Two of the damaged stores held 500 in their coins row,
        // so getting -1 shows that the file's rows are not carried over.
        EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1) << "a fresh store";
        const auto aside = SetAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside[0]), damaged) << "the player's file is kept byte for byte";
        EXPECT_TRUE(log.Has(engine::LogType::Error, aside[0].string()));
        EXPECT_EQ(PlayerPrefs::TakeSetAsideFile(), aside[0].string());
        EXPECT_EQ(PlayerPrefs::TakeSetAsideFile(), "") << "told once";

        // The fresh store works and lasts; the next start finds nothing to set aside.
        PlayerPrefs::SetInt("coins", 7);
        PlayerPrefs::Save();
        PlayerPrefs::CloseForTests();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 7);
        EXPECT_EQ(PlayerPrefs::TakeSetAsideFile(), "");
        EXPECT_EQ(SetAside().size(), 1u);
    }
}

TEST_F(StoreFileTest, ASetAsideFileTakesItsLogAlong) {
    // A process that died after committing to the log: the rows live only in prefs.db-wal.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child uses SQLite directly, so the database it leaves has a notes table and no prefs
        // table.
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('kept')",
                     nullptr, nullptr, nullptr);
        // Leaves without sqlite3_close, because closing the last connection would copy the log
        // into prefs.db and delete it. _exit also skips the exit handlers inherited from the test
        // program.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Without a log left behind the rest would prove nothing, so the test stops here.
    ASSERT_TRUE(fs::exists(dir / "prefs.db-wal"));

    test_support::LogRecorder log;
    // With no prefs table the file is set aside at this first call. SQLite looks for a log under
    // the database's own name plus -wal, so the log has to be renamed to match or the row in it is
    // lost.
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    const auto aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(fs::exists(aside[0].string() + "-wal"));
    EXPECT_EQ(CountRows(aside[0], "notes WHERE t = 'kept'"), 1) << "the moved pair still reads whole";
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    // A log left under the store's name could bring the notes table into the new file. CountRows
    // would give -1 for an unreadable file, so 0 also shows that this one opens.
    EXPECT_EQ(CountRows(File(), "sqlite_master WHERE name = 'notes'"), 0) << "nothing of the old log reached the fresh store";
}

TEST_F(StoreFileTest, AFailureThatIsNotDamageMovesNothingAndIsTriedAgain) {
    fs::create_directory(File());  // cannot be opened as a file at all
    test_support::LogRecorder log;
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1) << "read from memory, not thrown";
    PlayerPrefs::SetInt("coins", 2);
    // Save has to throw, so that the caller learns the value exists only in memory.
    EXPECT_ANY_THROW(PlayerPrefs::Save());
    EXPECT_TRUE(SetAside().empty());
    EXPECT_TRUE(fs::is_directory(File()));
    // The store is not closed between this and the next Save, so it is the running session that
    // must try the file again.
    fs::remove(File());
    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_EQ(PlayerPrefs::TakeSetAsideFile(), "");
}

TEST_F(StoreFileTest, AFileWithNothingInItIsAStoreNotYetMade) {
    for (const char* sql : {"", "PRAGMA user_version = 3"}) {  // no file yet; a database without tables
        SCOPED_TRACE(sql);
        PlayerPrefs::CloseForTests();
        // Removing a file that is not there returns false and does not throw, so the first round
        // needs no check.
        fs::remove(File());
        if (*sql) Sql(File(), sql);
        test_support::LogRecorder log;
        PlayerPrefs::SetInt("coins", 2);
        PlayerPrefs::Save();
        PlayerPrefs::CloseForTests();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 2);
        EXPECT_TRUE(SetAside().empty());
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    }
}

TEST_F(StoreFileTest, RowsThatCannotBeAKeyAreSkippedAndKeptAndKeysAreReadWhole) {
    // The length is given because the literal would otherwise end at its first NUL. The key is
    // three bytes: a, NUL, b.
    const std::string withNul("a\0b", 3);
    PlayerPrefs::SetInt("coins", 500);
    PlayerPrefs::SetString(withNul, "whole key");
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("name", std::string("x\0y", 3));
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    // Two rows that no string key can name, one with a null key and one with a two-byte blob as
    // its key. They are the 2 in the warning expected below.
    Sql(File(), "INSERT INTO prefs VALUES (NULL, 2, NULL, NULL, 'no key');"
                "INSERT INTO prefs VALUES (x'00ff', 0, 9, NULL, NULL)");

    test_support::LogRecorder log;
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 500);
    EXPECT_EQ(PlayerPrefs::GetString(withNul), "whole key");
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1) << "the key cut at its NUL must not shadow this one";
    EXPECT_EQ(PlayerPrefs::GetString("name"), std::string("x\0y", 3));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "skipped 2 row(s)"));
    // A few bad rows do not make the file a damaged one, so it stays in place.
    EXPECT_TRUE(SetAside().empty());

    PlayerPrefs::SetInt("coins", 600);
    PlayerPrefs::DeleteKey(withNul);
    // Only the changed keys may be written. Rebuilding the table from memory would drop the two
    // skipped rows, which were never read into it.
    PlayerPrefs::Save();
    PlayerPrefs::CloseForTests();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 600);
    EXPECT_FALSE(PlayerPrefs::HasKey(withNul));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(CountRows(File(), "prefs WHERE key IS NULL OR typeof(key) = 'blob'"), 2) << "left in the file";
}

// ---- folders and files that cannot be written ----

namespace {

// A file's bytes and inode: the same pair means it was neither written nor replaced.
struct FileState {
    std::string bytes;
    // A new file renamed over the old one has another inode even when the bytes are equal.
    ino_t inode = 0;
    bool operator==(const FileState&) const = default;
};

FileState StateOf(const fs::path& p) {
    struct stat st {};
    stat(p.c_str(), &st);
    return {ReadAll(p), st.st_ino};
}

// The data folder is "data" inside the test's own folder, so it can be made a file or read-only.
struct UnwritableStoreTest : StoreFileTest {
    // The folder the base fixture made. It is kept here because dir moves on to the subfolder, and
    // the base must delete the whole tree at the end.
    fs::path root;
    std::optional<test_support::ModesBind> modes;
    std::optional<test_support::FullDisk> fullDisk;
    // Cases this machine cannot set up, with the reason. They are reported together at the end, so
    // the other cases still run.
    std::vector<std::string> skipped;

    void SetUp() override {
        StoreFileTest::SetUp();
        root = dir;
        dir = root / "data";
        Reset();
    }
    void TearDown() override {
        // Permissions come back first, since entries cannot be removed from a read-only folder.
        Mend();
        dir = root;
        StoreFileTest::TearDown();
        if (!skipped.empty()) {
            std::string why;
            for (const std::string& s : skipped) why += s + "; ";
            // GTEST_SKIP returns from the function, so it has to come after the clean-up.
            GTEST_SKIP() << why;
        }
    }
    // Everything writable again and the folder empty, the store closed.
    void Mend() {
        PlayerPrefs::CloseForTests();
        fullDisk.reset();
        modes.reset();
        // At the first Reset dir does not exist yet, so errors are taken into ec and passed over.
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, ec);
        if (fs::exists(File(), ec)) fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write, ec);
    }
    void Reset() {
        Mend();
        // remove_all also takes a plain file, should a case have left one at this path.
        fs::remove_all(dir);
        fs::create_directory(dir);
        setenv("SPIDER_DATA_DIR", dir.c_str(), 1);
    }
    // Read-only modes that bind this thread; why not, where they cannot be made to.
    std::optional<std::string> BindModes() {
        // The modes are set up first and then tried out, because a privileged process can write
        // whatever the mode bits say. An empty result means that the case can run; a text is the
        // reason to skip it.
        modes.emplace();
        if (test_support::ModesRefuseWrites(root)) return std::nullopt;
        return std::string("a read-only mode does not stop this process's writes, even without CAP_DAC_OVERRIDE");
    }
};

// One way a folder comes to refuse writes: `block` makes it (or says why it cannot be made here),
// `lift` mends it.
struct Refusal {
    const char* what;
    std::function<std::optional<std::string>(UnwritableStoreTest&)> block;
    std::function<void(UnwritableStoreTest&)> lift;
};

}  // namespace

// A first start where nothing can be written: the store plays on in memory, says where once, keeps
// failing each save while the folder refuses, and writes everything with the first save that can.
TEST_F(UnwritableStoreTest, AFirstStartThatCannotWriteRunsInMemoryAndWritesOnceItCan) {
    const Refusal cases[] = {
        {"a read-only folder",
         [](UnwritableStoreTest& t) {
             // Without the write bit existing files can still be opened, but none can be created
             // in the folder.
             fs::permissions(t.dir, fs::perms::owner_read | fs::perms::owner_exec);
             return t.BindModes();
         },
         [](UnwritableStoreTest& t) { fs::permissions(t.dir, fs::perms::owner_all); }},
        {"a data folder path that is a file",
         [](UnwritableStoreTest& t) -> std::optional<std::string> {
             // Reset has just left this folder empty, and fs::remove would throw on a full one.
             fs::remove(t.dir);
             std::ofstream(t.dir) << "in the way";
             return std::nullopt;
         },
         [](UnwritableStoreTest& t) {
             fs::remove(t.dir);
             fs::create_directory(t.dir);
         }},
        {"a full disk",
         [](UnwritableStoreTest& t) -> std::optional<std::string> {
             t.fullDisk.emplace();
             return std::nullopt;
         },
         [](UnwritableStoreTest& t) { t.fullDisk.reset(); }},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // A case that cannot be set up is passed over without its lift. The next Reset, or
        // TearDown, undoes whatever block had changed.
        if (auto why = c.block(*this)) {
            skipped.push_back(std::string(c.what) + ": " + *why);
            continue;
        }
        test_support::LogRecorder log;
        EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1) << "an empty store, read without throwing";
        PlayerPrefs::SetInt("coins", 25);
        PlayerPrefs::SetString("GameMgr_Save", "{\"deal\":1}");
        // Set and deleted before any save works, so this key must not turn up when the pending
        // changes are written at last.
        PlayerPrefs::SetInt("gone", 1);
        PlayerPrefs::DeleteKey("gone");
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 25);
        EXPECT_ANY_THROW(PlayerPrefs::Save());
        EXPECT_ANY_THROW(PlayerPrefs::Save()) << "tried again, still refused";
        EXPECT_TRUE(PlayerPrefs::hasUnsavedChanges());
        EXPECT_EQ(PlayerPrefs::GetString("GameMgr_Save"), "{\"deal\":1}") << "nothing lost from memory";
        EXPECT_TRUE(log.Has(engine::LogType::Warning, dir.string()));
        EXPECT_EQ(PlayerPrefs::TakeUnwritableFolder(), dir.string());
        EXPECT_EQ(PlayerPrefs::TakeUnwritableFolder(), "") << "told once";
        EXPECT_EQ(PlayerPrefs::TakeSetAsideFile(), "");
        std::error_code ec;
        // An empty file counts as nothing written, since a file can be created on a full disk even
        // though no byte of content fits.
        EXPECT_TRUE(!fs::exists(File(), ec) || fs::file_size(File(), ec) == 0) << "nothing written";

        c.lift(*this);
        // One save now has to carry changes from both sides of the repair: 30 replaces the 25 that
        // was refused, and GameMgr_Save still waits from before.
        PlayerPrefs::SetInt("coins", 30);
        EXPECT_NO_THROW(PlayerPrefs::Save());
        EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
        PlayerPrefs::CloseForTests();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 30);
        EXPECT_EQ(PlayerPrefs::GetString("GameMgr_Save"), "{\"deal\":1}") << "written with the rest";
        EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
        EXPECT_EQ(PlayerPrefs::TakeUnwritableFolder(), "") << "a store that opens tells nothing";
    }
}

// A store file that can be read but not written: its rows are read into memory so the session plays
// on with them, and the file is neither written over nor replaced while it refuses; once it takes
// writes again it gets this session's changes in place.
TEST_F(UnwritableStoreTest, AReadOnlyStoreFileIsReadIntoMemoryAndNeverReplaced) {
    const Refusal cases[] = {
        {"a read-only file",
         [](UnwritableStoreTest& t) {
             // The folder still takes new files in this case, so a fresh store could be put in the
             // file's place. The inode comparison is what would show that.
             fs::permissions(t.File(), fs::perms::owner_read);
             return t.BindModes();
         },
         [](UnwritableStoreTest& t) { fs::permissions(t.File(), fs::perms::owner_read | fs::perms::owner_write); }},
        {"a file in a read-only folder",
         [](UnwritableStoreTest& t) {
             // The file itself stays writable here, but SQLite needs a journal or log beside it to
             // write, and the folder refuses to create one.
             fs::permissions(t.dir, fs::perms::owner_read | fs::perms::owner_exec);
             return t.BindModes();
         },
         [](UnwritableStoreTest& t) { fs::permissions(t.dir, fs::perms::owner_all); }},
    };
    const std::string row(300, 'v');
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        WriteGoodStore();
        // Taken while the store is closed and before the block, so it describes the finished file.
        const FileState before = StateOf(File());
        if (auto why = c.block(*this)) {
            skipped.push_back(std::string(c.what) + ": " + *why);
            continue;
        }
        test_support::LogRecorder log;
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 500) << "the player's progress, read into memory";
        // k299 is the last row written, a sign that the read did not stop part of the way.
        EXPECT_EQ(PlayerPrefs::GetString("k299"), row);
        PlayerPrefs::SetInt("coins", 525);
        // k0 is a row of the file, so this delete too must wait in memory while the file refuses
        // writes.
        PlayerPrefs::DeleteKey("k0");
        EXPECT_ANY_THROW(PlayerPrefs::Save());
        EXPECT_ANY_THROW(PlayerPrefs::Save());
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 525);
        EXPECT_TRUE(StateOf(File()) == before) << "neither written over nor replaced";
        EXPECT_EQ(PlayerPrefs::TakeUnwritableFolder(), dir.string());
        EXPECT_TRUE(SetAside().empty());

        // The process ends before the file takes writes: the next start finds it as it was.
        PlayerPrefs::CloseForTests();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 500);
        // Made again because the close dropped them. This time the session stays open while the
        // refusal is lifted, so the same pending changes can be saved.
        PlayerPrefs::SetInt("coins", 525);
        PlayerPrefs::DeleteKey("k0");
        EXPECT_ANY_THROW(PlayerPrefs::Save());
        EXPECT_TRUE(StateOf(File()) == before);

        c.lift(*this);
        EXPECT_NO_THROW(PlayerPrefs::Save());
        PlayerPrefs::CloseForTests();
        EXPECT_EQ(PlayerPrefs::GetInt("coins"), 525);
        EXPECT_FALSE(PlayerPrefs::HasKey("k0"));
        EXPECT_EQ(PlayerPrefs::GetString("k299"), row) << "the rows the session did not change stay";
        EXPECT_EQ(StateOf(File()).inode, before.inode) << "written in place";
        EXPECT_TRUE(SetAside().empty());
    }
}
