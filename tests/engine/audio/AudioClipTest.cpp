// A clip read from a file holds its samples only while something needs them, and reads the same
// samples again when asked.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioClip.h"

using engine::AudioClip;

namespace {

// A mono 16-bit 44.1 kHz WAV file of `samples`, under one name per test process.
std::string WriteWav(const std::string& name, const std::vector<int16_t>& samples) {
    // The process id in front of the name keeps two test processes that run at once from writing
    // over each other's files in the shared temporary folder.
    const std::string path = (std::filesystem::path(testing::TempDir()) / (std::to_string(::getpid()) + "_" + name)).string();
    std::ofstream f(path, std::ios::binary);
    // Both writers put the low byte first by shifting, so the file is little-endian as WAV
    // requires, whatever the byte order of the host.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) f.put(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) f.put(static_cast<char>(v >> (8 * i))); };
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF size counts what follows the size field itself: 4 bytes of "WAVE", 24 of the fmt
    // chunk and 8 of the data header make 36, plus the samples.
    f.write("RIFF", 4); u32(36 + data); f.write("WAVE", 4);
    f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(AudioClip::kRate); u32(AudioClip::kRate * 2); u16(2); u16(16);
    f.write("data", 4); u32(data);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return path;
}

// A sawtooth from -10000 to 9999 that repeats exactly for the same n: index 0 gives -10000, index
// 1 gives -9023, index 21 wraps to -9483. Neighbours differ, so a shifted or byte-swapped read
// fails the comparison.
std::vector<int16_t> Tone(size_t n) {
    std::vector<int16_t> s(n);
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<int16_t>((i * 977) % 20000 - 10000);
    return s;
}

}  // namespace

TEST(AudioClipTest, AClipFromAFileReadsItsSamplesWhenAskedAndKnowsItsLengthBefore) {
    const std::vector<int16_t> tone = Tone(AudioClip::kRate / 4);
    auto clip = AudioClip::Load(WriteWav("clip_tone.wav", tone));
    ASSERT_TRUE(clip);
    // This check and the length come before samples(), because that call is what brings the
    // samples in.
    EXPECT_FALSE(clip->samplesHeld()) << "a loaded clip holds nothing until it is played or read";
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_EQ(clip->samples(), tone);
    EXPECT_TRUE(clip->samplesHeld());
}

TEST(AudioClipTest, AClipMadeInCodeKeepsItsSamplesAndAnUnreadableFileGivesNull) {
    auto made = AudioClip::FromSamples("made", Tone(100));
    EXPECT_TRUE(made->samplesHeld());
    EXPECT_EQ(made->samples(), Tone(100));
    EXPECT_FALSE(AudioClip::Load((std::filesystem::path(testing::TempDir()) / "no_such_clip.wav").string()));
}
