#pragma once

#include "game/Beeper.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace quorave::testing {

// The sound server with-pulse.sh started for this test run: stopped,
// paused and started again by the test.
class TestSoundServer
{
public:
    static bool isRunningTests() { return qEnvironmentVariableIsSet("QUORAVE_TEST_SINK"); }

    static pid_t pid()
    {
        QFile file(qEnvironmentVariable("QUORAVE_TEST_PULSE_PID_FILE"));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return pid_t(file.readAll().trimmed().toLongLong());
    }

    // Kills it outright, as a crash would, and waits until it is gone.
    static bool kill()
    {
        const pid_t server = pid();
        if (server <= 0 || ::kill(server, SIGKILL) != 0)
            return false;
        return QTest::qWaitFor([server] { return !isAlive(server); }, 10000);
    }
    static bool start()
    {
        QProcess script;
        script.start(QStringLiteral("bash"), {qEnvironmentVariable("QUORAVE_TEST_PULSE_START")});
        return script.waitForFinished(30000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
    }
    static bool pause() { return ::kill(pid(), SIGSTOP) == 0; }
    static bool resume() { return ::kill(pid(), SIGCONT) == 0; }

    static QString pactl(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("pactl"), arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // The blocks of `pactl list KIND` ("clients", "sink-inputs") that hold
    // the given property line, such as application.name = "QUORAVE".
    static QStringList listed(const QString &kind, const QString &property)
    {
        QStringList found;
        const QString text = pactl({QStringLiteral("list"), kind});
        const QStringList blocks = text.split(QStringLiteral("\n\n"));
        for (const QString &block : blocks) {
            if (block.contains(property))
                found.append(block);
        }
        return found;
    }

private:
    // Gone, or a zombie its new parent has yet to reap.
    static bool isAlive(pid_t process)
    {
        QFile status(QStringLiteral("/proc/%1/stat").arg(process));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const QByteArray stat = status.readAll();
        const qsizetype afterName = stat.lastIndexOf(')');
        return afterName > 0 && stat.mid(afterName + 2, 1) != "Z";
    }
};

// Sink inputs (sounds playing) as they come and go, reported by
// `pactl subscribe`. Only sounds seen coming are counted going: one that
// was already playing when the watch started would otherwise make the
// count of those playing one short.
class SinkInputWatch
{
public:
    SinkInputWatch()
    {
        m_clock.start();
        QObject::connect(&m_pactl, &QProcess::readyReadStandardOutput, &m_pactl, [this] { collect(); });
        m_pactl.start(QStringLiteral("pactl"), {QStringLiteral("subscribe")});
        m_pactl.waitForStarted();
    }
    ~SinkInputWatch()
    {
        m_pactl.kill();
        m_pactl.waitForFinished();
    }

    // pactl reports nothing of its own start: once it reports a client of
    // the test's own coming, it is listening.
    bool waitUntilListening()
    {
        return QTest::qWaitFor(
            [this] {
                TestSoundServer::pactl({QStringLiteral("info")});
                return QTest::qWaitFor([this] { return m_clientsSeen > 0; }, 200);
            },
            20000);
    }

    int created = 0;
    int removed = 0;
    int mostAtOnce = 0;

    // Since the watch started: when each sound came, and when the first went.
    QList<qint64> createdMs;
    qint64 firstRemovedMs = -1;

    int playing() const { return int(m_playing.size()); }
    void resetMost() { mostAtOnce = playing(); }

    // Waits until nothing plays and no sound has come or gone for `stillMs`
    // by the clock. After a stall the sink's monitor catches up on the lost
    // time in one burst of silence, so the recording cannot tell this.
    bool waitUntilStill(int stillMs, int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return playing() == 0 && m_clock.elapsed() - m_lastChangeMs >= stillMs; },
                               timeoutMs);
    }

private:
    void collect()
    {
        m_pending += m_pactl.readAllStandardOutput();
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            if (line.contains("on client"))
                ++m_clientsSeen;
            if (!line.contains("sink-input"))
                continue;
            const qsizetype hash = line.lastIndexOf('#');
            if (hash < 0)
                continue;
            const QByteArray index = line.mid(hash + 1).trimmed();
            if (line.contains("'new'")) {
                ++created;
                createdMs.append(m_clock.elapsed());
                m_playing.insert(index);
                m_lastChangeMs = m_clock.elapsed();
            } else if (line.contains("'remove'") && m_playing.remove(index)) {
                if (removed++ == 0)
                    firstRemovedMs = m_clock.elapsed();
                m_lastChangeMs = m_clock.elapsed();
            }
            mostAtOnce = std::max(mostAtOnce, playing());
        }
    }

    QProcess m_pactl;
    QElapsedTimer m_clock;
    QByteArray m_pending;
    int m_clientsSeen = 0;
    QSet<QByteArray> m_playing;
    qint64 m_lastChangeMs = 0;
};

// Counts the game's beeps on their way to another beeper.
class CountingRelay final : public Beeper
{
public:
    explicit CountingRelay(Beeper &next)
        : m_next(next)
    {}
    void beep() override
    {
        ++count;
        m_next.beep();
    }
    int count = 0;

private:
    Beeper &m_next;
};

} // namespace quorave::testing
