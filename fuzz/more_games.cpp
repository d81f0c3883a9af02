// The house more-games list through KrCB::GetMoreGames, as the native side hands it over. A text that
// is no JSON array gives no entries; an accepted one gives exactly its objects with a name to show,
// in order, each with that name, and the entries written back as a list read back the same.
#include "FuzzSupport.h"
#include "android/ClassRegistry.h"
#include "foundation/storage/JsonHelper.h"
#include "platform/crosspromotion/KrCB.h"

namespace {

constexpr const char* kShow = "com.sorvik.velmargameshow.VelmarGameShow";
std::string s_list;

// The native side always has a list ready, and it is the input.
void Start()
{
    android::ClassRegistry& registry = android::ClassRegistry::S();
    registry.RegisterStatic(kShow, "hasMore", android::Method(android::JavaType::Boolean, {android::JavaType::Boolean},
                                                              [](const android::JavaArgs&) { return android::JavaValue(true); }));
    registry.RegisterStatic(kShow, "getMoreGames", android::Method(android::JavaType::String, {},
                                                                   [](const android::JavaArgs&) { return android::JavaValue(s_list); }));
}

std::vector<KrCBItemMoreGame> Read(std::string text)
{
    s_list = std::move(text);
    std::vector<KrCBItemMoreGame> items = KrCB::GetMoreGames();
    android::ClassRegistry::S().ClearCalls();
    return items;
}

std::string Written(const std::vector<KrCBItemMoreGame>& items)
{
    JsonHelper::Json list = JsonHelper::Json::array();
    for (const KrCBItemMoreGame& item : items)
        list.push_back(item.ToJsonData());
    return list.dump();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(fuzz::Text(data, size));
    const std::vector<KrCBItemMoreGame> items = Read(text);
    const JsonHelper::Json list = JsonHelper::ToObject(text);
    if (!list.is_array()) {
        fuzz::Require(items.empty(), "a text that is no list gave entries");
        return 0;
    }
    std::vector<std::string> names;
    for (const auto& element : list) {
        if (!element.is_object())
            continue;
        const auto name = element.find("name");
        if (name != element.end() && name->is_string() && !name->get_ref<const std::string&>().empty())
            names.push_back(name->get<std::string>());
    }
    fuzz::Require(items.size() == names.size(), "the list kept " + std::to_string(items.size()) + " entries of " +
                                                     std::to_string(names.size()) + " with a name to show");
    for (size_t i = 0; i < items.size(); ++i)
        fuzz::Require(items[i].Name == names[i], "entry " + std::to_string(i) + " shows another name than its own");
    const std::string written = Written(items);
    fuzz::Require(Written(Read(written)) == written, "the entries written back do not read the same: " + written);
    return 0;
}
