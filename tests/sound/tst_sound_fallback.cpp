// Beeps where no sound server can be had: none running, a PULSE_SERVER
// that leads nowhere, a socket that is no sound server. Every beep rings
// the window system's bell at once, the game goes on, nothing is printed,
// no server is started, and the game keeps looking for one. --mute rings
// nothing and looks for nothing.

#include "sound/ServerConnection.h"
#include "sound/SoundBeeper.h"
#include "support/GameWindowFixture.h"
#include "support/StderrCapture.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

using namespace quorave;
using namespace quorave::testing;

namespace {

// Long enough for the game to have tried its server twice.
const int twoAttemptsMs = int(2 * ServerConnection::retryInterval.count() + 1000);

// A socket where the sound server should be that hangs up on every
// caller, counting them.
class HangingUpSocket
{
public:
    explicit HangingUpSocket(const QString &path)
    {
        QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] {
            while (QLocalSocket *caller = m_server.nextPendingConnection()) {
                ++callers;
                caller->abort();
                caller->deleteLater();
            }
        });
        m_server.listen(path);
    }
    bool isListening() const { return m_server.isListening(); }
    int callers = 0;

private:
    QLocalServer m_server;
};

} // namespace

class TestSoundFallback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void noServerRingsTheWindowSystemsBell_data();
    void noServerRingsTheWindowSystemsBell();
    void socketThatHangsUp_data();
    void socketThatHangsUp();
    void mutedRingsNothingAndLooksForNothing();

private:
    QTemporaryDir m_dir;
};

void TestSoundFallback::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A runtime folder where no server runs, and a home of the test's own:
    // the machine's own client settings, which may well allow starting a
    // server, stay in force.
    QDir().mkpath(m_dir.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", m_dir.filePath(QStringLiteral("runtime")).toUtf8());
    qputenv("HOME", m_dir.path().toUtf8());
    qunsetenv("PULSE_CLIENTCONFIG");
}

void TestSoundFallback::init()
{
    qunsetenv("PULSE_SERVER");
}

void TestSoundFallback::noServerRingsTheWindowSystemsBell_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("none running") << QString();
    QTest::newRow("a socket that is not there") << QStringLiteral("unix:/nonexistent/quorave/native");
    QTest::newRow("a port nobody listens on") << QStringLiteral("tcp:127.0.0.1:1");
    QTest::newRow("not an address") << QStringLiteral("{no such server}");
}

void TestSoundFallback::noServerRingsTheWindowSystemsBell()
{
    QFETCH(QString, server);
    if (!server.isEmpty())
        qputenv("PULSE_SERVER", server.toUtf8());
    StderrCapture errors;
    {
        CountingBeeper fallback;
        SoundBeeper sound(fallback);
        GameWindowFixture f(sound);
        sound.start({QStringLiteral(QUORAVE_SOUND_MODULE_PATH)});
        f.startGame();
        fallback.take();
        // Play on while the game tries its server: each beep rings the
        // window system's bell in the same call.
        QElapsedTimer clock;
        clock.start();
        int beeps = 0;
        while (clock.elapsed() < twoAttemptsMs) {
            f.answer()->setText(QStringLiteral("x"));
            QTest::mouseClick(f.okButton(), Qt::LeftButton);
            QCOMPARE(fallback.count, ++beeps);
            f.click(Qt::Key_Q);
            QCOMPARE(fallback.count, ++beeps);
            QTest::qWait(50);
        }
        QVERIFY(!sound.playsThroughServer());
        QCOMPARE(f.answerColor(), QColor(Qt::red));
        f.typeTarget();
        QTest::mouseClick(f.okButton(), Qt::LeftButton);
        QCOMPARE(f.counters().solvedCount, 1);
    }
    QCOMPARE(errors.take(), QByteArray());
    // No server was started on the game's behalf.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("runtime/pulse/native"))));
}

// The game calls a socket that is no sound server once at the start, then
// again only while the player beeps, every retryInterval at most: an idle
// game wakes for nothing, and every beep rings the window system's bell
// meanwhile. A game installed without its sound module (or with something
// else in its place) calls nothing and beeps the same. Neither says a word.
void TestSoundFallback::socketThatHangsUp_data()
{
    QTest::addColumn<QStringList>("modules");
    QTest::addColumn<bool>("calls");
    QTest::newRow("calls while beeping") << QStringList{QStringLiteral(QUORAVE_SOUND_MODULE_PATH)} << true;
    QTest::newRow("no sound module") << QStringList{m_dir.filePath(QStringLiteral("no-such-module.so")),
                                                    QCoreApplication::applicationFilePath()}
                                     << false;
}

void TestSoundFallback::socketThatHangsUp()
{
    QFETCH(QStringList, modules);
    QFETCH(bool, calls);
    const QString path = m_dir.filePath(QStringLiteral("hangs-up"));
    HangingUpSocket socket(path);
    QVERIFY(socket.isListening());
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + path).toUtf8());
    StderrCapture errors;
    {
        CountingBeeper fallback;
        SoundBeeper sound(fallback);
        sound.start(modules);
        const int first = calls ? 1 : 0;
        if (calls)
            QTRY_COMPARE_WITH_TIMEOUT(socket.callers, 1, twoAttemptsMs);
        // Nobody beeps: nobody calls.
        QTest::qWait(twoAttemptsMs);
        QCOMPARE(socket.callers, first);

        // Beeps every 50 ms for a while: a call now and then, no more.
        QElapsedTimer clock;
        clock.start();
        int beeps = 0;
        while (clock.elapsed() < twoAttemptsMs) {
            sound.beep();
            QCOMPARE(fallback.count, ++beeps);
            QTest::qWait(50);
        }
        const qint64 spanMs = clock.elapsed();
        if (calls) {
            QTRY_VERIFY_WITH_TIMEOUT(socket.callers >= first + 2, twoAttemptsMs);
            const int most = first + 1 + int(spanMs / ServerConnection::retryInterval.count());
            QVERIFY2(socket.callers <= most,
                     qPrintable(QStringLiteral("%1 calls in %2 ms").arg(socket.callers).arg(spanMs)));
        } else {
            QCOMPARE(socket.callers, 0);
        }
        QVERIFY(!sound.playsThroughServer());
    }
    QCOMPARE(errors.take(), QByteArray());
}

void TestSoundFallback::mutedRingsNothingAndLooksForNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("muted"));
    HangingUpSocket socket(path);
    QVERIFY(socket.isListening());
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + path).toUtf8());
    CountingBeeper fallback;
    SoundBeeper sound(fallback, SoundBeeper::Mode::Muted);
    GameWindowFixture f(sound);
    sound.start({QStringLiteral(QUORAVE_SOUND_MODULE_PATH)});
    f.startGame();
    for (int i = 0; i < 10; ++i)
        f.click(Qt::Key_Q);
    QCOMPARE(f.answer()->text(), QStringLiteral("qqqqqqqqqq"));
    // An unmuted game would have called twice by now.
    QTest::qWait(twoAttemptsMs);
    QCOMPARE(socket.callers, 0);
    QCOMPARE(fallback.count, 0);
    QVERIFY(!sound.playsThroughServer());
}

QTEST_MAIN(TestSoundFallback)
#include "tst_sound_fallback.moc"
