/*
 * Checks an in-memory byte stream through its public calls. Reads and writes share one position,
 * which seeking moves, and the results are seen through Position, Length and ToArray. Refused
 * calls are told apart by exception type: std::out_of_range for a bad range or position,
 * std::logic_error for a stream that is read-only or disposed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/storage/MemoryStream.h"

using engine::MemoryStream;
using engine::SeekOrigin;

namespace {
std::vector<std::uint8_t> Bytes(std::initializer_list<int> v) { return {v.begin(), v.end()}; }
}  // namespace

TEST(MemoryStreamTest, ReadStopsAtTheEndAndLeavesTheRestOfTheBuffer) {
    MemoryStream s(Bytes({1, 2, 3, 4, 5}));
    s.set_Position(3);
    // 0xAA marks bytes the read must leave alone. From position 3 only 4 and 5 remain, so asking
    // for 5 bytes at offset 1 fills buf[1] and buf[2] and returns 2.
    std::vector<std::uint8_t> buf(6, 0xAA);
    EXPECT_EQ(s.Read(buf, 1, 5), 2);
    EXPECT_EQ(buf, Bytes({0xAA, 4, 5, 0xAA, 0xAA, 0xAA}));
    EXPECT_EQ(s.Position(), 5);
    EXPECT_EQ(s.Read(buf, 0, 6), 0);
    s.set_Position(100);  // past the end is allowed, as in the engine's own streams
    EXPECT_EQ(s.Read(buf, 0, 6), 0);
}

TEST(MemoryStreamTest, WritePastTheEndGrowsWithZeros) {
    MemoryStream s(Bytes({1, 2}));
    // Two past the end of a 2-byte stream is position 4, so the 2-byte write makes the length 6
    // and bytes 2 and 3 become zeros.
    s.Seek(2, SeekOrigin::End);
    const auto data = Bytes({9, 8});
    s.Write(data, 0, 2);
    EXPECT_EQ(s.ToArray(), Bytes({1, 2, 0, 0, 9, 8}));
    EXPECT_EQ(s.Position(), 6);
    // 6 - 5 = 1, so the one byte taken from data[1] replaces the 2 and the length stays 6.
    s.Seek(-5, SeekOrigin::Current);
    s.Write(data, 1, 1);
    EXPECT_EQ(s.ToArray(), Bytes({1, 8, 0, 0, 9, 8}));
}

TEST(MemoryStreamTest, SeekFromEachOrigin) {
    struct Case { std::int64_t start, offset; SeekOrigin origin; std::int64_t expected; };
    const Case cases[] = {
        {3, 2, SeekOrigin::Begin, 2}, {3, 2, SeekOrigin::Current, 5}, {3, -2, SeekOrigin::End, 8},
        {3, 0, SeekOrigin::End, 10},  {3, -3, SeekOrigin::Current, 0},
    };
    for (const auto& c : cases) {
        MemoryStream s(std::vector<std::uint8_t>(10));
        s.set_Position(c.start);
        EXPECT_EQ(s.Seek(c.offset, c.origin), c.expected);
        EXPECT_EQ(s.Position(), c.expected);
    }
    MemoryStream s(std::vector<std::uint8_t>(10));
    // 10 - 11 = -1 lies before the start. A refused move must leave the position as it was, here
    // 0.
    EXPECT_THROW(s.Seek(-11, SeekOrigin::End), std::out_of_range);
    EXPECT_THROW(s.set_Position(-1), std::out_of_range);
    EXPECT_EQ(s.Position(), 0);
}

TEST(MemoryStreamTest, RangesOutsideTheBufferThrowInsteadOfTouchingMemory) {
    struct Case { int offset, count; };
    // For a 4-byte buffer {2, 3} would end at 5, and {5, 0} starts past the end, so it is refused
    // although it would copy nothing.
    const Case bad[] = {{-1, 1}, {0, -1}, {4, 1}, {0, 5}, {2, 3}, {5, 0}};
    for (const auto& c : bad) {
        MemoryStream s(std::vector<std::uint8_t>(10));
        std::vector<std::uint8_t> buf(4);
        EXPECT_THROW(s.Read(buf, c.offset, c.count), std::out_of_range) << c.offset << "," << c.count;
        EXPECT_THROW(s.Write(buf, c.offset, c.count), std::out_of_range) << c.offset << "," << c.count;
        EXPECT_EQ(s.Length(), 10);
    }
    MemoryStream s(std::vector<std::uint8_t>(10));
    std::vector<std::uint8_t> buf(4);
    EXPECT_EQ(s.Read(buf, 4, 0), 0);  // an empty range at the very end is fine
}

TEST(MemoryStreamTest, ReadOnlyAndDisposedStreamsRefuse) {
    MemoryStream ro(Bytes({1}), false);
    EXPECT_FALSE(ro.CanWrite());
    const auto data = Bytes({2});
    EXPECT_THROW(ro.Write(data, 0, 1), std::logic_error);
    EXPECT_EQ(ro.ToArray(), Bytes({1}));

    MemoryStream s(Bytes({1, 2}));
    s.Dispose();
    // Disposing twice must not throw.
    s.Dispose();
    EXPECT_FALSE(s.CanRead());
    EXPECT_FALSE(s.CanSeek());
    std::vector<std::uint8_t> buf(2);
    EXPECT_THROW(s.Read(buf, 0, 2), std::logic_error);
    EXPECT_THROW(s.Length(), std::logic_error);
}
