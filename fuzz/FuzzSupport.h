#pragma once
// Shared by the fuzz targets: a private data folder, a quiet log, and the check that stops the run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Points SPIDER_DATA_DIR at a new temporary folder and silences the engine's log echo. Call once from
// LLVMFuzzerInitialize, before anything touches the store.
void Setup();

// A broken contract: prints what and the input's length, then aborts so libFuzzer saves the input.
[[noreturn]] void Fail(const std::string& what);
inline void Require(bool ok, const std::string& what)
{
    if (!ok)
        Fail(what);
}

inline std::string_view Text(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The stored-settings targets read their input as lines, one stored value a line: exactly `count`
// fields, missing ones empty, the rest of the input in the last.
std::vector<std::string> Fields(const uint8_t* data, size_t size, size_t count);
// A field as a stored 32-bit integer: its decimal text wrapped to 32 bits (0 when it is none).
int32_t IntField(const std::string& field);

// An empty preference store and the given local time (UTC zone): the same store before every input.
void FreshStore(int year, int month, int day, int hour = 12);
// Holds a run's traces of the simulated device (its notifications, the native calls, the statistics
// log) to the run: they are emptied when it starts and when it ends, so what a run keeps costs no leak
// scan on every run.
class DeviceRun {
public:
    DeviceRun() { Clear(); }
    ~DeviceRun() { Clear(); }
    DeviceRun(const DeviceRun&) = delete;
    DeviceRun& operator=(const DeviceRun&) = delete;

private:
    static void Clear();
};

// Moves the clock to the given local time (UTC zone), leaving the store as it is.
void SetLocalNow(int year, int month, int day, int hour = 12);

// The simulated device's remote-settings file holds exactly this text from now on (none: no file);
// the next setting read reads it again.
void SetRemoteSettings(std::string_view text);
void RemoveRemoteSettings();

} // namespace fuzz

namespace CardGame::Spider {
class Table;
}

namespace fuzz {

// Every card of the table lies in exactly one of its piles, and its pile reference names that pile.
void RequireCardsInPlace(const CardGame::Spider::Table& table);

} // namespace fuzz
