/*
 * Checks the AES-128 block encryption and the SHA-1 hash in two ways: against published test
 * vectors, and against OpenSSL over generated input. The vectors pin down known answers, while the
 * comparison covers many more keys, blocks and lengths. Expected values written as hex and results
 * returned as fixed arrays are both turned into byte vectors, so one equality check serves all the
 * tests. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "foundation/storage/Aes128.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads two digits per byte, so "69c4" gives 0x69 and 0xc4. A single digit left at the end is
// dropped.
Bytes Hex(const std::string& hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// The length comes from the array type, so one helper serves both the 16-byte block and the
// 20-byte digest.
template <std::size_t N>
Bytes ToBytes(const std::array<std::uint8_t, N>& a) { return {a.begin(), a.end()}; }

}  // namespace

TEST(Aes128Test, EncryptsThePublishedBlocks) {
    struct Case { const char* key; const char* plain; const char* cipher; };
    const Case cases[] = {
        // FIPS-197 appendix C.1.
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        // SP 800-38A F.1.1, ECB-AES128, its four blocks.
        {"2b7e151628aed2a6abf7158809cf4f3c", "6bc1bee22e409f96e93d7e117393172a", "3ad77bb40d7a3660a89ecaf32466ef97"},
        {"2b7e151628aed2a6abf7158809cf4f3c", "ae2d8a571e03ac9c9eb76fac45af8e51", "f5d3d58503b9699de785895a96fdbaaf"},
        {"2b7e151628aed2a6abf7158809cf4f3c", "30c81c46a35ce411e5fbc1191a0a52ef", "43b1cd7f598ece23881b00e3ed030688"},
        {"2b7e151628aed2a6abf7158809cf4f3c", "f69f2445df4f9b17ad2b417be66c3710", "7b0c785e27e8ad3f8223207104725dd4"},
    };
    for (const Case& c : cases) {
        const Bytes key = Hex(c.key), plain = Hex(c.plain);
        // The span has a fixed size and does not check the vector behind it, so each key and block
        // in the table must be 32 hex digits long.
        const Aes128 aes(std::span<const std::uint8_t, 16>(key.data(), 16));
        EXPECT_EQ(ToBytes(aes.EncryptBlock(std::span<const std::uint8_t, 16>(plain.data(), 16))), Hex(c.cipher)) << c.plain;
    }
}

TEST(Aes128Test, MatchesOpenSslOverManyKeysAndBlocks) {
    for (int k = 0; k < 64; ++k) {
        Bytes key(16), block(16);
        for (int i = 0; i < 16; ++i) {
            // The cast keeps the value modulo 256: k = 5 and i = 1 give 295 + 13 + 1 = 309, stored
            // as 53. The last term changes the step between bytes with every fourth key.
            key[i] = static_cast<std::uint8_t>(k * 59 + i * 13 + (k >> 2) * i);
            block[i] = static_cast<std::uint8_t>(k * 31 + i * 101);
        }
        Bytes expected(16);
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, key.data(), nullptr);
        // With padding off, one full block in gives one full block out, so no final call is
        // needed.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        int n = 0;
        EVP_EncryptUpdate(ctx, expected.data(), &n, block.data(), 16);
        EVP_CIPHER_CTX_free(ctx);
        const Aes128 aes(std::span<const std::uint8_t, 16>(key.data(), 16));
        EXPECT_EQ(ToBytes(aes.EncryptBlock(std::span<const std::uint8_t, 16>(block.data(), 16))), expected) << k;
    }
}

TEST(Sha1Test, HashesThePublishedMessages) {
    struct Case { std::string message; const char* digest; };
    // The third message has 56 bytes, so its padding spills into a second block. The last one
    // fills 15625 blocks exactly, so its padding takes a block of its own.
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Case& c : cases) {
        const Bytes m(c.message.begin(), c.message.end());
        EXPECT_EQ(ToBytes(Sha1(m)), Hex(c.digest)) << c.message.size();
    }
}

// Padding adds at least one marker byte and an 8-byte length: 55 bytes still fit in one block (55
// + 1 + 8 = 64), 56 need two. Lengths up to 200 cross this edge three times, at 55, 119 and 183.
TEST(Sha1Test, MatchesOpenSslAtEveryLengthAroundTheBlockEdges) {
    // The padding takes one or two blocks depending on the length mod 64.
    for (std::size_t n = 0; n <= 200; ++n) {
        Bytes m(n);
        // Adding the length changes the content too, so no message is just the start of the next
        // one.
        for (std::size_t i = 0; i < n; ++i) m[i] = static_cast<std::uint8_t>(i * 7 + n);
        Bytes expected(20);
        unsigned int len = 0;
        EVP_Digest(m.data(), m.size(), expected.data(), &len, EVP_sha1(), nullptr);
        EXPECT_EQ(ToBytes(Sha1(m)), expected) << n;
    }
}
