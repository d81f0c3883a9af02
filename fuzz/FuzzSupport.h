#pragma once
// Shared by the fuzz targets: a private data folder, a quiet log, and the check that stops the run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

} // namespace fuzz

namespace CardGame::Spider {
class Table;
}

namespace fuzz {

// Every card of the table lies in exactly one of its piles, and its pile reference names that pile.
void RequireCardsInPlace(const CardGame::Spider::Table& table);

} // namespace fuzz
