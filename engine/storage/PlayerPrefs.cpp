#include "engine/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// An SQLite failure with its result code, so damage can be told from a passing fault.
struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
    int code;
};

// The file holds something other than a store we can read: it is set aside, never written over.
struct Damage {
    std::string reason;
};

bool IsDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// "prefs.damaged-20240510-153000.db" beside the store; a number is added when that name is taken.
std::string SetAsideName(const std::string& path) {
    namespace fs = std::filesystem;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const fs::path dir = fs::path(path).parent_path();
    const std::string base = fs::path(path).stem().string() + ".damaged-" + stamp;
    for (int n = 1;; ++n) {
        const std::string name = base + (n == 1 ? "" : "-" + std::to_string(n)) + ".db";
        const fs::path candidate = dir / name;
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !fs::exists(candidate.string() + "-wal", ec)) return candidate.string();
    }
}

// Moves the store file and its logs beside it under one dated name (a log must follow its file: left
// behind, it would be replayed into the fresh store). Throws when the file cannot be
// moved: it is never deleted.
std::string SetAside(const std::string& path) {
    const std::string aside = SetAsideName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        throw std::runtime_error("PlayerPrefs: cannot move the unreadable " + path + " aside: " + std::strerror(errno));
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string from = path + suffix;
        std::error_code ec;
        if (!std::filesystem::exists(from, ec)) continue;
        if (std::rename(from.c_str(), (aside + suffix).c_str()) != 0) {
            const std::string why = std::strerror(errno);
            std::rename(aside.c_str(), path.c_str());  // keep the pair together where it was
            throw std::runtime_error("PlayerPrefs: cannot move " + from + " aside: " + why);
        }
    }
    return aside;
}

constexpr const char* kColumns[] = {"key", "kind", "ival", "fval", "sval"};

using Values = std::unordered_map<std::string, Value>;

// A path as the file part of an SQLite URI.
std::string UriPath(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

struct Store {
    sqlite3* db = nullptr;  // null while the store runs in memory
    bool open = false;      // values hold the store, from the file or kept in memory
    std::string folder;
    std::string path;
    Values values;
    std::map<std::string, std::optional<Value>> pending;  // nullopt: delete
    bool deleteAll = false;
    std::string setAside;          // where an unreadable file went when this process opened the store
    std::string unwritableFolder;  // the data folder while the store runs in memory, until told

    ~Store() { Close(); }

    void Close() {
        CloseFile();
        open = false;
        values.clear();
        pending.clear();
        deleteAll = false;
    }

    void CloseFile() {
        if (db) sqlite3_close(db);
        db = nullptr;
    }

    // Closing the last connection would copy the write-ahead log into the file: a file being set
    // aside is left as it was found.
    void CloseUntouched() {
        if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CloseFile();
    }

    [[noreturn]] void Fail(int code, const std::string& what) {
        throw SqlError(code, "PlayerPrefs: " + what + ": " + sqlite3_errmsg(db));
    }

    void Exec(const char* sql) {
        char* err = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            std::string msg = err ? err : sqlite3_errstr(rc);
            sqlite3_free(err);
            throw SqlError(sqlite3_extended_errcode(db), "PlayerPrefs: " + msg);
        }
    }

    // A store that cannot be written (a read-only file or folder, a full disk, a folder that cannot
    // be made) does not stop the game: it plays on in memory, from what the file holds where it can
    // be read, and every Save tries the file again.
    void Open() {
        if (open) return;
        folder = Application::persistentDataPath();
        path = folder + "/prefs.db";
        try {
            values = OpenFile();
        } catch (const std::exception& e) {
            values = ReadWithoutWriting();
            unwritableFolder = folder;
            // A warning: the failing saves are the error, reported by whoever saves.
            Debug::LogWarning("PlayerPrefs: " + path + " cannot be written (" + e.what() + "); " +
                            (values.empty() ? "starting an empty store" : "playing on what it holds") +
                            " in memory, trying the file again at every save");
        }
        open = true;
    }

    // The file's rows, with the file open for writing. An unreadable file is set aside first, so it
    // is never written over; throws when the file cannot be opened for writing.
    Values OpenFile() {
        Values rows;
        if (auto damage = TryOpen(rows)) {
            // The player's file stays whole beside the fresh store, for whoever can mend it.
            const std::string aside = SetAside(path);
            Debug::LogError("PlayerPrefs: " + path + " cannot be read (" + damage->reason + "); kept as " + aside +
                            ", starting a fresh store");
            setAside = aside;
            if (auto again = TryOpen(rows)) throw std::runtime_error("PlayerPrefs: fresh store unusable: " + again->reason);
        }
        return rows;
    }

    // The rows of a file that cannot be written, read without writing anything: the session keeps the
    // player's progress. Empty when there is no file or it cannot be read either.
    Values ReadWithoutWriting() {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return {};
        // Without a log beside it the file is all there is: opened immutable, SQLite makes no lock or
        // shared-memory file beside it (the folder may refuse them). A log must be read through.
        const bool log = std::filesystem::exists(path + "-wal", ec);
        const std::string uri = "file:" + UriPath(path) + (log ? "?mode=ro" : "?mode=ro&immutable=1");
        Values rows;
        std::string problem;
        if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
            problem = db ? sqlite3_errmsg(db) : "out of memory";
        } else {
            try {
                if (auto damage = QuickCheck()) throw Damage{*damage};
                if (CheckTable()) Load(rows);
                else if (SchemaSize() > 0) problem = "no prefs table";
            } catch (const Damage& d) {
                problem = d.reason;
            } catch (const std::exception& e) {
                problem = e.what();
            }
        }
        CloseFile();
        if (!problem.empty()) {
            rows.clear();
            Debug::LogError("PlayerPrefs: " + path + " cannot be read either (" + problem + ")");
        }
        return rows;
    }

    // Opens and loads the store. All or nothing: a store left half open would read as empty and a
    // later Save would write that over the file. A file that is damaged, or is not our store, comes
    // back as Damage with the store closed; any other failure (a lock, a missing folder, a file or
    // folder that refuses writes, a full disk) throws with the store closed.
    std::optional<Damage> TryOpen(Values& rows) {
        rows.clear();
        const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
            CloseFile();
            throw std::runtime_error("PlayerPrefs: cannot open " + path + ": " + msg);
        }
        // A write-protected file is opened for reading only; nothing is read through this connection.
        if (sqlite3_db_readonly(db, "main") == 1) {
            CloseFile();
            throw std::runtime_error("PlayerPrefs: cannot write " + path + ": " + sqlite3_errstr(SQLITE_READONLY));
        }
        try {
            sqlite3_busy_timeout(db, 2000);
            if (auto problem = QuickCheck()) throw Damage{*problem};
            const bool hasTable = CheckTable();
            // A file with nothing in it is a store not yet made; one that holds other tables is not ours.
            if (!hasTable && SchemaSize() > 0) throw Damage{"no prefs table"};
            if (!hasTable)
                Exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ival INTEGER, fval REAL, "
                     "sval TEXT)");
            Exec("PRAGMA journal_mode=WAL");
            Exec("PRAGMA synchronous=NORMAL");
            Load(rows);
            return std::nullopt;
        } catch (const Damage& d) {
            CloseUntouched();
            rows.clear();
            return d;
        } catch (const SqlError& e) {
            rows.clear();
            if (IsDamageCode(e.code)) {
                CloseUntouched();
                return Damage{sqlite3_errstr(e.code)};
            }
            CloseFile();
            throw;
        } catch (...) {
            rows.clear();
            CloseFile();
            throw;
        }
    }

    // SQLite's quick check over the whole file: the first problem it names, or nothing.
    std::optional<std::string> QuickCheck() {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
        if (rc != SQLITE_OK) Fail(sqlite3_extended_errcode(db), "cannot check " + path);
        std::optional<std::string> problem;
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            const std::string line(t ? reinterpret_cast<const char*>(t) : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
            if (line != "ok") problem = line;
        }
        const int code = sqlite3_extended_errcode(db);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(code, "cannot check " + path);
        return problem;
    }

    int SchemaSize() {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr) != SQLITE_OK)
            Fail(sqlite3_extended_errcode(db), "cannot read " + path);
        const int rc = sqlite3_step(st);
        const int n = rc == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
        const int code = sqlite3_extended_errcode(db);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) Fail(code, "cannot read " + path);
        return n;
    }

    // Whether the prefs table is there; Damage when a table of that name has other columns.
    bool CheckTable() {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st, nullptr) != SQLITE_OK)
            Fail(sqlite3_extended_errcode(db), "cannot read " + path);
        std::set<std::string> columns;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* name = sqlite3_column_text(st, 1);
            if (name) columns.insert(reinterpret_cast<const char*>(name));
        }
        const int code = sqlite3_extended_errcode(db);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) Fail(code, "cannot read " + path);
        if (columns.empty()) return false;
        for (const char* c : kColumns)
            if (!columns.count(c)) throw Damage{std::string("the prefs table has no column ") + c};
        return true;
    }

    // Keys and texts are taken by their byte length, so an embedded NUL stays. A row whose key is
    // not text (NULL, bytes) cannot be asked for: it is left in the file and skipped.
    void Load(Values& rows) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &st, nullptr) != SQLITE_OK)
            Fail(sqlite3_extended_errcode(db), "cannot read " + path);
        int rc;
        int skipped = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (sqlite3_column_type(st, 0) != SQLITE_TEXT) {
                ++skipped;
                continue;
            }
            const unsigned char* k = sqlite3_column_text(st, 0);
            std::string key(k ? reinterpret_cast<const char*>(k) : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
            switch (sqlite3_column_int(st, 1)) {
                case 0: rows[key] = static_cast<int>(sqlite3_column_int(st, 2)); break;
                case 1: rows[key] = static_cast<float>(sqlite3_column_double(st, 3)); break;
                default: {
                    const unsigned char* s = sqlite3_column_text(st, 4);
                    rows[key] = std::string(s ? reinterpret_cast<const char*>(s) : "",
                                              static_cast<size_t>(sqlite3_column_bytes(st, 4)));
                }
            }
        }
        const int code = sqlite3_extended_errcode(db);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) {
            rows.clear();
            Fail(code, "cannot read " + path);
        }
        if (skipped)
            Debug::LogWarning("PlayerPrefs: skipped " + std::to_string(skipped) + " row(s) without a text key in " + path);
    }

    void Set(const std::string& key, Value v) {
        Open();
        values[key] = v;
        pending[key] = std::move(v);
    }

    const Value* Get(const std::string& key) {
        Open();
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    }

    void Save() {
        Open();
        if (pending.empty() && !deleteAll) return;
        if (!db) Reattach();
        Exec("BEGIN IMMEDIATE");
        try {
            if (deleteAll) Exec("DELETE FROM prefs");
            sqlite3_stmt* put = nullptr;
            sqlite3_stmt* del = nullptr;
            sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, ival, fval, sval) VALUES (?,?,?,?,?)",
                               -1, &put, nullptr);
            sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr);
            bool ok = true;
            for (auto& [key, v] : pending) {
                sqlite3_stmt* st = v ? put : del;
                sqlite3_reset(st);
                sqlite3_clear_bindings(st);
                sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
                if (v) {
                    sqlite3_bind_int(st, 2, static_cast<int>(v->index()));
                    if (auto* i = std::get_if<int>(&*v)) sqlite3_bind_int(st, 3, *i);
                    if (auto* f = std::get_if<float>(&*v)) sqlite3_bind_double(st, 4, *f);
                    if (auto* s = std::get_if<std::string>(&*v))
                        sqlite3_bind_text(st, 5, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
                }
                if (sqlite3_step(st) != SQLITE_DONE) { ok = false; break; }
            }
            sqlite3_finalize(put);
            sqlite3_finalize(del);
            if (!ok) throw std::runtime_error(std::string("PlayerPrefs: write failed: ") + sqlite3_errmsg(db));
            Exec("COMMIT");
        } catch (...) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        pending.clear();
        deleteAll = false;
    }
    // The store ran in memory: opens the file for writing (throws while it still refuses) and puts
    // this session's changes over what it holds; the save that follows writes them. A file read at the
    // start gets everything the session holds.
    void Reattach() {
        Values rows = OpenFile();
        if (deleteAll) rows.clear();
        for (const auto& [key, v] : pending) {
            if (v) rows[key] = *v;
            else rows.erase(key);
        }
        values = std::move(rows);
        unwritableFolder.clear();
        Debug::Log("PlayerPrefs: " + path + " takes writes again; writing what was kept in memory");
    }
};

Store& S() {
    static Store s;
    return s;
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { S().Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { S().Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { S().Set(key, value); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto* v = S().Get(key);
    auto* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    auto* v = S().Get(key);
    auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto* v = S().Get(key);
    auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return S().Get(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    S().Open();
    if (S().values.erase(key)) S().pending[key] = std::nullopt;
}

void PlayerPrefs::DeleteAll() {
    S().Open();
    S().values.clear();
    S().pending.clear();
    S().deleteAll = true;
}

void PlayerPrefs::Save() { S().Save(); }
bool PlayerPrefs::hasUnsavedChanges() { return !S().pending.empty() || S().deleteAll; }

std::string PlayerPrefs::filePath() {
    S().Open();
    return S().path;
}

std::string PlayerPrefs::TakeSetAsideFile() {
    S().Open();
    return std::exchange(S().setAside, std::string());
}

std::string PlayerPrefs::TakeUnwritableFolder() {
    S().Open();
    return std::exchange(S().unwritableFolder, std::string());
}

void PlayerPrefs::CloseForTests() {
    S().Close();
    S().setAside.clear();
    S().unwritableFolder.clear();
}

}  // namespace engine
