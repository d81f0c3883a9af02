/*
 * Bounds check that stream implementations can share.
 */
#include "engine/storage/Stream.h"

#include <stdexcept>

namespace engine {

void Stream::CheckRange(std::size_t bufferSize, int offset, int count) {
    // Signs are tested first, because a negative int would become a huge size_t in the casts.
    if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > bufferSize)
        throw std::out_of_range("Stream: offset and count outside the buffer");
}

}  // namespace engine
