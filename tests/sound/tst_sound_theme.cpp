// Finding the bell in the desktop's sound themes: a tree of themes of the
// test's own in two data folders, the user's ("home") and the system's.

#include "sound/SoundTheme.h"
#include "support/SoundThemeFixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quorave;
using namespace quorave::testing;

namespace {

QStringList bellEvents()
{
    return {QStringLiteral("bell-window-system"), QStringLiteral("bell")};
}

QStringList japanese()
{
    return {QStringLiteral("ja_JP.UTF-8"), QStringLiteral("ja_JP"), QStringLiteral("ja"), QStringLiteral("C")};
}

QStringList german()
{
    return {QStringLiteral("de_DE"), QStringLiteral("de"), QStringLiteral("C")};
}

} // namespace

// One tree of small themes is built once by initTestCase, and the rows of findsTheBell only read
// it, so a theme added for one row must not change what another finds. The tests of data folders
// and locale names don't touch the tree.
class TestSoundTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void findsTheBell_data();
    void findsTheBell();
    void dataFolders_data();
    void dataFolders();
    void localeVariants_data();
    void localeVariants();

private:
    QString path(const QString &relative) const { return m_root.path() + QLatin1Char('/') + relative; }
    // A QVERIFY that fails in these helpers marks the test as failed but returns from the helper
    // only; initTestCase then carries on with its next line.
    void file(const QString &relative) { QVERIFY(touch(path(relative))); }
    // Takes the index text word for word, for themes whose folder list or profiles are themselves
    // the case under test; stereoTheme serves the rest.
    void theme(const QString &dataDir, const QString &name, const QString &text)
    {
        QVERIFY(writeThemeIndex(path(dataDir), name, text));
    }
    void stereoTheme(const QString &dataDir, const QString &name, const QString &inherits = QString())
    {
        QVERIFY(writeStereoTheme(path(dataDir), name, inherits));
    }

    // Removed with all it holds when the test object is destroyed. Its place differs from run to
    // run, which is why the rows name paths relative to it.
    QTemporaryDir m_root;
};

void TestSoundTheme::initTestCase()
{
    QVERIFY(m_root.isValid());
    stereoTheme(QStringLiteral("system"), QStringLiteral("freedesktop"));
    file(QStringLiteral("system/sounds/freedesktop/stereo/bell.oga"));

    stereoTheme(QStringLiteral("system"), QStringLiteral("own"));
    file(QStringLiteral("system/sounds/own/stereo/bell-window-system.oga"));
    file(QStringLiteral("system/sounds/own/stereo/bell.oga"));

    stereoTheme(QStringLiteral("system"), QStringLiteral("parent"));
    file(QStringLiteral("system/sounds/parent/stereo/bell-window-system.ogg"));
    stereoTheme(QStringLiteral("system"), QStringLiteral("child"), QStringLiteral("nowhere, parent"));
    file(QStringLiteral("system/sounds/child/stereo/bell.oga"));
    stereoTheme(QStringLiteral("system"), QStringLiteral("empty"), QStringLiteral("parent"));

    stereoTheme(QStringLiteral("system"), QStringLiteral("shorter"));
    file(QStringLiteral("system/sounds/shorter/stereo/bell-window.wav"));
    file(QStringLiteral("system/sounds/shorter/stereo/bell.oga"));

    stereoTheme(QStringLiteral("system"), QStringLiteral("kinds"));
    file(QStringLiteral("system/sounds/kinds/stereo/bell.wav"));
    file(QStringLiteral("system/sounds/kinds/stereo/bell.ogg"));
    file(QStringLiteral("system/sounds/kinds/stereo/bell.oga"));

    stereoTheme(QStringLiteral("system"), QStringLiteral("silent"));
    file(QStringLiteral("system/sounds/silent/stereo/bell.disabled"));
    file(QStringLiteral("system/sounds/silent/stereo/bell.oga"));

    stereoTheme(QStringLiteral("system"), QStringLiteral("translated"));
    file(QStringLiteral("system/sounds/translated/stereo/ja/bell.oga"));
    file(QStringLiteral("system/sounds/translated/stereo/bell.oga"));

    // A theme in both data folders: the user's copy comes first, and its
    // index names the folders.
    stereoTheme(QStringLiteral("home"), QStringLiteral("mirrored"));
    stereoTheme(QStringLiteral("system"), QStringLiteral("mirrored"));
    file(QStringLiteral("home/sounds/mirrored/stereo/bell.oga"));
    file(QStringLiteral("system/sounds/mirrored/stereo/bell.oga"));
    stereoTheme(QStringLiteral("home"), QStringLiteral("split"));
    stereoTheme(QStringLiteral("system"), QStringLiteral("split"));
    file(QStringLiteral("home/sounds/split/stereo/bell.oga"));
    file(QStringLiteral("system/sounds/split/stereo/bell.oga"));
    file(QStringLiteral("system/sounds/split/stereo/bell-window-system.oga"));

    theme(QStringLiteral("system"), QStringLiteral("surround"),
          QStringLiteral("[Sound Theme]\nName=Surround\nDirectories=5.1,stereo\n\n"
                         "[5.1]\nOutputProfile=5.1\n\n[stereo]\nOutputProfile=stereo\n"));
    file(QStringLiteral("system/sounds/surround/5.1/bell-window-system.oga"));
    file(QStringLiteral("system/sounds/surround/stereo/bell.oga"));

    // A folder that names no output profile is for stereo.
    theme(QStringLiteral("system"), QStringLiteral("plain"),
          QStringLiteral("# a comment\n[Sound Theme]\nName=Plain\nDirectories=sounds\n"));
    file(QStringLiteral("system/sounds/plain/sounds/bell.oga"));

    stereoTheme(QStringLiteral("system"), QStringLiteral("loop-a"), QStringLiteral("loop-b"));
    stereoTheme(QStringLiteral("system"), QStringLiteral("loop-b"), QStringLiteral("loop-a"));

    // Nothing outside a theme's own folder is ever read.
    theme(QStringLiteral("system"), QStringLiteral("escape"),
          QStringLiteral("[Sound Theme]\nName=Escape\nDirectories=../../outside,%1\n")
              .arg(path(QStringLiteral("outside"))));
    file(QStringLiteral("system/outside/bell-window-system.oga"));
    QVERIFY(writeThemeIndex(path(QStringLiteral("system")), QStringLiteral("../../outside"),
                            QStringLiteral("[Sound Theme]\nDirectories=stereo\n")));
    file(QStringLiteral("outside/stereo/bell-window-system.oga"));

    // A sound laid straight in a data folder's sounds.
    file(QStringLiteral("bare/sounds/bell.oga"));

    // A theme of the player's own whose parents are not installed, sixty
    // of them, before the one with the bell: every parent looked up grows
    // what the search keeps of the indexes it read.
    QStringList parents;
    for (int i = 0; i < 60; ++i)
        parents << QStringLiteral("missing-%1").arg(i);
    stereoTheme(QStringLiteral("home"), QStringLiteral("many-parents"),
                (parents << QStringLiteral("parent")).join(u','));

    // Chains of themes, each inheriting the next: one a desktop could have,
    // with the bell at its end, and one longer than the search goes.
    for (const auto &[name, length] :
         {std::pair{QStringLiteral("chain"), 50}, std::pair{QStringLiteral("endless"), 300}}) {
        for (int i = 0; i < length; ++i)
            stereoTheme(QStringLiteral("system"), QStringLiteral("%1-%2").arg(name).arg(i),
                        QStringLiteral("%1-%2").arg(name).arg(i + 1));
        stereoTheme(QStringLiteral("system"), QStringLiteral("%1-%2").arg(name).arg(length));
        file(QStringLiteral("system/sounds/%1-%2/stereo/bell.oga").arg(name).arg(length));
    }

    // Index files that are not what they should be: bytes of no text, a
    // group left open, keys without values, lists of nothing; and one
    // longer than any index, whose parent comes too late to be read.
    theme(QStringLiteral("system"), QStringLiteral("malformed"),
          QString::fromLatin1("\x01\xff\xfe[Sound\n[\n]\n=\nInherits\n[Sound Theme\nInherits=loop-a\n"
                              "[Sound Theme]\nInherits= , ,,parent,\nDirectories=,, ,/,stereo/..,\n"));
    // An index whose parent and folder hold a NUL, which no file name can.
    theme(QStringLiteral("system"), QStringLiteral("nul"),
          QStringLiteral("[Sound Theme]\nInherits=pa%1rent\nDirectories=ste%1reo\n").arg(QChar(u'\0')));
    // More parents than any theme has, the one with the bell last; and a
    // chain of themes each with more folders than any theme has, which
    // would take minutes to look through.
    QStringList crowd;
    for (int i = 0; i < 100; ++i)
        crowd << QStringLiteral("absent-%1").arg(i);
    stereoTheme(QStringLiteral("system"), QStringLiteral("crowded"), (crowd << QStringLiteral("parent")).join(u','));
    QStringList folders;
    for (int i = 0; i < 10000; ++i)
        folders << QStringLiteral("d%1").arg(i);
    for (int i = 0; i < 100; ++i) {
        theme(QStringLiteral("system"), QStringLiteral("wide-%1").arg(i),
              QStringLiteral("[Sound Theme]\nInherits=wide-%1\nDirectories=%2\n").arg(i + 1).arg(folders.join(u',')));
    }
    theme(QStringLiteral("system"), QStringLiteral("oversized"),
          QStringLiteral("[Sound Theme]\n") + QString(70 * 1024, u'#') + QStringLiteral("\nInherits=parent\n"));
}

void TestSoundTheme::findsTheBell_data()
{
    QTest::addColumn<QString>("themeName");
    QTest::addColumn<QStringList>("dataDirs");
    QTest::addColumn<QStringList>("locales");
    QTest::addColumn<ThemeSound::Kind>("kind");
    QTest::addColumn<QString>("found");

    const QStringList both{QStringLiteral("home"), QStringLiteral("system")};
    const QStringList c{QStringLiteral("C")};
    const auto file = ThemeSound::Kind::File;
    QTest::newRow("the theme's own window-system bell")
        << "own" << both << c << file << "system/sounds/own/stereo/bell-window-system.oga";
    QTest::newRow("the event id before the theme: the parent's")
        << "child" << both << c << file << "system/sounds/parent/stereo/bell-window-system.ogg";
    QTest::newRow("inherited through a theme without sounds")
        << "empty" << both << c << file << "system/sounds/parent/stereo/bell-window-system.ogg";
    QTest::newRow("not installed: freedesktop")
        << "nosuch" << both << c << file << "system/sounds/freedesktop/stereo/bell.oga";
    QTest::newRow("a shorter id before the plain bell")
        << "shorter" << both << c << file << "system/sounds/shorter/stereo/bell-window.wav";
    QTest::newRow("oga, then ogg, then wav") << "kinds" << both << c << file << "system/sounds/kinds/stereo/bell.oga";
    QTest::newRow("silenced by the theme") << "silent" << both << c << ThemeSound::Kind::Disabled << "";
    QTest::newRow("translated for the player's locale")
        << "translated" << both << japanese() << file << "system/sounds/translated/stereo/ja/bell.oga";
    QTest::newRow("untranslated for another locale")
        << "translated" << both << german() << file << "system/sounds/translated/stereo/bell.oga";
    QTest::newRow("a theme spread over both folders")
        << "split" << both << c << file << "system/sounds/split/stereo/bell-window-system.oga";
    QTest::newRow("the user's copy first") << "mirrored" << both << c << file << "home/sounds/mirrored/stereo/bell.oga";
    QTest::newRow("stereo, not 5.1") << "surround" << both << c << file << "system/sounds/surround/stereo/bell.oga";
    QTest::newRow("a folder with no profile") << "plain" << both << c << file << "system/sounds/plain/sounds/bell.oga";
    QTest::newRow("themes that inherit each other")
        << "loop-a" << both << c << file << "system/sounds/freedesktop/stereo/bell.oga";
    QTest::newRow("folders outside the theme")
        << "escape" << both << c << file << "system/sounds/freedesktop/stereo/bell.oga";
    QTest::newRow("a theme name that climbs out")
        << "../../outside" << both << c << file << "system/sounds/freedesktop/stereo/bell.oga";
    QTest::newRow("sixty parents not installed, then one with the bell")
        << "many-parents" << both << c << file << "system/sounds/parent/stereo/bell-window-system.ogg";
    QTest::newRow("a chain of fifty themes")
        << "chain-0" << both << c << file << "system/sounds/chain-50/stereo/bell.oga";
    QTest::newRow("a chain longer than the search goes")
        << "endless-0" << both << c << file << "system/sounds/freedesktop/stereo/bell.oga";
    QTest::newRow("a malformed index") << "malformed" << both << c << file
                                       << "system/sounds/parent/stereo/bell-window-system.ogg";
    QTest::newRow("a NUL in an index's names")
        << "nul" << both << c << file << "system/sounds/freedesktop/stereo/bell.oga";
    QTest::newRow("more parents than any theme")
        << "crowded" << both << c << file << "system/sounds/freedesktop/stereo/bell.oga";
    QTest::newRow("themes with endless folders")
        << "wide-0" << both << c << file << "system/sounds/freedesktop/stereo/bell.oga";
    QTest::newRow("an index too long to read whole")
        << "oversized" << both << c << file << "system/sounds/freedesktop/stereo/bell.oga";
    QTest::newRow("no theme: the sounds folder itself")
        << "freedesktop" << QStringList{QStringLiteral("bare")} << c << file << "bare/sounds/bell.oga";
    QTest::newRow("nothing anywhere") << "freedesktop" << QStringList{QStringLiteral("nowhere")} << c
                                      << ThemeSound::Kind::Missing << "";
}

void TestSoundTheme::findsTheBell()
{
    QFETCH(QString, themeName);
    QFETCH(QStringList, dataDirs);
    QFETCH(QStringList, locales);
    QFETCH(ThemeSound::Kind, kind);
    QFETCH(QString, found);
    // Whatever an index holds, Qt is handed no file name it refuses.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    SoundThemeQuery query;
    query.themeName = themeName;
    query.eventIds = bellEvents();
    for (const QString &dir : dataDirs)
        query.dataDirs.append(path(dir));
    query.locales = locales;
    const ThemeSound sound = findThemeSound(query);
    QCOMPARE(sound.kind, kind);
    QCOMPARE(sound.path, found.isEmpty() ? QString() : path(found));
}

void TestSoundTheme::dataFolders_data()
{
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("shared");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QByteArray>("homeFolder"); // HOME; null: as it is
    const QString userHome = QDir::homePath() + QStringLiteral("/.local/share");
    QTest::newRow("unset") << QByteArray() << QByteArray()
                           << QStringList{userHome, QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}
                           << QByteArray();
    QTest::newRow("set") << QByteArray("/home/p/data/") << QByteArray("/opt/share:/usr/share/")
                         << QStringList{QStringLiteral("/home/p/data"), QStringLiteral("/opt/share"),
                                        QStringLiteral("/usr/share")}
                         << QByteArray();
    QTest::newRow("relative folders are ignored")
        << QByteArray("data") << QByteArray("share::/usr/share") << QStringList{userHome, QStringLiteral("/usr/share")}
        << QByteArray();
    QTest::newRow("a relative home folder is ignored")
        << QByteArray() << QByteArray("/usr/share") << QStringList{QStringLiteral("/usr/share")}
        << QByteArray("home/player");
}

void TestSoundTheme::dataFolders()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, shared);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, homeFolder);
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    const QByteArray oldShared = qgetenv("XDG_DATA_DIRS");
    const QByteArray oldHomeFolder = qgetenv("HOME");
    qputenv("XDG_DATA_HOME", home);
    qputenv("XDG_DATA_DIRS", shared);
    if (!homeFolder.isNull())
        qputenv("HOME", homeFolder);
    const QStringList dirs = xdgDataDirs();
    qputenv("XDG_DATA_HOME", oldHome);
    qputenv("XDG_DATA_DIRS", oldShared);
    qputenv("HOME", oldHomeFolder);
    QCOMPARE(dirs, expected);
}

void TestSoundTheme::localeVariants_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("variants");
    QTest::newRow("full") << "ja_JP.UTF-8@mod" << QStringList{"ja_JP.UTF-8@mod", "ja_JP.UTF-8", "ja_JP", "ja", "C"};
    QTest::newRow("territory") << "de_DE" << QStringList{"de_DE", "de", "C"};
    QTest::newRow("C") << "C" << QStringList{"C"};
    QTest::newRow("POSIX") << "POSIX" << QStringList{"C"};
    QTest::newRow("C.UTF-8") << "C.UTF-8" << QStringList{"C.UTF-8", "C"};
    QTest::newRow("empty") << "" << QStringList{"C"};
    QTest::newRow("a path") << "../x" << QStringList{"C"};
}

void TestSoundTheme::localeVariants()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, variants);
    // The namespace is needed: inside the class the plain name means this test method, which hides
    // the function under test.
    QCOMPARE(quorave::localeVariants(locale), variants);
}

// The class is declared in this source file, not in a header, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestSoundTheme)
#include "tst_sound_theme.moc"
