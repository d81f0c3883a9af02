#pragma once
// Reads a data bundle through AES-128 used as a counter-mode key stream, so the bundle is decrypted
// on the fly as the engine reads it, with no decrypted copy. Encrypting is the same operation, which is
// how the bundle packer makes the files.
//
// Key: PBKDF1 (SHA-1, 100 iterations) of the build's bundle password followed by the salt (the bundle
// name), first 16 bytes. The byte at position p is XORed with byte p % 16 of AES(key, block p / 16 + 1),
// a block being its number as 64-bit little endian followed by eight zero bytes.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/AssetBundle.h"
#include "engine/storage/Stream.h"
#include "foundation/storage/Aes128.h"

class AesStream : public engine::Stream {
public:
    // Bundles whose name holds this are data bundles, stored encrypted.
    static constexpr std::string_view kDataBundleMarker = "datas";

    AesStream(std::shared_ptr<engine::Stream> baseStream, std::span<const std::uint8_t> salt);
    ~AesStream() override;
    AesStream(const AesStream&) = delete;
    AesStream& operator=(const AesStream&) = delete;

    bool CanRead() const override;
    bool CanSeek() const override;
    bool CanWrite() const override;
    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void set_Position(std::int64_t value) override;
    // Releases the cipher and, with autoDisposeBaseStream, the base stream.
    void Dispose() override;
    void Flush() override;
    std::int64_t Seek(std::int64_t offset, engine::SeekOrigin origin) override;
    // Only the bytes the base stream delivered are decrypted; the rest of the buffer is left alone.
    int Read(std::span<std::uint8_t> buffer, int offset, int count) override;
    // Writes the encrypted bytes; the caller's buffer is left as it was.
    void Write(std::span<const std::uint8_t> buffer, int offset, int count) override;

    bool autoDisposeBaseStream = true;

    // Opens a bundle file, through the key stream when the bundle name holds one of the markers.
    // Null when it cannot be read or is not a bundle (the error is in the engine log).
    static std::shared_ptr<engine::AssetBundle> AssetBundleDecryption(const std::string& filePath,
                                                                      const std::string& bundleName,
                                                                      const std::vector<std::string>& markers);
    static bool IsEncrypted(std::string_view bundleName, const std::vector<std::string>& markers);

private:
    static std::array<std::uint8_t, 16> DeriveKey(std::string_view password, std::span<const std::uint8_t> salt);
    void CheckOpen() const;
    // XORs bytes with the key stream, bytes[0] taken as stream position `position`.
    void ApplyKeyStream(std::span<std::uint8_t> bytes, std::int64_t position);
    const std::array<std::uint8_t, 16>& KeyBlock(std::uint64_t blockNumber);

    std::shared_ptr<engine::Stream> baseStream;
    std::unique_ptr<Aes128> encryptor;
    // The last key block made: reads in small pieces encrypt each block once.
    std::uint64_t m_keyBlockNumber = 0;  // 0: none, blocks start at 1
    std::array<std::uint8_t, 16> m_keyBlock{};
    bool m_disposed = false;
};
