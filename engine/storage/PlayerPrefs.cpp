#include "engine/storage/PlayerPrefs.h"

#include <sqlite3.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <variant>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    sqlite3* db = nullptr;
    std::string path;
    std::unordered_map<std::string, Value> values;
    std::map<std::string, std::optional<Value>> pending;  // nullopt: delete
    bool deleteAll = false;

    ~Store() { Close(); }

    void Close() {
        if (db) sqlite3_close(db);
        db = nullptr;
        values.clear();
        pending.clear();
        deleteAll = false;
    }

    void Exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : "unknown";
            sqlite3_free(err);
            throw std::runtime_error("PlayerPrefs: " + msg);
        }
    }

    void Open() {
        if (db) return;
        path = Application::persistentDataPath() + "/prefs.db";
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
            std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
            if (db) sqlite3_close(db);
            db = nullptr;
            throw std::runtime_error("PlayerPrefs: cannot open " + path + ": " + msg);
        }
        // All or nothing: a store left half open would read as empty and a later Save would
        // write that over the file.
        try {
            sqlite3_busy_timeout(db, 2000);
            Exec("PRAGMA journal_mode=WAL");
            Exec("PRAGMA synchronous=NORMAL");
            Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ival INTEGER, "
                 "fval REAL, sval TEXT)");
            Load();
        } catch (...) {
            Close();
            throw;
        }
    }

    void Load() {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("PlayerPrefs: cannot read: ") + sqlite3_errmsg(db));
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            switch (sqlite3_column_int(st, 1)) {
                case 0: values[key] = static_cast<int>(sqlite3_column_int(st, 2)); break;
                case 1: values[key] = static_cast<float>(sqlite3_column_double(st, 3)); break;
                default: {
                    const unsigned char* s = sqlite3_column_text(st, 4);
                    values[key] = std::string(s ? reinterpret_cast<const char*>(s) : "",
                                              static_cast<size_t>(sqlite3_column_bytes(st, 4)));
                }
            }
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) throw std::runtime_error(std::string("PlayerPrefs: cannot read: ") + sqlite3_errmsg(db));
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

void PlayerPrefs::CloseForTests() { S().Close(); }

}  // namespace engine
