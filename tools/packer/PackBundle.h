#pragma once
// Makes one bundle file: the asset files become zip entries named by their file names, and the whole
// archive goes through the game's key stream when the bundle name marks a data bundle. The output is
// the same bytes for the same inputs, so an unchanged bundle does not look changed.
#include <filesystem>
#include <string>
#include <vector>

namespace packer {

// Throws std::runtime_error with a reason a person can act on; the output is replaced whole or not at all.
void PackBundle(const std::filesystem::path& output, const std::string& bundleName,
                const std::vector<std::filesystem::path>& assets);

}  // namespace packer
