#pragma once
// Text-file operations on path + "//" + name, and the built-in text resources.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class FileMgr : public engine::Component {
public:
    // Appends info and a line end, creating the file when missing; a failure is logged.
    static void WriteFile(const std::string& path, const std::string& name, const std::string& info);
    // Every line; none (the failure passed to Utils::Log) when the file cannot be read.
    static std::optional<std::vector<std::string>> ReadFile(const std::string& path, const std::string& name);
    static void DeleteFile(const std::string& path, const std::string& name);
    // Puts the lines in ascending order of their key (SortFunc), equal keys in file order. The file
    // is replaced whole or not at all: a line without a key, or a failed write, leaves it as it was.
    static void SortWinData(const std::string& path, const std::string& name);
    // 1, -1 or 0 as a's key is greater, smaller or equal to b's; 0 when either has none. The key of
    // a line is the int last element of the JSON array (or object) it holds.
    static int SortFunc(const std::string& a, const std::string& b);
    // The text resource at path split at the separator, without its first empty part; empty,
    // logged, when there is no such resource.
    static std::vector<std::string> ReadResourcesFile(const std::string& path, char separator);

    // Writes data to a new file beside `file` and renames it over, so a reader sees the old whole
    // file or the new one; on failure the partial file is removed and false returned with the reason.
    static bool ReplaceFile(const std::string& file, std::string_view data, std::string& error);

private:
    static std::string FileName(const std::string& path, const std::string& name) { return path + "//" + name; }
    static std::optional<int> WinDataKey(const std::string& line);
};
