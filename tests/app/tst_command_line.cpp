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

Q_DECLARE_METATYPE(CommandLineRequest::Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requests_data();
    void requests();
    void versionNamesTheLicence();
    void theGameAnswers_data();
    void theGameAnswers();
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
    QTest::newRow("help wins over version") << QStringList{"quorave", "--version", "--help"} << Action::ShowHelp << false << QString();
    QTest::newRow("help wins over an unknown option") << QStringList{"quorave", "--bogus", "--help"} << Action::ShowHelp << false << QString();
    QTest::newRow("version among Qt's options") << QStringList{"quorave", "-platform", "xcb", "--version"} << Action::ShowVersion << false << QString();
    QTest::newRow("unknown option") << QStringList{"quorave", "--bogus"} << Action::Refuse << false
                                    << "quorave: unknown option '--bogus'\n";
    QTest::newRow("one dash") << QStringList{"quorave", "-mute"} << Action::Refuse << false
                              << "quorave: unknown option '-mute'\n";
    QTest::newRow("an option with a value") << QStringList{"quorave", "--mute=yes"} << Action::Refuse << false
                                            << "quorave: unknown option '--mute=yes'\n";
    QTest::newRow("the first wrong one is named") << QStringList{"quorave", "--mute", "-x", "--y"} << Action::Refuse << false
                                                  << "quorave: unknown option '-x'\n";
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
    if (action == Action::Play)
        QCOMPARE(request.soundMode == SoundBeeper::Mode::Muted, muted);
    QCOMPARE(request.problem, problem);
}

// The notice a GPL program shows: name and version, copyright, licence, no
// warranty.
void TestCommandLine::versionNamesTheLicence()
{
    const QStringList lines = versionText().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("QUORAVE " QUORAVE_VERSION));
    QVERIFY(lines.value(1).startsWith(QStringLiteral("Copyright 2")));
    QVERIFY(lines.value(1).endsWith(QStringLiteral(" The QUORAVE developers.")));
    QVERIFY(lines.value(2).startsWith(QStringLiteral("License GPL-3.0-or-later: GNU GPL version 3 or later")));
    QVERIFY(versionText().contains(QStringLiteral("There is NO WARRANTY, to the extent permitted by law.")));
    QVERIFY(versionText().endsWith(QLatin1Char('\n')));
    for (const char *option : {"--mute", "--help", "--version", "-platform"})
        QVERIFY2(helpText().contains(QLatin1String(option)), option);
}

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
    QTest::newRow("-h with Qt's options") << QStringList{"-platform", "offscreen", "-h"} << false << 0 << helpText() << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << true << 2 << QString()
                                    << "quorave: unknown option '--bogus'\n\n" + helpText();
    QTest::newRow("Qt's options are Qt's") << QStringList{"-platform", "offscreen", "--mute", "-x"} << true << 2 << QString()
                                           << "quorave: unknown option '-x'\n\n" + helpText();
}

void TestCommandLine::theGameAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withWindowSystem);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(variable));
    // Refusals come once Qt has taken its options out, on a window system.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (withWindowSystem)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUORAVE_GAME), arguments);
    QVERIFY2(game.waitForFinished(30000), "the game did not end");
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    // Windows writes a text's line ends as CR LF.
    auto text = [](const QByteArray &bytes) { return QString::fromLocal8Bit(bytes).remove(QLatin1Char('\r')); };
    QCOMPARE(text(game.readAllStandardOutput()), output);
    QCOMPARE(text(game.readAllStandardError()), errors);
    QCOMPARE(game.exitCode(), status);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
