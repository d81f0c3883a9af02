/*
 * Reads and writes a growable byte vector through one position that Read and Write share and
 * advance by the bytes they copy. Seeking moves only that position; the vector changes size only
 * in Write and Dispose. After Dispose, everything here but Dispose itself throws std::logic_error.
 */
#include "engine/storage/MemoryStream.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

MemoryStream::MemoryStream(std::vector<std::uint8_t> bytes, bool writable)
    : m_bytes(std::move(bytes)), m_writable(writable) {}

void MemoryStream::CheckOpen() const {
    if (m_disposed) throw std::logic_error("MemoryStream: used after Dispose");
}

std::int64_t MemoryStream::Length() const {
    CheckOpen();
    return static_cast<std::int64_t>(m_bytes.size());
}

std::int64_t MemoryStream::Position() const {
    CheckOpen();
    return m_position;
}

void MemoryStream::set_Position(std::int64_t value) {
    CheckOpen();
    // There is no upper limit: a position past the end is kept, and Read there returns 0.
    if (value < 0) throw std::out_of_range("MemoryStream: negative position");
    m_position = value;
}

void MemoryStream::Dispose() {
    m_disposed = true;
    // Swapping with an empty temporary releases the memory at once; clear() would keep the
    // capacity.
    std::vector<std::uint8_t>().swap(m_bytes);
}

std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    CheckOpen();
    std::int64_t base = 0;
    switch (origin) {
        case SeekOrigin::Begin: base = 0; break;
        case SeekOrigin::Current: base = m_position; break;
        case SeekOrigin::End: base = static_cast<std::int64_t>(m_bytes.size()); break;
    }
    // A negative target throws and leaves the position as it was. With 10 bytes, -4 from End gives
    // 6.
    set_Position(base + offset);
    return m_position;
}

int MemoryStream::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    CheckOpen();
    CheckRange(buffer.size(), offset, count);
    const auto size = static_cast<std::int64_t>(m_bytes.size());
    if (m_position >= size) return 0;
    // With 10 bytes, position 8 and count 5, this copies 2.
    const int n = static_cast<int>(std::min<std::int64_t>(count, size - m_position));
    std::copy_n(m_bytes.begin() + m_position, n, buffer.begin() + offset);
    m_position += n;
    return n;
}

void MemoryStream::Write(std::span<const std::uint8_t> buffer, int offset, int count) {
    CheckOpen();
    if (!m_writable) throw std::logic_error("MemoryStream: not writable");
    CheckRange(buffer.size(), offset, count);
    const auto end = static_cast<std::size_t>(m_position) + static_cast<std::size_t>(count);
    // Grows before begin() is taken, since resizing can invalidate iterators; a write inside the
    // data keeps the tail.
    if (end > m_bytes.size()) m_bytes.resize(end);
    std::copy_n(buffer.begin() + offset, count, m_bytes.begin() + m_position);
    m_position = static_cast<std::int64_t>(end);
}

std::vector<std::uint8_t> MemoryStream::ToArray() const {
    CheckOpen();
    return m_bytes;
}

}  // namespace engine
