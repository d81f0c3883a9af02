// A picture's encoded bytes (a bundle entry, a file's contents) read a row at a time, as the renderer
// reads a picture it draws smaller: the rows come in order, all of them, and once done they are the
// rows of the whole decode (a file found broken partway starts again from row 0).
#include <algorithm>
#include <vector>

#include "FuzzSupport.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

namespace {

// Every chunk whole up to the end chunk, as the icon reader admits them: the whole decode this is
// checked against spins without end on a chunk cut short.
bool ChunksWhole(const uint8_t* data, size_t size)
{
    auto be32 = [&](size_t at) {
        return static_cast<uint32_t>(data[at]) << 24 | static_cast<uint32_t>(data[at + 1]) << 16 |
               static_cast<uint32_t>(data[at + 2]) << 8 | static_cast<uint32_t>(data[at + 3]);
    };
    for (size_t at = 8; at + 12 <= size;) {
        const uint32_t length = be32(at);
        if (length > size - at - 12) return false;
        if (std::equal(data + at + 4, data + at + 8, "IEND")) return true;
        at += 12 + length;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 24 || !std::equal(kPng, kPng + 8, data) || !ChunksWhole(data, size)) return 0;
    const auto picture = engine::Texture2D::LoadFromMemory(data, size, "fuzzed");
    if (!picture) return 0;
    fuzz::Require(picture->DropPixels(), "a picture from bytes could not give its pixels back");
    const size_t rowBytes = static_cast<size_t>(picture->width()) * 4;
    std::vector<uint8_t> rows;
    int next = 0;
    picture->ForEachRow([&](int y, const uint8_t* rgba) {
        if (y == 0) rows.clear(), next = 0;
        fuzz::Require(y == next++, "a row out of order");
        rows.insert(rows.end(), rgba, rgba + rowBytes);
    });
    fuzz::Require(next == picture->height(), "not every row came");
    const uint8_t* whole = picture->data();
    fuzz::Require(std::equal(rows.begin(), rows.end(), whole), "the rows differ from the whole decode");
    return 0;
}
