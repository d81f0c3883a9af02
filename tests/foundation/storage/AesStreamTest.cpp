/*
 * Checks a stream that XORs a position-based AES key stream over a base stream, salted with a
 * bundle name. Small helpers make a predictable plain text, run it through the stream and collect
 * the result. A separate OpenSSL calculation gives the expected key blocks, so the stream is also
 * tested against something other than itself. The tests share no state: each builds its own memory
 * stream, then reads, seeks, writes or disposes and compares bytes, position and errors.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/MemoryStream.h"
#include "foundation/storage/AesStream.h"
#include "spider/BundlePassword.h"

using engine::MemoryStream;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Utf8(const std::string& s) { return {s.begin(), s.end()}; }

// Gives the same bytes for the same length, and a shorter sample is a prefix of a longer one. The
// factor 37 is odd, so the values repeat only after 256 bytes; index 7 gives 270, stored as 14.
// Length 0 gives an empty vector.
Bytes Sample(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i * 37 + 11);
    return b;
}

// Reads the whole stream from `from` in pieces of `piece` bytes.
Bytes ReadAll(engine::Stream& s, std::int64_t from, int piece) {
    s.set_Position(from);
    Bytes out;
    Bytes buf(static_cast<std::size_t>(piece));
    // A read of 0 bytes ends the loop. The last piece may be short, so just the first n bytes are
    // copied; the rest of the buffer still holds bytes of the piece before.
    for (int n; (n = s.Read(buf, 0, piece)) > 0;) out.insert(out.end(), buf.begin(), buf.begin() + n);
    return out;
}

// Reading a stream of `plain` through the key stream of `salt`.
Bytes Transform(const Bytes& plain, const std::string& salt, int piece = 4096) {
    AesStream s(std::make_shared<MemoryStream>(plain), Utf8(salt));
    return ReadAll(s, 0, piece);
}

// The key stream worked out independently from its definition: PBKDF1-SHA1 x100 of password + salt,
// then AES-128 of block b = little-endian b followed by zeros.
Bytes ReferenceKeyBlock(const std::string& salt, std::uint64_t block) {
    std::string input = std::string(SPIDER_BUNDLE_PASSWORD) + salt;
    unsigned char h[20];
    unsigned int len = 0;
    EVP_Digest(input.data(), input.size(), h, &len, EVP_sha1(), nullptr);
    // One hash above and 99 here make the 100 rounds. Each round hashes the 20 bytes of the round
    // before, in place.
    for (int i = 0; i < 99; ++i) EVP_Digest(h, 20, h, &len, EVP_sha1(), nullptr);
    unsigned char counter[16] = {};
    // Lowest byte first: block 257 gives the bytes 1, 1 and then zeros. The upper eight bytes stay
    // zero.
    for (int i = 0; i < 8; ++i) counter[i] = static_cast<unsigned char>(block >> (8 * i));
    Bytes out(16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // The digest has 20 bytes, but AES-128 takes its key from the first 16 and ignores the other
    // four.
    EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, h, nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int n = 0;
    EVP_EncryptUpdate(ctx, out.data(), &n, counter, 16);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

}  // namespace

TEST(AesStreamTest, DecryptingAndEncryptingAreTheSameOperation) {
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 100u, 1000u}) {
        const Bytes plain = Sample(n);
        // Read over plain bytes encrypts; Read over the result gives the input back.
        const Bytes encrypted = Transform(plain, "datas/game");
        EXPECT_EQ(Transform(encrypted, "datas/game"), plain) << n;
        // Short inputs are left out because a difference is not certain there: two empty vectors
        // are equal, and a single byte may meet a zero key byte and stay as it was.
        if (n >= 16) {
            EXPECT_NE(encrypted, plain) << n;
        }
        // Write encrypts to the same bytes that Read produces.
        auto out = std::make_shared<MemoryStream>();
        AesStream writer(out, Utf8("datas/game"));
        writer.Write(plain, 0, static_cast<int>(n));
        EXPECT_EQ(out->ToArray(), encrypted) << n;
    }
}

TEST(AesStreamTest, TheKeyStreamDependsOnlyOnThePosition) {
    const Bytes cipher = Transform(Sample(100), "datas/game");
    for (int piece : {1, 7, 16, 33, 100}) EXPECT_EQ(Transform(Sample(100), "datas/game", piece), cipher) << piece;

    // Seeking around and reading out of order gives the same bytes at the same places.
    AesStream s(std::make_shared<MemoryStream>(Sample(100)), Utf8("datas/game"));
    Bytes buf(7);
    // The places are out of order and cross block edges: 15 and 47 are the last bytes of a block,
    // and 93 plus 7 ends exactly at byte 100.
    for (std::int64_t at : {93, 5, 64, 0, 47, 16, 15}) {
        s.Seek(at, engine::SeekOrigin::Begin);
        const int n = s.Read(buf, 0, 7);
        EXPECT_TRUE(std::equal(buf.begin(), buf.begin() + n, cipher.begin() + at)) << at;
    }
}

TEST(AesStreamTest, APositionUsesBlockPositionBy16PlusOneFromBytePositionMod16) {
    // Over zeros the output is the key stream itself.
    struct Case { std::int64_t position; std::uint64_t block; int byte; };
    // Position 20 gives block 20 / 16 + 1 = 2 and byte 20 % 16 = 4. Counting starts at block 1, so
    // block 0 is not used, and 4097 reaches a block number that needs two counter bytes.
    const Case cases[] = {{0, 1, 0}, {4, 1, 4}, {15, 1, 15}, {16, 2, 0}, {20, 2, 4},
                          {31, 2, 15}, {32, 3, 0}, {4097, 257, 1}};
    AesStream s(std::make_shared<MemoryStream>(Bytes(5000)), Utf8("datas/game"));
    for (const auto& c : cases) {
        s.set_Position(c.position);
        Bytes got(24);
        ASSERT_EQ(s.Read(got, 0, 24), 24);
        Bytes expected;
        // Three blocks give 48 bytes. Dropping at most 15 from the front leaves 33 or more, enough
        // for the 24 compared.
        for (std::uint64_t b = c.block; b < c.block + 3; ++b) {
            const Bytes k = ReferenceKeyBlock("datas/game", b);
            expected.insert(expected.end(), k.begin(), k.end());
        }
        expected.erase(expected.begin(), expected.begin() + c.byte);
        expected.resize(24);
        EXPECT_EQ(got, expected) << "position " << c.position;
    }
}

TEST(AesStreamTest, EachBundleNameGivesItsOwnKeyStream) {
    const Bytes plain = Sample(64);
    const Bytes game = Transform(plain, "datas/game");
    const Bytes ad = Transform(plain, "datas/ad");
    EXPECT_NE(game, ad);
    // Not just a shifted copy: no 16-byte block of one stream appears in the other.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_FALSE(std::equal(game.begin() + 16 * i, game.begin() + 16 * i + 16, ad.begin() + 16 * j));
    EXPECT_EQ(Transform(ad, "datas/ad"), plain);
    EXPECT_NE(Transform(ad, "datas/game"), plain);
}

TEST(AesStreamTest, AShortReadDecryptsOnlyWhatArrived) {
    AesStream s(std::make_shared<MemoryStream>(Sample(10)), Utf8("datas/game"));
    s.set_Position(6);
    Bytes buf(12, 0xAA);
    // From position 6 of 10 there are 4 bytes left, so the request for 10 returns 4 and fills
    // buf[2] to buf[5]. The 0xAA filler shows that nothing before or behind them was touched.
    EXPECT_EQ(s.Read(buf, 2, 10), 4);
    const Bytes cipher = Transform(Sample(10), "datas/game");
    EXPECT_TRUE(std::equal(buf.begin() + 2, buf.begin() + 6, cipher.begin() + 6));
    for (std::size_t i : {0u, 1u, 6u, 7u, 8u, 9u, 10u, 11u}) EXPECT_EQ(buf[i], 0xAA) << i;
}

TEST(AesStreamTest, WriteLeavesTheCallersBytesAsTheyWere) {
    const Bytes plain = Sample(40);
    Bytes mine = plain;
    auto out = std::make_shared<MemoryStream>();
    AesStream s(out, Utf8("datas/game"));
    s.Write(mine, 5, 30);
    EXPECT_EQ(mine, plain);
    EXPECT_EQ(s.Position(), 30);
    // The offset 5 belongs to the caller's buffer, not to the stream. The first byte written meets
    // key stream position 0, so the expected bytes come from transforming the slice, not from
    // slicing a transformed whole.
    const Bytes cipher = Transform(Bytes(plain.begin() + 5, plain.begin() + 35), "datas/game");
    EXPECT_EQ(out->ToArray(), cipher);
}

TEST(AesStreamTest, BadRangesThrowAndTouchNothing) {
    AesStream s(std::make_shared<MemoryStream>(Sample(10)), Utf8("datas/game"));
    Bytes buf(4, 0xAA);
    // Offset 2 plus count 3 is 5, one past the buffer of 4. The checks below need the refusal to
    // come before any byte or the position moves.
    EXPECT_THROW(s.Read(buf, 2, 3), std::out_of_range);
    EXPECT_THROW(s.Read(buf, -1, 1), std::out_of_range);
    EXPECT_THROW(s.Write(buf, 0, 5), std::out_of_range);
    EXPECT_EQ(buf, Bytes(4, 0xAA));
    EXPECT_EQ(s.Position(), 0);
    EXPECT_EQ(s.Length(), 10);
}

TEST(AesStreamTest, DisposingReleasesTheBaseStreamOnlyWhenAskedTo) {
    for (bool autoDispose : {true, false}) {
        auto base = std::make_shared<MemoryStream>(Sample(10));
        {
            AesStream s(base, Utf8("datas/game"));
            s.autoDisposeBaseStream = autoDispose;
            s.Dispose();
            EXPECT_FALSE(s.CanRead());
            Bytes buf(4);
            EXPECT_THROW(s.Read(buf, 0, 4), std::logic_error);
            // A second Dispose must pass quietly, while reading after the first one throws.
            s.Dispose();
        }
        EXPECT_EQ(base->CanRead(), !autoDispose);
    }
}
