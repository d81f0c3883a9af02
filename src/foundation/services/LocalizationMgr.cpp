#include "foundation/services/LocalizationMgr.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/loc/Localization.h"
#include "engine/storage/AssetBundle.h"
#include "engine/storage/TextAsset.h"

std::string LocalizationMgr::GetText(const std::string& key) {
    LoadTranslations();
    std::string text = engine::Localization::GetTranslation(key);
    return text.empty() ? key : text;
}

bool LocalizationMgr::LoadTranslations() {
    if (!engine::Localization::languages().empty()) return true;
    const auto path = std::filesystem::path(engine::Application::streamingAssetsPath()) / kBundleName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    // Read once and let go: the package keeps the texts, the bundle is not needed again.
    auto bundle = engine::AssetBundle::LoadFromFile(path.string());
    auto table = bundle ? bundle->LoadAsset<engine::TextAsset>(kTableName) : nullptr;
    if (!table) return false;
    if (!engine::Localization::LoadTable(table->text())) {
        engine::Debug::LogError(std::string("LocalizationMgr: the table ") + kTableName + " is malformed");
        return false;
    }
    return !engine::Localization::languages().empty();
}
