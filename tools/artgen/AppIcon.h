#pragma once
// The application's icon for the desktop's menus: the same figure as PNG files of the hicolor sizes
// and as one SVG, drawn from one set of shapes so the two agree.
#include <filesystem>

namespace artgen {

// Writes spider-<n>.png for n in 48, 64, 128, 256 and spider.svg into `folder`; false on a failed write.
bool AppIcons(const std::filesystem::path& folder);

}  // namespace artgen
