// The win data file as FileMgr sorts it (SortWinData over the key of each line, WinDataKey through
// SortFunc): a file with a line that is no JSON array or object ending in an int is refused and left
// byte for byte; an accepted one is replaced by its lines in ascending key order, equal keys in file
// order, one line end each, and sorting that again writes the same bytes.
//
// Input: the file's bytes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Application.h"
#include "foundation/storage/FileMgr.h"

namespace {

const std::string kName = "wins.txt";

std::string Folder() { return engine::Application::persistentDataPath(); }
std::string File() { return Folder() + "//" + kName; }

std::string Bytes()
{
    std::ifstream in(File(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lines as a text reader splits them, after a leading byte-order mark.
std::vector<std::string> Lines(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string> lines;
    size_t begin = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.emplace_back(text.substr(begin, i - begin));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < text.size())
        lines.emplace_back(text.substr(begin));
    return lines;
}

// A line has a key exactly when it orders against both 0 and 1 (a key of 0 ties only with 0).
bool HasKey(const std::string& line) { return FileMgr::SortFunc(line, "[0]") != 0 || FileMgr::SortFunc(line, "[1]") != 0; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    std::ofstream(File(), std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
    std::vector<std::string> lines = Lines(text);
    const bool accepted = std::all_of(lines.begin(), lines.end(), HasKey);
    FileMgr::SortWinData(Folder(), kName);
    fuzz::Require(!std::filesystem::exists(File() + ".part"), "the sort left its partial file");
    const std::string sorted = Bytes();
    if (!accepted) {
        fuzz::Require(sorted == text, "a refused file was rewritten");
        return 0;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) { return FileMgr::SortFunc(a, b) < 0; });
    std::string expected;
    for (const std::string& line : lines)
        expected += line + '\n';
    fuzz::Require(sorted == expected, "the sorted file is not its lines in key order");
    FileMgr::SortWinData(Folder(), kName);
    fuzz::Require(Bytes() == sorted, "sorting the sorted file changed it");
    return 0;
}
