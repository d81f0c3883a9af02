#pragma once
// The simulator's own small files (the store's ledger, the cloud's documents): read whole, and
// written beside the file then renamed over it, so a kill never leaves half a file.
#include <filesystem>
#include <optional>
#include <string>

namespace android {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
bool WriteFileReplacing(const std::filesystem::path& file, const std::string& text);

}  // namespace android
