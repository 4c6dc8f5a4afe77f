// The command line: the game's options, help, the version and its legal
// notice, and what is refused; read as a table, then asked of the game
// itself.

#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace quorave;
using Action = CommandLineRequest::Action;

// Lets a test table store the enum and QFETCH read it back. It has to stand outside any namespace
// and before the first use as a column type; Action is an alias of the same type, so it is covered
// too.
Q_DECLARE_METATYPE(CommandLineRequest::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From here to versionNamesTheLicence the tests call the functions in this process. The last
    // two run the game's own program, which must have been built first.
    void requests_data();
    void requests();
    void qtTakesItsOwn_data();
    void qtTakesItsOwn();
    void versionNamesTheLicence();
    void theGameAnswers_data();
    void theGameAnswers();
    void qtOptionsStillPlay();
};

void TestCommandLine::requests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<QString>("problem");

    QTest::newRow("nothing") << QStringList{"quorave"} << Action::Play << false << QString();
    QTest::newRow("--mute") << QStringList{"quorave", "--mute"} << Action::Play << true << QString();
    QTest::newRow("--mute twice") << QStringList{"quorave", "--mute", "--mute"} << Action::Play << true << QString();
    QTest::newRow("the program's own name is no option") << QStringList{"--mute"} << Action::Play << false << QString();
    QTest::newRow("--help") << QStringList{"quorave", "--help"} << Action::ShowHelp << false << QString();
    QTest::newRow("-h") << QStringList{"quorave", "-h"} << Action::ShowHelp << false << QString();
    QTest::newRow("--version") << QStringList{"quorave", "--version"} << Action::ShowVersion << false << QString();
    QTest::newRow("help wins over version")
        << QStringList{"quorave", "--version", "--help"} << Action::ShowHelp << false << QString();
    QTest::newRow("help wins over an unknown option")
        << QStringList{"quorave", "--bogus", "--help"} << Action::ShowHelp << false << QString();
    QTest::newRow("version among Qt's options")
        << QStringList{"quorave", "-platform", "xcb", "--version"} << Action::ShowVersion << false << QString();
    QTest::newRow("unknown option") << QStringList{"quorave", "--bogus"} << Action::Refuse << false
                                    << "quorave: unknown option '--bogus'\n";
    QTest::newRow("one dash") << QStringList{"quorave", "-mute"} << Action::Refuse << false
                              << "quorave: unknown option '-mute'\n";
    QTest::newRow("an option with a value")
        << QStringList{"quorave", "--mute=yes"} << Action::Refuse << false << "quorave: unknown option '--mute=yes'\n";
    QTest::newRow("the first wrong one is named")
        << QStringList{"quorave", "--mute", "-x", "--y"} << Action::Refuse << false << "quorave: unknown option '-x'\n";
    QTest::newRow("a file") << QStringList{"quorave", "sentences.txt"} << Action::Refuse << false
                            << "quorave: unexpected argument 'sentences.txt': the game opens no files\n";
    QTest::newRow("an empty argument") << QStringList{"quorave", ""} << Action::Refuse << false
                                       << "quorave: unexpected argument '': the game opens no files\n";
}

void TestCommandLine::requests()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(bool, muted);
    QFETCH(QString, problem);
    const CommandLineRequest request = readCommandLine(arguments);
    QCOMPARE(request.action, action);
    // The sound mode matters just for a game that will be played; in the other rows the false is a
    // filler.
    if (action == Action::Play)
        QCOMPARE(request.soundMode == SoundBeeper::Mode::Muted, muted);
    // Compared for all actions, so a request that is not refused must leave its problem empty.
    QCOMPARE(request.problem, problem);
}

void TestCommandLine::qtTakesItsOwn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("nothing") << QStringList{"quorave"} << QStringList{"quorave"};
    QTest::newRow("the game's own stay") << QStringList{"quorave", "--mute", "--bogus", "x"}
                                         << QStringList{"quorave", "--mute", "--bogus", "x"};
    QTest::newRow("an option and its value")
        << QStringList{"quorave", "-platform", "xcb", "--bogus"} << QStringList{"quorave", "--bogus"};
    QTest::newRow("two dashes read as one")
        << QStringList{"quorave", "--platform", "offscreen", "--display", ":9", "-x"} << QStringList{"quorave", "-x"};
    QTest::newRow("a value that looks like an option")
        << QStringList{"quorave", "-style", "--bogus"} << QStringList{"quorave"};
    QTest::newRow("joined values") << QStringList{"quorave", "-style=fusion", "--stylesheet=a.qss",
                                                  "-qmljsdebugger=port:1", "--mute"}
                                   << QStringList{"quorave", "--mute"};
    QTest::newRow("joined only where Qt joins") << QStringList{"quorave", "-platform=offscreen", "-session=1"}
                                                << QStringList{"quorave", "-platform=offscreen", "-session=1"};
    QTest::newRow("switches take no value")
        << QStringList{"quorave", "-reverse", "stray", "-nograb", "--testability"} << QStringList{"quorave", "stray"};
    QTest::newRow("a name that only begins like Qt's")
        << QStringList{"quorave", "-platforms", "a", "-styles"} << QStringList{"quorave", "-platforms", "a", "-styles"};
    QTest::newRow("a value missing at the end")
        << QStringList{"quorave", "--mute", "-platform"} << QStringList{"quorave", "--mute"};
    QTest::newRow("the program's own name is kept") << QStringList{"-platform", "-reverse"} << QStringList{"-platform"};
    // Each option Qt takes: those with a value, then the switches.
    for (const char *option : {"-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
                               "-geometry", "-qwindowtitle", "-title", "-qwindowicon", "-icon", "-display", "-name",
                               "-visual", "-session", "-style", "-stylesheet", "-qmljsdebugger"})
        QTest::addRow("%s VALUE", option)
            << QStringList{"quorave", option, "value", "stray"} << QStringList{"quorave", "stray"};
    for (const char *option : {"-reverse", "-testability", "-widgetcount", "-nograb", "-dograb", "-qdevel", "-qdebug"})
        QTest::addRow("%s", option) << QStringList{"quorave", option, "stray"} << QStringList{"quorave", "stray"};
}

void TestCommandLine::qtTakesItsOwn()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, left);
    QCOMPARE(withoutQtOptions(arguments), left);
}

// The notice a GPL program shows: name and version, copyright, licence, no
// warranty.
void TestCommandLine::versionNamesTheLicence()
{
    // The text ends in a line end, so the last piece is empty. value() gives an empty string for a
    // line that is not there, so a text cut short fails a check instead of reading out of range.
    const QStringList lines = versionText().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("QUORAVE " QUORAVE_VERSION));
    // The year is left open after its first digit, so the test still holds when the year changes.
    QVERIFY(lines.value(1).startsWith(QStringLiteral("Copyright 2")));
    QVERIFY(lines.value(1).endsWith(QStringLiteral(" The QUORAVE developers.")));
    QVERIFY(lines.value(2).startsWith(QStringLiteral("License GPL-3.0-or-later: GNU GPL version 3 or later")));
    QVERIFY(versionText().contains(QStringLiteral("There is NO WARRANTY, to the extent permitted by law.")));
    QVERIFY(versionText().endsWith(QLatin1Char('\n')));
    for (const char *option : {"--mute", "--help", "--version", "-platform"})
        QVERIFY2(helpText().contains(QLatin1String(option)), option);
}

namespace {

// The test's own environment, less every way to a window system.
QProcessEnvironment withoutWindowSystem(const QString &runtimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform variable goes too: a test run set to offscreen would otherwise hand that on,
    // and the game would have a platform after all.
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(variable));
    // A Wayland client with no display named still tries the default socket in this folder. An
    // empty folder of the test's own leaves it nothing to find.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    return environment;
}

QString gamePath()
{
    // The game is looked for beside the test program, under the file name that the build passes in
    // as QUORAVE_GAME.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" QUORAVE_GAME);
}

} // namespace

void TestCommandLine::theGameAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withWindowSystem");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // Help and version answer with no window system at all.
    QTest::newRow("--version") << QStringList{"--version"} << false << 0 << versionText() << QString();
    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << helpText() << QString();
    QTest::newRow("-h with Qt's options")
        << QStringList{"-platform", "offscreen", "-h"} << false << 0 << helpText() << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << true << 2 << QString()
                                    << QStringLiteral("quorave: unknown option '--bogus'\n\n") + helpText();
    QTest::newRow("Qt's options are Qt's")
        << QStringList{"-platform", "offscreen", "--mute", "-x"} << true << 2 << QString()
        << QStringLiteral("quorave: unknown option '-x'\n\n") + helpText();
    // A wrong argument is the game's to name, with no window system too.
    QTest::newRow("unknown option, no window system")
        << QStringList{"--bogus"} << false << 2 << QString()
        << QStringLiteral("quorave: unknown option '--bogus'\n\n") + helpText();
    QTest::newRow("a file, no window system")
        << QStringList{"stray"} << false << 2 << QString()
        << QStringLiteral("quorave: unexpected argument 'stray': the game opens no files\n\n") + helpText();
    QTest::newRow("Qt's options, no window system")
        << QStringList{"-platform", "xcb", "--display", ":99", "-style=fusion", "--mute", "-x"} << false << 2
        << QString() << QStringLiteral("quorave: unknown option '-x'\n\n") + helpText();
}

void TestCommandLine::theGameAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withWindowSystem);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    // Declared before the process, so that the folder is removed after the process object is gone.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = withoutWindowSystem(runtime.path());
    if (withWindowSystem)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(gamePath(), arguments);
    // A game that opened its window instead of answering would run on, and fails here after 30
    // seconds.
    QVERIFY2(game.waitForFinished(30000), "the game did not end");
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    // Windows writes a text's line ends as CR LF.
    auto text = [](const QByteArray &bytes) { return QString::fromLocal8Bit(bytes).remove(QLatin1Char('\r')); };
    QCOMPARE(text(game.readAllStandardOutput()), output);
    QCOMPARE(text(game.readAllStandardError()), errors);
    QCOMPARE(game.exitCode(), status);
}

// Qt's options, the platform among them, still reach Qt: the game plays on
// the platform named, with no other window system to be had.
void TestCommandLine::qtOptionsStillPlay()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcess game;
    game.setProcessEnvironment(withoutWindowSystem(runtime.path()));
    game.start(gamePath(), {"--platform", "offscreen", "-qwindowtitle", "QUORAVE", "-style=fusion", "--mute"});
    QVERIFY(game.waitForStarted());
    // Here success is the timeout: a game still running after 3 seconds has taken its arguments
    // and found its platform.
    const bool ended = game.waitForFinished(3000);
    // The game is stopped and waited for before the check below, so a failing test leaves no
    // process behind. What it wrote to standard error can still be read afterwards.
    game.kill();
    game.waitForFinished();
    QVERIFY2(!ended, qPrintable(QString::fromLocal8Bit(game.readAllStandardError())));
}

// Makes a QCoreApplication, enough for processes and paths, so the test itself needs no window
// system.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
