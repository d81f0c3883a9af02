/*
 * Wraps a base stream so that bytes are XORed with an AES key stream as they pass, and opens
 * bundle files through that wrapper when their name calls for it. AssetBundleDecryption loads the
 * encrypted file into memory and hands the engine an AesStream salted with the bundle name. The
 * constructor derives the key once; Read and Write go through ApplyKeyStream, which takes its
 * blocks from KeyBlock. The position lives only in the base stream, so seeking needs no cipher
 * work.
 */
#include "foundation/storage/AesStream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/storage/MemoryStream.h"
#include "spider/BundlePassword.h"

namespace {

// This is a view, not a copy, so the characters must outlive it. The AesStream constructor uses
// the salt only while it runs, which makes a view of the bundle name enough.
std::span<const std::uint8_t> Utf8Bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The whole file, or the reason it could not be read.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    std::uint8_t chunk[65536];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart and has
    // to be asked before fclose. After a read error, out may hold part of the file.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) error = path + ": read error";
    return !failed;
}

}  // namespace

AesStream::AesStream(std::shared_ptr<engine::Stream> base, std::span<const std::uint8_t> salt)
    : baseStream(std::move(base)) {
    // The other methods use baseStream without a null test, so a null one is refused here.
    if (!baseStream) throw std::invalid_argument("AesStream: no base stream");
    auto key = DeriveKey(SPIDER_BUNDLE_PASSWORD, salt);
    encryptor = std::make_unique<Aes128>(key);
    WipeBytes(key);
}

// Does nothing more if Dispose was called before. With autoDisposeBaseStream left true, the base
// stream is disposed of too, even if someone else still shares it.
AesStream::~AesStream() { Dispose(); }

// The order of password and salt, the count of 100 and the cut to 16 bytes are all part of the
// file format: change one and existing bundles no longer decrypt.
std::array<std::uint8_t, 16> AesStream::DeriveKey(std::string_view password, std::span<const std::uint8_t> salt) {
    // PBKDF1: T1 = SHA1(password || salt), Ti = SHA1(Ti-1), 100 in all.
    std::vector<std::uint8_t> input(password.begin(), password.end());
    input.insert(input.end(), salt.begin(), salt.end());
    std::array<std::uint8_t, 20> digest = Sha1(input);
    // Starts at 1 because the hash above is already the first of the 100.
    for (int i = 1; i < 100; ++i) digest = Sha1(digest);
    std::array<std::uint8_t, 16> key{};
    std::memcpy(key.data(), digest.data(), key.size());
    WipeBytes(digest);
    WipeBytes(input);
    return key;
}

void AesStream::CheckOpen() const {
    if (m_disposed) throw std::logic_error("AesStream: used after Dispose");
}

// The flag is tested first, so a disposed stream answers false here, where the calls guarded by
// CheckOpen throw.
bool AesStream::CanRead() const { return !m_disposed && baseStream->CanRead(); }
bool AesStream::CanSeek() const { return !m_disposed && baseStream->CanSeek(); }
bool AesStream::CanWrite() const { return !m_disposed && baseStream->CanWrite(); }

std::int64_t AesStream::Length() const {
    CheckOpen();
    return baseStream->Length();
}

std::int64_t AesStream::Position() const {
    CheckOpen();
    return baseStream->Position();
}

void AesStream::set_Position(std::int64_t value) {
    CheckOpen();
    baseStream->set_Position(value);
}

void AesStream::Flush() {
    CheckOpen();
    baseStream->Flush();
}

std::int64_t AesStream::Seek(std::int64_t offset, engine::SeekOrigin origin) {
    CheckOpen();
    return baseStream->Seek(offset, origin);
}

void AesStream::Dispose() {
    if (m_disposed) return;
    m_disposed = true;
    encryptor.reset();
    WipeBytes(m_keyBlock);
    if (autoDisposeBaseStream) baseStream->Dispose();
}

// The reference points at the cached block and holds its value until a call with another number.
// ApplyKeyStream never asks for block 0, so the first call always encrypts.
const std::array<std::uint8_t, 16>& AesStream::KeyBlock(std::uint64_t blockNumber) {
    if (blockNumber == m_keyBlockNumber) return m_keyBlock;
    std::array<std::uint8_t, 16> counter{};
    // Low byte first: block 258 (0x102) gives counter bytes 2, 1 and then zeros.
    for (int i = 0; i < 8; ++i) counter[i] = static_cast<std::uint8_t>(blockNumber >> (8 * i));
    m_keyBlock = encryptor->EncryptBlock(counter);
    m_keyBlockNumber = blockNumber;
    return m_keyBlock;
}

void AesStream::ApplyKeyStream(std::span<std::uint8_t> bytes, std::int64_t position) {
    auto p = static_cast<std::uint64_t>(position);
    // Position 40 uses byte 8 of block 3 (40 / 16 + 1 and 40 % 16). No earlier byte is needed, so
    // work can start anywhere, and applying the same XOR twice restores the data.
    for (std::size_t i = 0; i < bytes.size(); ++i, ++p) bytes[i] ^= KeyBlock(p / 16 + 1)[p % 16];
}

int AesStream::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    CheckOpen();
    CheckRange(buffer.size(), offset, count);
    // Taken before the read, because reading moves the base position on and the key stream must
    // start where the bytes did.
    const std::int64_t p = baseStream->Position();
    const int n = baseStream->Read(buffer, offset, count);
    if (n > 0) ApplyKeyStream(buffer.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(n)), p);
    return n;
}

void AesStream::Write(std::span<const std::uint8_t> buffer, int offset, int count) {
    CheckOpen();
    CheckRange(buffer.size(), offset, count);
    // The copy holds just the count bytes from offset on, which is why the base write below starts
    // at 0.
    std::vector<std::uint8_t> encrypted(buffer.begin() + offset, buffer.begin() + offset + count);
    ApplyKeyStream(encrypted, baseStream->Position());
    baseStream->Write(encrypted, 0, count);
}

// A marker matches anywhere in the name, with case respected. With no markers at all, no bundle
// counts as encrypted.
bool AesStream::IsEncrypted(std::string_view bundleName, const std::vector<std::string>& markers) {
    for (const auto& m : markers)
        if (bundleName.find(m) != std::string_view::npos) return true;
    return false;
}

// bundleName doubles as the salt, so it must be exactly the name the file was packed under;
// another name derives another key and yields garbage bytes, with no error from the cipher itself.
std::shared_ptr<engine::AssetBundle> AesStream::AssetBundleDecryption(const std::string& filePath,
                                                                      const std::string& bundleName,
                                                                      const std::vector<std::string>& markers) {
    // The bundle name decides, not the path: an install folder may hold a marker by chance.
    if (!IsEncrypted(bundleName, markers)) return engine::AssetBundle::LoadFromFile(filePath);

    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(filePath, bytes, error)) {
        engine::Debug::LogError("AesStream.AssetBundleDecryption:" + error);
        return nullptr;
    }
    auto file = std::make_shared<engine::MemoryStream>(std::move(bytes), false);
    auto decrypted = std::make_shared<AesStream>(std::move(file), Utf8Bytes(bundleName));
    return engine::AssetBundle::LoadFromStream(std::move(decrypted));
}
