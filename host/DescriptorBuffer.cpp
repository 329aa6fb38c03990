/*
 * Gathers bytes in a 64 KiB array through the put area. drain writes them out when the array fills
 * (overflow), on flush (sync) and on destruction. It retries writes interrupted by a signal and
 * loops over short writes until everything buffered is out.
 */
#include "host/DescriptorBuffer.h"

#include <unistd.h>

#include <cerrno>

DescriptorBuffer::DescriptorBuffer(int descriptor) : descriptor_(descriptor) { setp(buffer_, buffer_ + sizeof buffer_); }

DescriptorBuffer::~DescriptorBuffer() { drain(); }

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!drain()) return traits_type::eof();
    // With the buffer drained there is room for c; an eof argument only asks for the flush.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() { return drain() ? 0 : -1; }

bool DescriptorBuffer::drain() {
    // Once a write has failed nothing more is written, so a later flush cannot leave a gap in the
    // output.
    if (error_ != 0) return false;
    for (char* next = pbase(); next < pptr();) {
        const ssize_t n = write(descriptor_, next, static_cast<size_t>(pptr() - next));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error_ = errno;
            return false;
        }
        next += n;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return true;
}
