/*
 * Copies bytes unchanged between files and strings, and reports a file that cannot be opened,
 * written or renamed through the return value.
 */
#include "android/sim/SimFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace android {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFileReplacing(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    // A failure here is left to show itself below: without the folder the temporary file does not
    // open, and the flush then fails.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    // The inner scope has closed the stream by now, so a finished file is moved.
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace android
