// A data bundle read through the key stream, as the game opens it. The input is the plain archive; the
// target encrypts it as the packer does and opens it through AesStream. The key stream must be invisible:
// the encrypted bundle opens exactly when the plain one does, with the same entries and bytes. An
// accepted bundle packed again by the packer reads back the same.
#include <filesystem>
#include <fstream>
#include <map>

#include "FuzzSupport.h"
#include "engine/storage/MemoryStream.h"
#include "engine/storage/TextAsset.h"
#include "foundation/storage/AesStream.h"
#include "tools/packer/PackBundle.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

const std::string kBundleName = "datas/fuzz";

std::vector<std::uint8_t> Salt() { return {kBundleName.begin(), kBundleName.end()}; }

// The same bytes through the key stream (encrypting and decrypting are the same operation).
Bytes Transformed(const Bytes& bytes)
{
    AesStream stream(std::make_shared<engine::MemoryStream>(bytes, false), Salt());
    Bytes out(bytes.size());
    int done = 0;
    while (done < static_cast<int>(out.size())) {
        const int n = stream.Read(out, done, static_cast<int>(out.size()) - done);
        fuzz::Require(n > 0, "the key stream stops before the end of the bundle");
        done += n;
    }
    return out;
}

// Entry name to bytes, for every entry the engine reads as text or bytes.
std::map<std::string, Bytes> Contents(engine::AssetBundle& bundle)
{
    std::map<std::string, Bytes> contents;
    for (const std::string& name : bundle.GetAllAssetNames()) {
        fuzz::Require(bundle.Contains(name), "a listed entry is not found: " + name);
        auto asset = bundle.LoadAsset<engine::TextAsset>(name);
        if (!asset)
            continue;
        fuzz::Require(bundle.LoadAsset<engine::TextAsset>(name) == asset, "an asset loads twice: " + name);
        contents.emplace(name, asset->bytes());
    }
    return contents;
}

// Names the packer takes as file names: plain, and no two with one name before the extension (assets are
// found by that name, ignoring case).
bool PlainFileNames(const std::vector<std::string>& names)
{
    std::map<std::string, int> stems;
    for (const std::string& name : names) {
        if (name.empty() || name.size() > 64 || name[0] == '.')
            return false;
        for (char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
                return false;
        std::string stem = fs::path(name).stem().string();
        for (char& c : stem)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (++stems[stem] > 1)
            return false;
    }
    return true;
}

void RequireRepacksTheSame(engine::AssetBundle& bundle, const std::map<std::string, Bytes>& contents)
{
    const std::vector<std::string> names = bundle.GetAllAssetNames();
    // The build packs only folders that hold files.
    if (names.empty() || !PlainFileNames(names) || contents.size() != names.size())
        return;
    const fs::path folder = fs::path(std::getenv("SPIDER_DATA_DIR")) / "repack";
    fs::remove_all(folder);
    fs::create_directories(folder / "in");
    std::vector<fs::path> files;
    for (const auto& [name, bytes] : contents) {
        files.push_back(folder / "in" / name);
        std::ofstream(files.back(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const fs::path packed = folder / "bundle";
    packer::PackBundle(packed, kBundleName, files);
    auto again = AesStream::AssetBundleDecryption(packed.string(), kBundleName, {"datas"});
    fuzz::Require(again != nullptr, "a repacked bundle does not open");
    fuzz::Require(Contents(*again) == contents, "a repacked bundle reads otherwise");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Bytes plain(data, data + size);
    auto plainBundle = engine::AssetBundle::LoadFromStream(std::make_shared<engine::MemoryStream>(plain, false));
    auto bundle = engine::AssetBundle::LoadFromStream(
        std::make_shared<AesStream>(std::make_shared<engine::MemoryStream>(Transformed(plain), false), Salt()));
    fuzz::Require((bundle != nullptr) == (plainBundle != nullptr), "the key stream changes whether a bundle opens");
    if (!bundle)
        return 0;
    fuzz::Require(bundle->GetAllAssetNames() == plainBundle->GetAllAssetNames(), "the key stream changes the entries");
    const auto contents = Contents(*bundle);
    fuzz::Require(contents == Contents(*plainBundle), "the key stream changes what the entries hold");
    RequireRepacksTheSame(*bundle, contents);
    return 0;
}
