/*
 * Packs a list of asset files into one zip archive, built wholly in memory, encrypts it if the
 * bundle's name calls for that, and puts it in place of the output file. PackBundle runs the steps
 * in order: check the name, sort, check for clashes, build, encrypt, write. Problems are reported
 * by exceptions, and the output is replaced in the last step, so an earlier failure leaves the
 * previous bundle as it was.
 */
#include "PackBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/storage/MemoryStream.h"
#include "foundation/storage/AesStream.h"

namespace packer {

namespace fs = std::filesystem;

namespace {

// Entries carry a fixed date so that packing is reproducible.
constexpr time_t kEntryTime = 946684800;  // 2000-01-01

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    // On some systems a directory can be opened as a stream and would read as an empty file, so it
    // is refused first.
    if (!fs::is_regular_file(path)) throw std::runtime_error(path.string() + " is not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127;
    // hence the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// These formats are compressed already, so BuildArchive stores them as they are and deflates the
// rest.
bool IsCompressed(const fs::path& p) {
    const auto ext = Lower(p.extension().string());
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".ogg" || ext == ".mp3";
}

void CheckBundleName(const std::string& name) {
    const fs::path p(name);
    // The empty test must come first, as back() on an empty string is undefined. Inner folders are
    // allowed: "a/b" passes, "a/" and "a/../b" do not.
    if (name.empty() || p.is_absolute() || name.back() == '/')
        throw std::runtime_error("bad bundle name \"" + name + "\"");
    for (const auto& part : p)
        if (part == ".." || part == ".") throw std::runtime_error("bad bundle name \"" + name + "\"");
}

// Assets are looked up by name without extension, ignoring case, so two files may not share one.
void CheckUniqueNames(const std::vector<fs::path>& assets) {
    // Holds lower-case stems, so "Icon.png" and "icon.jpg" clash although their file names differ.
    std::set<std::string> seen;
    for (const auto& a : assets)
        if (!seen.insert(Lower(a.stem().string())).second)
            throw std::runtime_error("two assets named \"" + a.stem().string() + "\"");
}

// Gives up one reference; libzip frees the source when the last one is gone.
struct ZipSourceDeleter {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};

std::vector<std::uint8_t> BuildArchive(const std::vector<fs::path>& assets) {
    // Read everything first, so a bad input fails before libzip holds anything; the data must stay
    // alive until zip_close anyway.
    std::vector<std::vector<std::uint8_t>> contents;
    for (const auto& asset : assets) contents.push_back(ReadFile(asset));

    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, ZipSourceDeleter> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) throw std::runtime_error(std::string("libzip: ") + zip_error_strerror(&error));
    zip_source_keep(buffer.get());  // the archive's close must leave the written bytes to us
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!archive) {
        // The message is copied before anything is released.
        std::string reason = zip_error_strerror(&error);
        zip_source_free(buffer.get());  // drop the reference zip_open_from_source did not take
        throw std::runtime_error("libzip: " + reason);
    }
    // Takes the error text before zip_discard, which frees the archive it belongs to. It throws on
    // every call, so the code after a failed check is not reached.
    auto fail = [&](const std::string& what) {
        std::string reason = what + ": " + zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error(reason);
    };
    for (std::size_t k = 0; k < assets.size(); ++k) {
        const auto& asset = assets[k];
        const auto& data = contents[k];
        // The final 0 leaves the bytes owned by `contents`; libzip reads them during zip_close.
        zip_source_t* entry = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (!entry) fail(asset.string());
        // Only the file name goes in, without its folders. The archive owns the entry once this
        // succeeds; on failure it is still ours to free.
        const zip_int64_t index = zip_file_add(archive, asset.filename().string().c_str(), entry, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(entry);
            fail(asset.string());
        }
        const auto i = static_cast<zip_uint64_t>(index);
        if (zip_file_set_mtime(archive, i, kEntryTime, 0) < 0 ||
            zip_set_file_compression(archive, i, IsCompressed(asset) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) < 0)
            fail(asset.string());
    }
    // Compression and writing happen here. A failed close leaves the archive open, so `fail` can
    // still read its error and discard it.
    if (zip_close(archive) < 0) fail("writing the archive");

    zip_stat_t st;
    if (zip_source_stat(buffer.get(), &st) < 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(buffer.get()) < 0)
        throw std::runtime_error("libzip: cannot read the archive back");
    std::vector<std::uint8_t> bytes(st.size);
    const zip_int64_t n = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    // The whole archive is expected from one read; fewer bytes than the stat reported count as an
    // error.
    if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) throw std::runtime_error("libzip: short read of the archive");
    return bytes;
}

std::vector<std::uint8_t> Encrypt(const std::vector<std::uint8_t>& plain, const std::string& bundleName) {
    auto out = std::make_shared<engine::MemoryStream>();
    // A view of the name's bytes, not a copy, so bundleName must outlive its use.
    const std::span<const std::uint8_t> salt(reinterpret_cast<const std::uint8_t*>(bundleName.data()),
                                             bundleName.size());
    AesStream stream(out, salt);
    stream.autoDisposeBaseStream = false;
    // The cast to int holds because PackBundle has already refused archives above the int limit.
    stream.Write(plain, 0, static_cast<int>(plain.size()));
    return out->ToArray();
}

void WriteReplacing(const fs::path& output, const std::vector<std::uint8_t>& bytes) {
    // A bare file name has an empty parent path, for which there is no directory to create.
    if (output.has_parent_path()) fs::create_directories(output.parent_path());
    // The temporary file lies beside the output, so the rename stays within one folder and a
    // failed write does not touch the old bundle.
    fs::path tmp = output;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Writes are buffered, so an error such as a full disk may show only at the flush. The
        // block then closes the file before the rename, which Windows needs.
        if (!out.flush()) throw std::runtime_error("cannot write " + tmp.string());
    }
    fs::rename(tmp, output);
}

}  // namespace

void PackBundle(const fs::path& output, const std::string& bundleName, const std::vector<fs::path>& assets) {
    CheckBundleName(bundleName);
    std::vector<fs::path> sorted = assets;
    // Makes the order of entries independent of the caller's list, which reproducible output needs
    // besides the fixed date.
    std::sort(sorted.begin(), sorted.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    CheckUniqueNames(sorted);
    auto bytes = BuildArchive(sorted);
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::runtime_error("bundle " + bundleName + " is too large");
    if (AesStream::IsEncrypted(bundleName, {std::string(AesStream::kDataBundleMarker)}))
        bytes = Encrypt(bytes, bundleName);
    WriteReplacing(output, bytes);
}

}  // namespace packer
