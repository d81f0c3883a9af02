/*
 * Implements AES-128 encryption of single blocks, SHA-1 hashing and a byte wipe with plain integer
 * arithmetic. The Aes128 constructor expands the key into 11 round keys, which EncryptBlock only
 * reads, so one object can encrypt many blocks; the destructor wipes them. Sha1 is independent of
 * the cipher and keeps no state between calls. Only the encrypt direction exists, which is enough
 * for a counter-mode key stream.
 */
#include "foundation/storage/Aes128.h"

#include <cstring>
#include <vector>

namespace {

// Indexed by a byte value. Key expansion and the SubBytes step both read it, so a changed entry
// can alter the round keys as well as the blocks.
constexpr std::uint8_t kSbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// Doubles a byte in the AES field: shift left and, if the top bit was set, XOR with 0x1b. 0x57
// gives 0xae; 0x80 becomes 0x100, then 0x11b, and the cast keeps 0x1b.
constexpr std::uint8_t Times2(std::uint8_t b) { return static_cast<std::uint8_t>((b << 1) ^ ((b >> 7) * 0x1b)); }

// n must be 1 to 31, since a shift by 32 is undefined; the calls here use 1, 5 and 30.
constexpr std::uint32_t Rotl(std::uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

}  // namespace

Aes128::Aes128(std::span<const std::uint8_t, 16> key) {
    std::memcpy(m_roundKeys.data(), key.data(), 16);
    std::uint8_t rcon = 1;
    // Each 4-byte word is the word 16 bytes back XORed with the word just before it, so the words
    // have to be made in order.
    for (int i = 16; i < 176; i += 4) {
        std::uint8_t t[4] = {m_roundKeys[i - 4], m_roundKeys[i - 3], m_roundKeys[i - 2], m_roundKeys[i - 1]};
        // The first word of each round key gets extra mixing: rotate by one byte, substitute, add
        // the round constant. This runs ten times, for i = 16 up to 160, while rcon goes 1, 2, 4
        // up to 0x80, then 0x1b and 0x36.
        if (i % 16 == 0) {
            // t[0] is overwritten first, but its old value is still needed for t[3].
            const std::uint8_t first = t[0];
            t[0] = static_cast<std::uint8_t>(kSbox[t[1]] ^ rcon);
            t[1] = kSbox[t[2]];
            t[2] = kSbox[t[3]];
            t[3] = kSbox[first];
            rcon = Times2(rcon);
        }
        for (int j = 0; j < 4; ++j) m_roundKeys[i + j] = static_cast<std::uint8_t>(m_roundKeys[i - 16 + j] ^ t[j]);
    }
}

Aes128::~Aes128() { WipeBytes(m_roundKeys); }

std::array<std::uint8_t, 16> Aes128::EncryptBlock(std::span<const std::uint8_t, 16> block) const {
    // The state column by column: s[4 * c + r] is row r of column c.
    std::array<std::uint8_t, 16> s{};
    // Round key 0 goes in before the first round, which leaves keys 1 to 10 for the loop.
    for (int i = 0; i < 16; ++i) s[i] = static_cast<std::uint8_t>(block[i] ^ m_roundKeys[i]);
    for (int round = 1; round <= 10; ++round) {
        // A second array is needed because ShiftRows reads from other columns of s, which writing
        // in place would already have changed.
        std::array<std::uint8_t, 16> t{};
        // SubBytes and ShiftRows: row r moves r columns to the left.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) t[4 * c + r] = kSbox[s[4 * ((c + r) % 4) + r]];
        // AES leaves MixColumns out of the last round.
        if (round < 10) {
            for (int c = 0; c < 4; ++c) {
                std::uint8_t* col = &t[4 * c];
                // The old bytes are saved first, as each output depends on all four. a0 ^ all ^
                // Times2(a0 ^ a1) equals 2*a0 ^ 3*a1 ^ a2 ^ a3 in the field, with a single
                // doubling.
                const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3], all = a0 ^ a1 ^ a2 ^ a3;
                col[0] = static_cast<std::uint8_t>(a0 ^ all ^ Times2(a0 ^ a1));
                col[1] = static_cast<std::uint8_t>(a1 ^ all ^ Times2(a1 ^ a2));
                col[2] = static_cast<std::uint8_t>(a2 ^ all ^ Times2(a2 ^ a3));
                col[3] = static_cast<std::uint8_t>(a3 ^ all ^ Times2(a3 ^ a0));
            }
        }
        for (int i = 0; i < 16; ++i) s[i] = static_cast<std::uint8_t>(t[i] ^ m_roundKeys[16 * round + i]);
    }
    return s;
}

std::array<std::uint8_t, 20> Sha1(std::span<const std::uint8_t> bytes) {
    std::uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    // The message, a one bit, zeros, and its length in bits (64-bit big endian), in 64-byte blocks.
    std::vector<std::uint8_t> m(bytes.begin(), bytes.end());
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    // The one bit goes in even when the message already fills a block. 55 bytes still fit one
    // block with padding and length (55 + 1 + 8 = 64); 56 bytes need two.
    m.push_back(0x80);
    while (m.size() % 64 != 56) m.push_back(0);
    for (int i = 7; i >= 0; --i) m.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    for (std::size_t at = 0; at < m.size(); at += 64) {
        std::uint32_t w[80];
        for (int i = 0; i < 16; ++i)
            w[i] = (std::uint32_t{m[at + 4 * i]} << 24) | (std::uint32_t{m[at + 4 * i + 1]} << 16) |
                   (std::uint32_t{m[at + 4 * i + 2]} << 8) | m[at + 4 * i + 3];
        for (int i = 16; i < 80; ++i) w[i] = Rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; ++i) {
            std::uint32_t f, k;
            if (i < 20) { f = (b & c) | (~b & d); k = 0x5A827999; }
            else if (i < 40) { f = b ^ c ^ d; k = 0x6ED9EBA1; }
            else if (i < 60) { f = (b & c) | (b & d) | (c & d); k = 0x8F1BBCDC; }
            else { f = b ^ c ^ d; k = 0xCA62C1D6; }
            const std::uint32_t t = Rotl(a, 5) + f + e + k + w[i];
            e = d; d = c; c = Rotl(b, 30); b = a; a = t;
        }
        // The result is added to the running state, which carries over into the next block. The
        // sums wrap modulo 2^32, as SHA-1 requires.
        h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e;
    }
    // m holds a copy of the message, which is password material when DeriveKey calls, so it is
    // cleared before its memory is released.
    WipeBytes(m);
    std::array<std::uint8_t, 20> out{};
    // The output is big endian: byte 0 is the top byte of h[0], and byte 5 is bits 16 to 23 of
    // h[1].
    for (int i = 0; i < 20; ++i) out[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return out;
}

void WipeBytes(std::span<std::uint8_t> bytes) {
    // Writes through a volatile pointer have to be kept, even when the buffer is never read again.
    volatile std::uint8_t* p = bytes.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) p[i] = 0;
}
