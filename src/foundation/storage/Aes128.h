#pragma once
// AES-128 block encryption (FIPS-197), the one operation the bundle key stream needs. Plain byte
// code: the bundle key is built into the program, so this keeps nothing secret, and it spares the
// start the cost of loading and setting up a general crypto library.
#include <array>
#include <cstdint>
#include <span>

class Aes128 {
public:
    explicit Aes128(std::span<const std::uint8_t, 16> key);
    ~Aes128();
    Aes128(const Aes128&) = delete;
    Aes128& operator=(const Aes128&) = delete;

    std::array<std::uint8_t, 16> EncryptBlock(std::span<const std::uint8_t, 16> block) const;

private:
    std::array<std::uint8_t, 176> m_roundKeys{};
};

// SHA-1 (FIPS 180-4) of a byte string.
std::array<std::uint8_t, 20> Sha1(std::span<const std::uint8_t> bytes);

// Overwrites bytes in a way the compiler does not leave out.
void WipeBytes(std::span<std::uint8_t> bytes);
