/*
 * Opens a zip archive, from a file or through a Stream, and finds and reads its entries by name.
 * Both ways of opening end in the constructor, which copies the entry names in archive order. A
 * position in that list is therefore also the entry's libzip index, and it is what FindEntry
 * returns and what AssetName and ReadEntry take. With a stream, libzip calls back into
 * StreamCallback for its reads, so the stream is held until the archive is closed. Failures are
 * logged and come back as null or an empty optional.
 */
#include "engine/storage/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <limits>

#include "engine/core/Debug.h"

namespace engine {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal does not know where `b` ends.
    // The casts matter as well: tolower is undefined for a negative char, which a non-ASCII byte
    // can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "Easy.txt" -> {"Easy", "txt"}; a leading dot does not start an extension.
std::pair<std::string_view, std::string_view> SplitExtension(std::string_view entry) {
    // The dot must lie past the first character of the last path part: "pics/title.png" gives
    // {"pics/title", "png"}, while "a.b/c" and "pics/.hidden" come back whole with no extension.
    // The views point into `entry`, which has to outlive them.
    const auto slash = entry.find_last_of('/');
    const auto base = slash == std::string_view::npos ? 0 : slash + 1;
    const auto dot = entry.find_last_of('.');
    if (dot == std::string_view::npos || dot <= base) return {entry, {}};
    return {entry.substr(0, dot), entry.substr(dot + 1)};
}

// libzip reads the archive through these callbacks. Nothing may throw across the C boundary.
struct StreamSource {
    // Shared ownership keeps the stream alive for as long as libzip may call back.
    std::shared_ptr<Stream> stream;
    zip_error_t error;
};

// A negative result tells libzip that the command failed; it then fetches the reason with
// ZIP_SOURCE_ERROR, so each failing path fills src->error first.
zip_int64_t StreamCallback(void* userdata, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* src = static_cast<StreamSource*>(userdata);
    try {
        switch (cmd) {
            case ZIP_SOURCE_OPEN:
                // The stream may have been left anywhere by earlier use, and libzip expects to
                // read from the start after opening.
                src->stream->set_Position(0);
                return 0;
            case ZIP_SOURCE_READ: {
                // Stream::Read takes an int count, so a larger request is cut to what an int can
                // hold.
                const auto want = static_cast<int>(std::min<zip_uint64_t>(len, std::numeric_limits<int>::max()));
                std::span<std::uint8_t> out(static_cast<std::uint8_t*>(data), static_cast<std::size_t>(want));
                return src->stream->Read(out, 0, want);
            }
            case ZIP_SOURCE_CLOSE:
                return 0;
            case ZIP_SOURCE_STAT: {
                auto* st = static_cast<zip_stat_t*>(data);
                zip_stat_init(st);
                st->size = static_cast<zip_uint64_t>(src->stream->Length());
                st->valid |= ZIP_STAT_SIZE;
                return sizeof(zip_stat_t);
            }
            case ZIP_SOURCE_ERROR:
                return zip_error_to_data(&src->error, data, len);
            case ZIP_SOURCE_FREE:
                zip_error_fini(&src->error);
                // The end of the state allocated in LoadFromStream: nothing may touch `src` after
                // this.
                delete src;
                return 0;
            case ZIP_SOURCE_SEEK: {
                // Turns libzip's offset and origin (start, current position or end) into an
                // absolute position. A target outside the stream gives a negative result with the
                // error already filled in.
                const zip_int64_t to = zip_source_seek_compute_offset(
                    static_cast<zip_uint64_t>(src->stream->Position()),
                    static_cast<zip_uint64_t>(src->stream->Length()), data, len, &src->error);
                if (to < 0) return -1;
                src->stream->set_Position(to);
                return 0;
            }
            case ZIP_SOURCE_TELL:
                return src->stream->Position();
            case ZIP_SOURCE_SUPPORTS:
                // The list ends at -1.
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                      ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                                      ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
            default:
                zip_error_set(&src->error, ZIP_ER_OPNOTSUPP, 0);
                return -1;
        }
    } catch (const std::exception&) {
        zip_error_set(&src->error, ZIP_ER_READ, 0);
        return -1;
    }
}

std::string ErrorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    // Copied into a string before zip_error_fini, which may free the text.
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    // libzip takes an empty file for an empty archive; for us it is a bundle that failed to be written.
    std::error_code ec;
    // A path that is missing or cannot be examined passes this test and goes on to zip_open, which
    // supplies the reason for the log.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec) {
        Debug::LogError("Unable to open archive file: " + path + " (empty file)");
        return nullptr;
    }
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        Debug::LogError("Unable to open archive file: " + path + " (" + ErrorText(code) + ")");
        return nullptr;
    }
    return std::shared_ptr<AssetBundle>(new AssetBundle(archive));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromStream(std::shared_ptr<Stream> stream) {
    // Seeking is required because a zip's directory stands at the end of the archive.
    if (!stream || !stream->CanRead() || !stream->CanSeek()) {
        Debug::LogError("AssetBundle.LoadFromStream: the stream must be readable and seekable");
        return nullptr;
    }
    if (stream->Length() == 0) {
        Debug::LogError("Failed to read data for the AssetBundle: empty stream");
        return nullptr;
    }
    // A raw pointer because ownership passes to the C library once the source exists.
    auto* userdata = new StreamSource{std::move(stream), {}};
    zip_error_init(&userdata->error);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_function_create(StreamCallback, userdata, &error);
    // Without a source there will be no ZIP_SOURCE_FREE call, so the state is released by hand
    // here.
    if (!source) {
        zip_error_fini(&userdata->error);
        delete userdata;
        Debug::LogError(std::string("AssetBundle.LoadFromStream: ") + zip_error_strerror(&error));
        zip_error_fini(&error);
        return nullptr;
    }
    // From here the source owns userdata and frees it through ZIP_SOURCE_FREE.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
        Debug::LogError(std::string("Failed to read data for the AssetBundle: ") + zip_error_strerror(&error));
        // A failed open leaves the source with the caller. Freeing it runs the callback, which
        // deletes userdata, so there must be no second delete here.
        zip_source_free(source);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    return std::shared_ptr<AssetBundle>(new AssetBundle(archive));
}

AssetBundle::AssetBundle(zip* archive) : m_archive(archive) {
    const zip_int64_t n = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(m_archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // An entry whose name cannot be read is stored as "" instead of being skipped; skipping it
        // would shift the later positions away from their libzip indexes.
        m_entries.emplace_back(name ? name : "");
    }
}

AssetBundle::~AssetBundle() {
    m_loaded.clear();
    // Closes the archive without writing anything back, and releases the stream source with it.
    zip_discard(m_archive);
}

bool AssetBundle::Contains(const std::string& name) const {
    // Any extension will do here, so true does not mean that a particular asset type can load the
    // entry.
    return FindEntry(name, [](std::string_view) { return true; }).has_value();
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const { return m_entries; }

// The first match in archive order wins, with or without its extension and in any letter case.
// With "a.txt" before "a.png", asking for "A" and accepting only "png" skips the first and returns
// 1. Folders are part of the name: "icons/a.png" is not found as "a".
std::optional<std::uint64_t> AssetBundle::FindEntry(const std::string& name,
                                                    bool (*accepts)(std::string_view)) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const auto& entry = m_entries[i];
        const auto [stem, extension] = SplitExtension(entry);
        // `accepts` gets the extension in lower case and without its dot, or empty when there is
        // none.
        if (!accepts(Lower(extension))) continue;
        if (EqualsIgnoreCase(entry, name) || EqualsIgnoreCase(stem, name)) return i;
    }
    return std::nullopt;
}

std::string AssetBundle::AssetName(std::uint64_t index) const {
    // `index` must be one that FindEntry returned: it is not checked against the list.
    return std::string(SplitExtension(m_entries[index]).first);
}

std::optional<std::vector<std::uint8_t>> AssetBundle::ReadEntry(std::uint64_t index) const {
    const std::string& entry = m_entries[index];
    zip_stat_t st;
    zip_stat_init(&st);
    // The size has to be known, not just the entry found, because it is the limit for the read
    // loop below.
    if (zip_stat_index(m_archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        Debug::LogError("AssetBundle: cannot read the size of " + entry + ": " + zip_strerror(m_archive));
        return std::nullopt;
    }
    // Refused on the declared size alone, before anything is decompressed.
    if (st.size > kMaxEntrySize) {
        Debug::LogError("AssetBundle: " + entry + " declares " + std::to_string(st.size) + " bytes, more than " +
                        std::to_string(kMaxEntrySize));
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(m_archive, index, 0);
    if (!file) {
        Debug::LogError("AssetBundle: cannot open " + entry + ": " + zip_strerror(m_archive));
        return std::nullopt;
    }
    // Grow with what arrives, never past the declared size: a damaged or crafted entry may inflate to
    // far more than its archive says.
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[16384];
    zip_int64_t n = 0;
    bool tooLong = false;
    while ((n = zip_fread(file, chunk, sizeof chunk)) > 0) {
        // Checked before the chunk is added, so `bytes` stays within the declared size. With 20000
        // declared, chunks of 16384 and 3616 fit, and one further byte ends the loop.
        if (bytes.size() + static_cast<std::uint64_t>(n) > st.size) {
            tooLong = true;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    const bool failed = n < 0;
    // Taken before zip_fclose, because the text belongs to the open file.
    std::string error = failed ? zip_file_strerror(file) : "";
    zip_fclose(file);
    if (tooLong) {
        Debug::LogError("AssetBundle: " + entry + " holds more than the " + std::to_string(st.size) +
                        " bytes its archive declares");
        return std::nullopt;
    }
    if (failed) {
        Debug::LogError("AssetBundle: cannot read " + entry + ": " + error);
        return std::nullopt;
    }
    // An entry of no bytes gives an empty vector, which is distinct from the nullopt of a failure.
    return bytes;
}

}  // namespace engine
