#pragma once
// A sequence of bytes that can be read, written and moved around in, as the bundle loader reads it.
// Decorators (a decrypting stream) wrap another stream and pass most calls through.
#include <cstdint>
#include <span>

namespace engine {

enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

class Stream {
public:
    virtual ~Stream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanSeek() const = 0;
    virtual bool CanWrite() const = 0;
    virtual std::int64_t Length() const = 0;
    virtual std::int64_t Position() const = 0;
    virtual void set_Position(std::int64_t value) = 0;
    // Releases what the stream holds; later reads and writes throw std::logic_error. Safe to repeat.
    virtual void Dispose() = 0;
    virtual void Flush() = 0;
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;
    // Reads up to count bytes into buffer[offset..]; returns how many arrived (0 at the end).
    virtual int Read(std::span<std::uint8_t> buffer, int offset, int count) = 0;
    virtual void Write(std::span<const std::uint8_t> buffer, int offset, int count) = 0;

protected:
    // offset and count must lie inside the buffer; throws std::out_of_range otherwise.
    static void CheckRange(std::size_t bufferSize, int offset, int count);
};

}  // namespace engine
