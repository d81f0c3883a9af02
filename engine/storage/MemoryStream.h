#pragma once
// A stream over bytes held in memory: the whole bundle file once it is read, or a buffer being written.
#include <cstdint>
#include <vector>

#include "engine/storage/Stream.h"

namespace engine {

class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<std::uint8_t> bytes, bool writable = true);
    ~MemoryStream() override = default;

    bool CanRead() const override { return !m_disposed; }
    bool CanSeek() const override { return !m_disposed; }
    bool CanWrite() const override { return !m_disposed && m_writable; }
    std::int64_t Length() const override;
    std::int64_t Position() const override;
    void set_Position(std::int64_t value) override;
    void Dispose() override;
    void Flush() override {}
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    int Read(std::span<std::uint8_t> buffer, int offset, int count) override;
    // Writing past the end grows the stream; a gap before the write position reads as zeros.
    void Write(std::span<const std::uint8_t> buffer, int offset, int count) override;

    // A copy of every byte, whatever the position.
    std::vector<std::uint8_t> ToArray() const;

private:
    void CheckOpen() const;

    std::vector<std::uint8_t> m_bytes;
    std::int64_t m_position = 0;
    bool m_writable = true;
    bool m_disposed = false;
};

}  // namespace engine
