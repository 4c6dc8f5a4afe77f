#include "sound/SoundThread.h"

#include "sound/BeepHandoff.h"
#include "sound/DesktopBell.h"

#include <glib.h>
#include <pthread.h>

namespace quorave {

namespace {

constexpr std::chrono::milliseconds closingWait{200};

} // namespace

SoundThread::SoundThread(BeepHandoff &handoff)
    : m_handoff(handoff)
    , m_context(g_main_context_new())
    , m_thread([this] { run(); })
{
}

SoundThread::~SoundThread()
{
    m_stopping.store(true);
    g_main_context_wakeup(m_context);
    m_thread.join();
    g_main_context_unref(m_context);
}

void SoundThread::run()
{
    pthread_setname_np(pthread_self(), "quorave-sound");
    // GSettings and the server's connection report to this thread.
    g_main_context_push_thread_default(m_context);
    {
        DesktopBell bell(m_context, m_handoff);
        while (!m_stopping.load())
            g_main_context_iteration(m_context, TRUE);
        bell.close(closingWait);
    }
    g_main_context_pop_thread_default(m_context);
}

} // namespace quorave
