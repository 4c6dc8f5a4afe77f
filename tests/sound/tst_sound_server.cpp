// The game's beeps at a real sound server: a PulseAudio of the test's own
// (tests/support/with-pulse.sh) with a null sink, whose monitor is recorded.
// GNOME's sound settings come from a schema of the test's own, kept in a
// key file the test writes as the desktop would.

#include "app/CommandLine.h"
#include "sound/ServerConnection.h"
#include "sound/SoundBeeper.h"
#include "support/GameWindowFixture.h"
#include "support/MonitorRecording.h"
#include "support/SoundThemeFixture.h"
#include "support/StderrCapture.h"
#include "support/TestSoundServer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gio/gio.h>

#include <chrono>

using namespace quorave;
using namespace quorave::testing;

namespace {

constexpr int serverTimeoutMs = 20000;

// The game's main window with its beeps played by the sound server.
struct SoundGame {
    explicit SoundGame(SoundBeeper::Mode mode = SoundBeeper::Mode::Audible)
        : sound(fallback, mode)
    {
        sound.start({QStringLiteral(QUORAVE_SOUND_MODULE_PATH)});
        game.startGame();
        // Counted from here on: starting took two beeps, maybe before the
        // server held the bell.
        fallback.take();
        beeps.count = 0;
    }

    CountingBeeper fallback;
    SoundBeeper sound;
    CountingRelay beeps{sound};
    GameWindowFixture game{beeps};
};

enum class Action { WrongAnswer, WrongKey, PunctuationKey };

// One beep of the game: a wrong answer given with OK, a letter key's
// press, a punctuation key's release.
void act(GameWindowFixture &f, Action action)
{
    switch (action) {
    case Action::WrongAnswer:
        f.answer()->setText(QStringLiteral("x"));
        QTest::mouseClick(f.okButton(), Qt::LeftButton);
        break;
    case Action::WrongKey:
        f.click(Qt::Key_Q);
        break;
    case Action::PunctuationKey:
        f.sendKey(QEvent::KeyPress, Qt::Key_Comma, 59);
        f.sendKey(QEvent::KeyRelease, Qt::Key_Comma, 59);
        break;
    }
}

// How long the sound that starts at `onset` lasts, in seconds.
double soundSeconds(const MonitorRecording &recording, qint64 onset)
{
    const auto &samples = recording.samples();
    qint64 last = onset;
    for (qint64 i = onset; i < qint64(samples.size()) && i - last < quietBeforeOnset; ++i) {
        if (std::abs(samples[std::size_t(i)]) > loudSample)
            last = i;
    }
    return double(last - onset) / monitorRate;
}

QString settingsKeyFile()
{
    return QDir::homePath() + QStringLiteral("/.config/glib-2.0/settings/keyfile");
}

// GNOME's sound settings as the desktop writes them.
void writeDesktopSettings(const QString &theme, bool eventSounds)
{
    QDir().mkpath(QFileInfo(settingsKeyFile()).path());
    QFile file(settingsKeyFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("[org/gnome/desktop/sound]\ntheme-name='%1'\nevent-sounds=%2\n")
                   .arg(theme, eventSounds ? QStringLiteral("true") : QStringLiteral("false"))
                   .toUtf8());
}

} // namespace

class TestSoundServerBeeps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void eachBeepIsHeard_data();
    void eachBeepIsHeard();
    void muteMakesNoSound();
    void burstEndsWithinASecond();
    void threeSoundAtOnce();
    void stalledServerNeverHoldsTheGame();
    void streamCarriesTheGamesName();
    void serverKilledAndBack();
    void bellPutBackWhenTakenFromTheCache();
    void eventSoundsOffFromTheStart();
    void bellFromTheDesktopsTheme_data();
    void bellFromTheDesktopsTheme();
    void desktopSettingsFollowedWhilePlaying();

private:
    QTemporaryDir m_data;
    QString m_dataDirs;
    GSettings *m_settingsWatch = nullptr;
};

void TestSoundServerBeeps::initTestCase()
{
    if (!TestSoundServer::isRunningTests())
        QSKIP("needs the sound server of tests/support/with-pulse.sh");
    QVERIFY(m_data.isValid());
    QCOMPARE(qgetenv("GSETTINGS_BACKEND"), QByteArray("keyfile"));
    // The key file is watched by the thread that first reads settings, and
    // each game's sound thread here ends with its test: the test's own
    // main loop watches it for the whole run, as a desktop's settings
    // service would.
    writeDesktopSettings(QStringLiteral("freedesktop"), true);
    m_settingsWatch = g_settings_new("org.gnome.desktop.sound");
    m_dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    // Sound themes of the test's own, in the user's data folder, which is
    // looked at first: "freedesktop" there hides the installed one.
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    QVERIFY(writeStereoTheme(m_data.path(), QStringLiteral("freedesktop")));
    QVERIFY(writeToneWav(m_data.path() + QStringLiteral("/sounds/freedesktop/stereo/bell.wav"), 0.3));
    QVERIFY(writeStereoTheme(m_data.path(), QStringLiteral("quorave-long"), QStringLiteral("freedesktop")));
    QVERIFY(writeToneWav(m_data.path() + QStringLiteral("/sounds/quorave-long/stereo/bell-window-system.wav"), 0.6));
    QVERIFY(writeStereoTheme(m_data.path(), QStringLiteral("quorave-quiet"), QStringLiteral("freedesktop")));
    QVERIFY(touch(m_data.path() + QStringLiteral("/sounds/quorave-quiet/stereo/bell.disabled")));
}

void TestSoundServerBeeps::cleanupTestCase()
{
    if (m_settingsWatch)
        g_object_unref(m_settingsWatch);
}

void TestSoundServerBeeps::init()
{
    writeDesktopSettings(QStringLiteral("freedesktop"), true);
}

void TestSoundServerBeeps::cleanup()
{
    // A test that failed half-way leaves the server running for the next.
    TestSoundServer::resume();
    if (TestSoundServer::pid() <= 0 || ::kill(TestSoundServer::pid(), 0) != 0)
        TestSoundServer::start();
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    qputenv("XDG_DATA_DIRS", m_dataDirs.toUtf8());
}

// Each beep the game makes is one sound at the sink, on its own.
void TestSoundServerBeeps::eachBeepIsHeard_data()
{
    QTest::addColumn<Action>("action");
    QTest::newRow("wrong answer") << Action::WrongAnswer;
    QTest::newRow("wrong key") << Action::WrongKey;
    QTest::newRow("punctuation key") << Action::PunctuationKey;
}

void TestSoundServerBeeps::eachBeepIsHeard()
{
    QFETCH(Action, action);
    SoundGame s;
    QTRY_VERIFY_WITH_TIMEOUT(s.sound.playsThroughServer(), serverTimeoutMs);
    MonitorRecording recording;
    QVERIFY(recording.waitUntilRecording());
    s.beeps.count = 0;
    constexpr int rounds = 3;
    for (int round = 1; round <= rounds; ++round) {
        act(s.game, action);
        QCOMPARE(s.beeps.count, round);
        QVERIFY(recording.waitForOnsets(std::size_t(round)));
        QVERIFY(recording.waitForQuiet());
    }
    QCOMPARE(recording.onsets().size(), std::size_t(rounds));
    QCOMPARE(s.fallback.count, 0);
}

// --mute: no sound, and no window-system bell either; the game is the same.
void TestSoundServerBeeps::muteMakesNoSound()
{
    SoundGame s(readCommandLine({QStringLiteral("quorave"), QStringLiteral("--mute")}).soundMode);
    MonitorRecording recording;
    QVERIFY(recording.waitUntilRecording());
    for (Action action : {Action::WrongAnswer, Action::WrongKey, Action::PunctuationKey})
        act(s.game, action);
    QCOMPARE(s.beeps.count, 3);
    QCOMPARE(s.game.answerColor(), QColor(Qt::red));
    QVERIFY(recording.waitForFrames(recording.frames() + monitorRate));
    QVERIFY(recording.onsets().empty());
    QCOMPARE(s.fallback.count, 0);
    QVERIFY(!s.sound.playsThroughServer());
    QVERIFY(
        TestSoundServer::listed(QStringLiteral("clients"), QStringLiteral("application.name = \"QUORAVE\"")).isEmpty());
}

// 500 wrong keys in a second: a few sounds at once at most, and silence
// within a second of the last.
void TestSoundServerBeeps::burstEndsWithinASecond()
{
    SoundGame s;
    QTRY_VERIFY_WITH_TIMEOUT(s.sound.playsThroughServer(), serverTimeoutMs);
    MonitorRecording recording;
    QVERIFY(recording.waitUntilRecording());
    SinkInputWatch watch;
    QVERIFY(watch.waitUntilListening());

    QElapsedTimer clock;
    clock.start();
    constexpr int keys = 500;
    for (int i = 0; i < keys; ++i) {
        while (clock.elapsed() < i * 2)
            QCoreApplication::processEvents();
        s.game.click(Qt::Key_Q);
    }
    const double burstSeconds = clock.elapsed() / 1000.0;
    QCOMPARE(s.beeps.count, keys);
    QCOMPARE(s.fallback.count, 0);

    // Measured on the sink's own time line: from the first sound of the
    // burst to the last, no more than the burst and a second.
    QVERIFY(recording.waitForOnsets(1));
    QVERIFY(recording.waitForQuiet());
    const qint64 first = recording.onsets().front();
    const double heard = double(recording.lastLoudFrame() - first) / monitorRate;
    QVERIFY2(heard < burstSeconds + 1.0,
             qPrintable(QStringLiteral("%1 s of sound for a burst of %2 s").arg(heard).arg(burstSeconds)));
    QTRY_COMPARE_WITH_TIMEOUT(watch.playing(), 0, serverTimeoutMs);
    QVERIFY2(watch.created > 20, qPrintable(QString::number(watch.created)));
    // The oldest is cut once the server has started the newest.
    QVERIFY2(watch.mostAtOnce <= int(ServerConnection::mostSounding) + 1,
             qPrintable(QString::number(watch.mostAtOnce)));
}

// Three beeps in quick succession sound together, none cut short: the
// oldest is cut only for a fourth.
void TestSoundServerBeeps::threeSoundAtOnce()
{
    writeDesktopSettings(QStringLiteral("quorave-long"), true);
    SoundGame s;
    QTRY_VERIFY_WITH_TIMEOUT(s.sound.playsThroughServer(), serverTimeoutMs);
    constexpr int together = 3;
    constexpr qint64 bellMs = 600;
    // A busy machine may space the beeps out so far that the first nearly
    // ends on its own before the third starts: such a round tells nothing,
    // and another is played.
    bool told = false;
    for (int round = 0; round < 10 && !told; ++round) {
        SinkInputWatch watch;
        QVERIFY(watch.waitUntilListening());
        for (int beep = 1; beep <= together; ++beep) {
            act(s.game, Action::WrongKey);
            QTRY_VERIFY_WITH_TIMEOUT(watch.created >= beep, serverTimeoutMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(watch.playing() == 0, serverTimeoutMs);
        QCOMPARE(watch.created, together);
        const qint64 thirdAfter = watch.createdMs.last() - watch.createdMs.first();
        if (thirdAfter > bellMs / 2)
            continue;
        told = true;
        // The first sound went at its end, not when the third came.
        const qint64 firstLasted = watch.firstRemovedMs - watch.createdMs.first();
        QVERIFY2(firstLasted >= bellMs - 100,
                 qPrintable(QStringLiteral("the third came after %1 ms, the first went after %2 ms")
                                .arg(thirdAfter)
                                .arg(firstLasted)));
    }
    QVERIFY(told);
    QCOMPARE(s.fallback.count, 0);
}

// While the server stalls, beeps return at once and pile up nowhere: once
// it wakes, two sounds at most follow.
void TestSoundServerBeeps::stalledServerNeverHoldsTheGame()
{
    SoundGame s;
    QTRY_VERIFY_WITH_TIMEOUT(s.sound.playsThroughServer(), serverTimeoutMs);
    SinkInputWatch watch;
    QVERIFY(watch.waitUntilListening());
    // The beeps of the game's start may still be on their way on a busy
    // machine: one more, heard and followed by a second of silence, comes
    // after all of them.
    MonitorRecording recording;
    QVERIFY(recording.waitUntilRecording());
    s.game.click(Qt::Key_Q);
    QVERIFY(recording.waitForOnsets(1));
    QVERIFY(recording.waitForQuiet(monitorRate));
    QTRY_COMPARE_WITH_TIMEOUT(watch.playing(), 0, serverTimeoutMs);
    const int before = watch.created;
    QVERIFY(TestSoundServer::pause());
    for (int i = 0; i < 500; ++i)
        s.game.click(Qt::Key_Q);
    QCOMPARE(s.beeps.count, 501);
    QVERIFY(TestSoundServer::resume());
    // What the storm left plays once the server wakes, and then a second
    // and a half without a sound: two sounds at most.
    QTRY_VERIFY_WITH_TIMEOUT(watch.created > before, serverTimeoutMs);
    QVERIFY(watch.waitUntilStill(1500));
    QVERIFY(recording.waitForQuiet(monitorRate));
    const int afterStorm = watch.created - before;
    QVERIFY2(afterStorm <= 2, qPrintable(QString::number(afterStorm)));
    // A beep made now is heard, on its own.
    // Counted from within the second of silence, which an onset needs before it.
    const qint64 quietSince = recording.frames() - quietBeforeOnset;
    s.game.click(Qt::Key_Q);
    QVERIFY(recording.waitForOnsets(1, quietSince));
    // The monitor may hear the sound before pactl reports it.
    QTRY_COMPARE_WITH_TIMEOUT(watch.created - before, afterStorm + 1, serverTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(watch.playing(), 0, serverTimeoutMs);
    QCOMPARE(watch.created - before, afterStorm + 1);
    QCOMPARE(s.fallback.count, 0);
}

// The desktop's mixer shows the game by its name and icon, and the sound
// as an event.
void TestSoundServerBeeps::streamCarriesTheGamesName()
{
    SoundGame s;
    QTRY_VERIFY_WITH_TIMEOUT(s.sound.playsThroughServer(), serverTimeoutMs);
    const QString name = QStringLiteral("application.name = \"QUORAVE\"");
    const QStringList expected{
        QStringLiteral("application.id = \"" QUORAVE_APP_ID "\""),
        QStringLiteral("application.icon_name = \"" QUORAVE_APP_ID "\""),
        QStringLiteral("media.role = \"event\""),
    };
    const QStringList clients = TestSoundServer::listed(QStringLiteral("clients"), name);
    QCOMPARE(clients.size(), 1);
    for (const QString &line : expected)
        QVERIFY2(clients.first().contains(line), qPrintable(clients.first()));

    // A sound is listed while it plays: beep until one is seen.
    QStringList playing;
    QVERIFY(QTest::qWaitFor(
        [&] {
            s.game.click(Qt::Key_Q);
            playing = TestSoundServer::listed(QStringLiteral("sink-inputs"), name);
            return !playing.isEmpty();
        },
        serverTimeoutMs));
    for (const QString &line : expected)
        QVERIFY2(playing.first().contains(line), qPrintable(playing.first()));
    // What the mixer names the sound itself.
    QVERIFY2(playing.first().contains(QStringLiteral("media.name = \"Bell\"")), qPrintable(playing.first()));
}

// The server dies under the game: beeps ring the window system's bell at
// once, nothing is printed, the game goes on; the server comes back and so
// does the sound.
void TestSoundServerBeeps::serverKilledAndBack()
{
    StderrCapture errors;
    SoundGame s;
    QTRY_VERIFY_WITH_TIMEOUT(s.sound.playsThroughServer(), serverTimeoutMs);

    QVERIFY(TestSoundServer::kill());
    QTRY_VERIFY_WITH_TIMEOUT(!s.sound.playsThroughServer(), serverTimeoutMs);
    for (int round = 1; round <= 3; ++round) {
        act(s.game, Action::WrongAnswer);
        QCOMPARE(s.fallback.count, round);
    }
    QCOMPARE(s.game.answerColor(), QColor(Qt::red));
    s.game.typeTarget();
    QTest::mouseClick(s.game.okButton(), Qt::LeftButton);
    QCOMPARE(s.game.counters().solvedCount, 1);

    QVERIFY(TestSoundServer::start());
    // The game looks for its server again as the player beeps; until it has
    // it, each beep rings the window system's bell.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const int before = s.fallback.count;
            act(s.game, Action::WrongAnswer);
            QTest::qWait(100);
            return s.fallback.count == before;
        },
        serverTimeoutMs));
    QVERIFY(s.sound.playsThroughServer());
    MonitorRecording recording;
    QVERIFY(recording.waitUntilRecording());
    const int rung = s.fallback.count;
    act(s.game, Action::WrongAnswer);
    QVERIFY(recording.waitForOnsets(1));
    QCOMPARE(s.fallback.count, rung);
    QCOMPARE(errors.take(), QByteArray());
}

// Another program (or a second copy of the game, leaving) takes the bell
// out of the server's cache: the game puts it back, and its beeps are heard
// again.
void TestSoundServerBeeps::bellPutBackWhenTakenFromTheCache()
{
    SoundGame s;
    QTRY_VERIFY_WITH_TIMEOUT(s.sound.playsThroughServer(), serverTimeoutMs);
    const QString bell = QString::fromLatin1(ServerConnection::sampleName);
    QVERIFY(TestSoundServer::pactl({QStringLiteral("list"), QStringLiteral("samples")}).contains(bell));
    TestSoundServer::pactl({QStringLiteral("remove-sample"), bell});
    QVERIFY(!TestSoundServer::pactl({QStringLiteral("list"), QStringLiteral("samples")}).contains(bell));

    MonitorRecording recording;
    QVERIFY(recording.waitUntilRecording());
    QVERIFY(QTest::qWaitFor(
        [&] {
            act(s.game, Action::WrongAnswer);
            return recording.waitForOnsets(1, 0, 300);
        },
        serverTimeoutMs));
    QVERIFY(TestSoundServer::pactl({QStringLiteral("list"), QStringLiteral("samples")}).contains(bell));
    QVERIFY(s.sound.playsThroughServer());
}

// The desktop has event sounds off before the game starts: the game loads
// its bell all the same, but every beep rings the window system's bell.
void TestSoundServerBeeps::eventSoundsOffFromTheStart()
{
    writeDesktopSettings(QStringLiteral("freedesktop"), false);
    QTRY_VERIFY_WITH_TIMEOUT(!g_settings_get_boolean(m_settingsWatch, "event-sounds"), serverTimeoutMs);
    SoundGame s;
    const QString bell = QString::fromLatin1(ServerConnection::sampleName);
    QTRY_VERIFY_WITH_TIMEOUT(TestSoundServer::pactl({QStringLiteral("list"), QStringLiteral("samples")}).contains(bell),
                             serverTimeoutMs);
    MonitorRecording recording;
    QVERIFY(recording.waitUntilRecording());
    // Long after the bell was loaded, still none is played.
    constexpr int beeps = 20;
    for (int i = 1; i <= beeps; ++i) {
        act(s.game, Action::WrongKey);
        QCOMPARE(s.fallback.count, i);
        QTest::qWait(50);
    }
    QVERIFY(!s.sound.playsThroughServer());
    QVERIFY(recording.waitForFrames(recording.frames() + monitorRate / 2));
    QVERIFY(recording.onsets().empty());
}

// Which bell plays: the desktop's theme's, its parent's, the game's own
// tone where no theme has one; none where the theme silences it.
void TestSoundServerBeeps::bellFromTheDesktopsTheme_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("installedThemes");
    QTest::addColumn<double>("seconds");
    QTest::newRow("the theme's bell-window-system") << QStringLiteral("quorave-long") << true << 0.6;
    QTest::newRow("a theme not installed: freedesktop's bell") << QStringLiteral("no-such-theme") << true << 0.3;
    QTest::newRow("no theme at all: the built-in tone") << QStringLiteral("freedesktop") << false << 0.15;
    QTest::newRow("the theme silences the bell") << QStringLiteral("quorave-quiet") << true << 0.0;
}

void TestSoundServerBeeps::bellFromTheDesktopsTheme()
{
    QFETCH(QString, theme);
    QFETCH(bool, installedThemes);
    QFETCH(double, seconds);
    writeDesktopSettings(theme, true);
    QTemporaryDir empty;
    if (!installedThemes) {
        qputenv("XDG_DATA_HOME", empty.path().toUtf8());
        qputenv("XDG_DATA_DIRS", empty.path().toUtf8());
    }
    SoundGame s;
    if (seconds == 0.0) {
        // Silenced: beeps go to the window system's bell, which the
        // desktop answers as it sees fit.
        QVERIFY(QTest::qWaitFor(
            [] { return !TestSoundServer::listed(QStringLiteral("clients"), QStringLiteral("QUORAVE")).isEmpty(); },
            serverTimeoutMs));
        act(s.game, Action::WrongAnswer);
        QCOMPARE(s.fallback.count, 1);
        QVERIFY(!s.sound.playsThroughServer());
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(s.sound.playsThroughServer(), serverTimeoutMs);
    MonitorRecording recording;
    QVERIFY(recording.waitUntilRecording());
    act(s.game, Action::WrongAnswer);
    QVERIFY(recording.waitForOnsets(1));
    QVERIFY(recording.waitForQuiet());
    const double heard = soundSeconds(recording, recording.onsets().front());
    QVERIFY2(std::abs(heard - seconds) < 0.04, qPrintable(QString::number(heard)));
    QCOMPARE(s.fallback.count, 0);
}

// The desktop switches event sounds off and on, and changes its theme,
// while the game runs.
void TestSoundServerBeeps::desktopSettingsFollowedWhilePlaying()
{
    SoundGame s;
    QTRY_VERIFY_WITH_TIMEOUT(s.sound.playsThroughServer(), serverTimeoutMs);
    MonitorRecording recording;
    QVERIFY(recording.waitUntilRecording());

    writeDesktopSettings(QStringLiteral("freedesktop"), false);
    QTRY_VERIFY_WITH_TIMEOUT(!s.sound.playsThroughServer(), serverTimeoutMs);
    act(s.game, Action::WrongAnswer);
    QCOMPARE(s.fallback.count, 1);

    writeDesktopSettings(QStringLiteral("quorave-long"), true);
    QTRY_VERIFY_WITH_TIMEOUT(s.sound.playsThroughServer(), serverTimeoutMs);
    // The new theme's bell replaces the old one in the server's cache.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const std::size_t before = recording.onsets().size();
            act(s.game, Action::WrongAnswer);
            if (!recording.waitForOnsets(before + 1) || !recording.waitForQuiet())
                return false;
            return soundSeconds(recording, recording.onsets().back()) > 0.5;
        },
        serverTimeoutMs));
    QCOMPARE(s.fallback.count, 1);
}

QTEST_MAIN(TestSoundServerBeeps)
#include "tst_sound_server.moc"
