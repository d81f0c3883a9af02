#include "foundation/services/LocalizationMgr.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/loc/Localization.h"
#include "engine/render/Font.h"
#include "engine/storage/AssetBundle.h"
#include "engine/storage/TextAsset.h"

namespace {

constexpr const char* kFallbackLanguage = "English";

// Font terms and the Debian fonts that stand for them (DejaVu has no CJK or Thai glyphs).
struct FontFile {
    const char* term;
    const char* file;
};
constexpr FontFile kFontFiles[] = {
    {"Helvetica", "DejaVuSans"},
    {"Helvetica-Bold", "DejaVuSans-Bold"},
    {"SourceHanSansKR-Regular", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
    {"SourceHanSansKR-Bold", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    {"SourceHanSansCN-Regular", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
    {"SourceHanSansCN-Bold", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    {"NotoSerifThai-Medium", "/usr/share/fonts/truetype/tlwg/Garuda.ttf"},
    {"NotoSerifThai-Bold", "/usr/share/fonts/truetype/tlwg/Garuda-Bold.ttf"},
};

}  // namespace

std::string LocalizationMgr::GetText(const std::string& key, const std::string& language) {
    LoadTranslations();
    std::string text = engine::Localization::GetTranslation(key, language);
    // A partly translated language shows English rather than raw terms.
    if (text.empty()) text = engine::Localization::GetTranslation(key, kFallbackLanguage);
    return text.empty() ? key : text;
}

std::shared_ptr<engine::Font> LocalizationMgr::GetFont(const std::string& fontName) {
    for (const FontFile& f : kFontFiles) {
        if (fontName != f.term) continue;
        // A font package that is not installed: the text keeps its font rather than a stand-in.
        const std::filesystem::path file(f.file);
        std::error_code ec;
        if (file.is_absolute() && !std::filesystem::is_regular_file(file, ec)) return nullptr;
        return engine::Font::Get(f.file);
    }
    return nullptr;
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
