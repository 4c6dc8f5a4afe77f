#include "sound/BeepHandoff.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace quorave {

BeepHandoff::BeepHandoff()
    : m_fd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{}

BeepHandoff::~BeepHandoff()
{
    if (m_fd >= 0)
        close(m_fd);
}

void BeepHandoff::request()
{
    if (m_fd < 0 || m_pending.exchange(true, std::memory_order_acq_rel))
        return;
    // Non-blocking: a counter that could overflow would only refuse.
    eventfd_write(m_fd, 1);
}

void BeepHandoff::requestServer()
{
    if (m_fd < 0)
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    if (now < m_nextServerTry.load(std::memory_order_acquire)
        || m_serverRequested.exchange(true, std::memory_order_acq_rel))
        return;
    eventfd_write(m_fd, 1);
}

bool BeepHandoff::take()
{
    // Emptied before the flag is cleared: the other way round, a beep arriving in between would
    // lose its wake-up.
    eventfd_t count = 0;
    eventfd_read(m_fd, &count);
    return m_pending.exchange(false, std::memory_order_acq_rel);
}

} // namespace quorave
