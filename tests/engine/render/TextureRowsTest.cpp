// A picture's rows read one at a time from its file are the rows a whole decode gives, for every
// kind of PNG (the ones libpng cannot hand out as they stand are decoded whole), from a file and
// from bytes in memory.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/render/Texture2D.h"

using engine::Texture2D;

namespace {

std::string TempPath(const std::string& name) {
    return (std::filesystem::path(testing::TempDir()) / (std::to_string(::getpid()) + "_" + name)).string();
}

// A w x h picture in `format` (RGBA, RGB or 8-bit indexed) written as a PNG.
std::string WritePng(const std::string& name, int w, int h, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (format == SDL_PIXELFORMAT_INDEX8) {
        SDL_Color colors[16];
        for (int i = 0; i < 16; ++i) colors[i] = {static_cast<Uint8>(i * 16), static_cast<Uint8>(255 - i * 9), static_cast<Uint8>(i * 5), 255};
        SDL_SetPaletteColors(s->format->palette, colors, 0, 16);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            if (format == SDL_PIXELFORMAT_INDEX8) {
                *p = static_cast<Uint8>((x + 3 * y) % 16);
                continue;
            }
            const Uint8 a = format == SDL_PIXELFORMAT_RGBA32 ? static_cast<Uint8>((x * 31 + y * 7) % 256) : 255;
            const Uint32 c = SDL_MapRGBA(s->format, static_cast<Uint8>(x * 37 + y), static_cast<Uint8>(y * 53 ^ x), static_cast<Uint8>(x ^ y), a);
            std::memcpy(p, &c, s->format->BytesPerPixel);
        }
    const std::string path = TempPath(name);
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return path;
}

std::vector<uint8_t> Rows(const Texture2D& t) {
    std::vector<uint8_t> out;
    int next = 0;
    t.ForEachRow([&](int y, const uint8_t* rgba) {
        if (y == 0) out.clear(), next = 0;  // a file found broken partway starts again
        EXPECT_EQ(y, next++);
        out.insert(out.end(), rgba, rgba + static_cast<size_t>(t.width()) * 4);
    });
    return out;
}

std::vector<uint8_t> Whole(const Texture2D& t) {
    const uint8_t* px = t.data();
    return {px, px + static_cast<size_t>(t.width()) * t.height() * 4};
}

}  // namespace

TEST(TextureRowsTest, RowsReadOneAtATimeAreTheRowsOfAWholeDecode) {
    struct Case { const char* name; Uint32 format; int w, h; bool streamed; };
    const Case cases[] = {
        {"rows_rgba.png", SDL_PIXELFORMAT_RGBA32, 37, 21, true},
        {"rows_rgb.png", SDL_PIXELFORMAT_RGB24, 16, 9, true},
        {"rows_indexed.png", SDL_PIXELFORMAT_INDEX8, 13, 7, false},
    };
    for (const Case& c : cases) {
        const std::string path = WritePng(c.name, c.w, c.h, c.format);
        auto file = Texture2D::Load(path);
        ASSERT_TRUE(file) << c.name;
        ASSERT_FALSE(file->pixelsDecoded());
        const uint64_t before = Texture2D::decodedBytes();
        const std::vector<uint8_t> rows = Rows(*file);
        EXPECT_EQ(Texture2D::decodedBytes() == before, c.streamed) << c.name << ": decoded whole";
        EXPECT_EQ(rows, Whole(*Texture2D::Load(path))) << c.name;

        // The same from the file's bytes in memory, once their pixels were given back.
        std::ifstream f(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
        auto memory = Texture2D::LoadFromMemory(bytes.data(), bytes.size(), c.name);
        ASSERT_TRUE(memory && memory->DropPixels()) << c.name;
        EXPECT_EQ(Rows(*memory), rows) << c.name << " from memory";
    }
}

TEST(TextureRowsTest, PixelsHeldOrMadeInMemoryAreHandedOutAsTheyAre) {
    Texture2D made(5, 3, "made");
    made.SetPixel(4, 2, {1, 2, 3, 4});
    const std::vector<uint8_t> rows = Rows(made);
    EXPECT_EQ(rows, Whole(made));
    EXPECT_EQ(rows[(2 * 5 + 4) * 4 + 3], 4);
}

TEST(TextureRowsTest, ACutShortFileGivesRowsOfNothingAsAWholeDecodeDoes) {
    const std::string path = WritePng("rows_cut.png", 40, 30, SDL_PIXELFORMAT_RGBA32);
    auto full = Texture2D::Load(path);
    ASSERT_TRUE(full);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    const std::vector<uint8_t> rows = Rows(*full);
    EXPECT_EQ(rows.size(), 40u * 30 * 4);
    EXPECT_EQ(rows, std::vector<uint8_t>(40u * 30 * 4, 0));
}
