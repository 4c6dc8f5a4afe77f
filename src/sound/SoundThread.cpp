#include "sound/SoundThread.h"

#include "sound/BeepHandoff.h"

#include <QFile>

#include <dlfcn.h>
#include <glib.h>
#include <pthread.h>
#include <sched.h>

namespace quorave {

namespace {

using RunDesktopBell = void (*)(BeepHandoff &, GMainContext *, const std::atomic<bool> &);

} // namespace

const char *const SoundThread::moduleName = QUORAVE_SOUND_MODULE_FILE;

SoundThread::SoundThread(BeepHandoff &handoff, QStringList modules)
    : m_handoff(handoff)
    , m_modules(std::move(modules))
    , m_context(g_main_context_new())
    , m_thread([this] { run(); })
{}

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
    // The game's thread wakes this one at every beep. A batch thread never
    // preempts the thread that woke it, so the beep call returns at once
    // and the sound follows as soon as a core is free.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    // The module stays loaded to the end: GIO's types, once registered,
    // cannot go.
    void *module = nullptr;
    for (const QString &path : m_modules) {
        module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (module)
            break;
    }
    const auto runBell = module ? reinterpret_cast<RunDesktopBell>(dlsym(module, "quorave_run_desktop_bell")) : nullptr;
    if (!runBell)
        return;
    // GSettings and the server's connection report to this thread.
    g_main_context_push_thread_default(m_context);
    runBell(m_handoff, m_context, m_stopping);
    g_main_context_pop_thread_default(m_context);
}

} // namespace quorave
