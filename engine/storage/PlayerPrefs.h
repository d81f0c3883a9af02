#pragma once
// The engine's key-value preference store: ints, floats and texts by key, kept in an SQLite file in
// the persistent data folder. Changes live in memory until Save, which writes them all in one
// transaction, so a crash leaves the last saved state whole.
//
// A file that is damaged or is not a store (SQLite's quick check fails, the prefs table is missing or
// has other columns) is never written over: at open it is moved beside itself under a dated name
// ("prefs.damaged-20240510-153000.db"), the log says so and a fresh store starts.
//
// A file that cannot be opened for writing (a read-only file or folder, a full disk, a folder that
// cannot be made, a lock) does not stop the game: the store runs in memory, from the file's rows where
// it can still be read, and every Save tries the file again and writes everything once it can. The file
// is never written over or replaced while it refuses writes.
#include <string>

namespace engine {

class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes pending changes; throws std::runtime_error when the file cannot be written (nothing is lost
    // from memory, so a later Save can try again, opening the file again where the store runs in memory).
    static void Save();
    static bool hasUnsavedChanges();

    // The file in use.
    static std::string filePath();
    // Where an unreadable store file was moved when this process opened the store, once: later calls
    // (and a process that found its file readable) give "". The shell tells the player with it.
    static std::string TakeSetAsideFile();
    // The data folder, once, when this process's store could not be written there and runs in memory
    // (every Save tries the file again); "" otherwise and on later calls. The shell tells the player.
    static std::string TakeUnwritableFolder();
    // Forgets the in-memory state without saving and closes the file, so the next access reads the
    // file again (tests: "restart" the process, or switch data folders).
    static void CloseForTests();
};

}  // namespace engine
