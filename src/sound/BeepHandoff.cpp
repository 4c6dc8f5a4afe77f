#include "sound/BeepHandoff.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace quorave {

BeepHandoff::BeepHandoff()
    : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

BeepHandoff::~BeepHandoff()
{
    if (m_fd >= 0)
        close(m_fd);
}

void BeepHandoff::request()
{
    if (m_fd < 0 || m_pending.exchange(true, std::memory_order_acq_rel))
        return;
    const std::uint64_t one = 1;
    // Non-blocking: a counter that could overflow would only refuse.
    [[maybe_unused]] const ssize_t written = write(m_fd, &one, sizeof one);
}

bool BeepHandoff::take()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_fd, &count, sizeof count);
    return m_pending.exchange(false, std::memory_order_acq_rel);
}

} // namespace quorave
