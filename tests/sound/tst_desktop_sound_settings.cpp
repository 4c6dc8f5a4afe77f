// GNOME's sound settings, read on GNOME where that desktop's schema is
// installed. CTest runs this four times: without the schema, with it (values
// kept in a key file the test writes as the desktop would), with a schema of
// the same id whose keys are of other types, and with the schema on another
// desktop, which keeps its sound settings elsewhere.

#include "sound/DesktopSoundSettings.h"
#include "support/StderrCapture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <glib.h>

using namespace quorave;
using namespace quorave::testing;

namespace {

enum class Schema { None, Gnome, Mistyped };

Schema schemaOfThisRun()
{
    if (!qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(QStringLiteral("GNOME")))
        return Schema::None;
    const QString dir = qEnvironmentVariable("GSETTINGS_SCHEMA_DIR");
    if (dir.endsWith(QStringLiteral("/desktop")))
        return Schema::Gnome;
    if (dir.endsWith(QStringLiteral("/mistyped")))
        return Schema::Mistyped;
    return Schema::None;
}

} // namespace

class TestDesktopSoundSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void readsTheDesktopsChoices();
    void followsChanges();
    void themeNamesThatAreNoFolderName_data();
    void themeNamesThatAreNoFolderName();

private:
    void writeKeyFile(const QString &theme, bool eventSounds);
    // Runs the GLib context the settings report changes on.
    bool waitFor(const std::function<bool()> &condition);

    QTemporaryDir m_home;
    GMainContext *m_context = nullptr;
};

void TestDesktopSoundSettings::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Nothing of this machine's own: no schema but the run's, no settings
    // but the test's key file.
    qputenv("XDG_DATA_DIRS", m_home.filePath(QStringLiteral("share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toUtf8());
    m_context = g_main_context_new();
    g_main_context_push_thread_default(m_context);
    writeKeyFile(QStringLiteral("ocean"), false);
}

void TestDesktopSoundSettings::cleanupTestCase()
{
    g_main_context_pop_thread_default(m_context);
    g_main_context_unref(m_context);
}

void TestDesktopSoundSettings::writeKeyFile(const QString &theme, bool eventSounds)
{
    const QString path = m_home.filePath(QStringLiteral("config/glib-2.0/settings/keyfile"));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("[org/gnome/desktop/sound]\ntheme-name='%1'\nevent-sounds=%2\n")
                   .arg(theme, eventSounds ? QStringLiteral("true") : QStringLiteral("false"))
                   .toUtf8());
}

bool TestDesktopSoundSettings::waitFor(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(
        [&] {
            while (g_main_context_iteration(m_context, FALSE)) {}
            return condition();
        },
        20000);
}

void TestDesktopSoundSettings::readsTheDesktopsChoices()
{
    StderrCapture errors;
    {
        DesktopSoundSettings settings([] {});
        if (schemaOfThisRun() == Schema::Gnome) {
            QCOMPARE(settings.themeName(), QStringLiteral("ocean"));
            QVERIFY(!settings.eventSoundsEnabled());
        } else {
            // No such desktop or schema, or keys the game cannot take as
            // its own: the freedesktop theme, sounds on.
            QCOMPARE(settings.themeName(), QStringLiteral("freedesktop"));
            QVERIFY(settings.eventSoundsEnabled());
        }
    }
    QCOMPARE(errors.take(), QByteArray());
}

void TestDesktopSoundSettings::followsChanges()
{
    if (schemaOfThisRun() != Schema::Gnome)
        QSKIP("needs GNOME's schema");
    int changes = 0;
    DesktopSoundSettings settings([&changes] { ++changes; });
    writeKeyFile(QStringLiteral("ocean"), true);
    QVERIFY(waitFor([&] { return settings.eventSoundsEnabled(); }));
    QVERIFY(waitFor([&] { return changes > 0; }));
    changes = 0;
    writeKeyFile(QStringLiteral("forest"), true);
    QVERIFY(waitFor([&] { return changes > 0; }));
    QCOMPARE(settings.themeName(), QStringLiteral("forest"));
    // Back to where the run started, and seen to be there: the settings
    // service is shared by every test of the run.
    writeKeyFile(QStringLiteral("ocean"), false);
    QVERIFY(waitFor([&] { return settings.themeName() == QStringLiteral("ocean") && !settings.eventSoundsEnabled(); }));
}

// A theme name becomes part of a path: one that could lead elsewhere
// counts as none.
void TestDesktopSoundSettings::themeNamesThatAreNoFolderName_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("empty") << "";
    QTest::newRow("parent folder") << "..";
    QTest::newRow("a path") << "../../etc";
    QTest::newRow("absolute") << "/usr/share/sounds/x";
}

void TestDesktopSoundSettings::themeNamesThatAreNoFolderName()
{
    if (schemaOfThisRun() != Schema::Gnome)
        QSKIP("needs GNOME's schema");
    QFETCH(QString, theme);
    DesktopSoundSettings settings([] {});
    writeKeyFile(theme, true);
    // Both keys as written, the theme refused: no earlier value of the
    // run reads that way.
    QVERIFY2(
        waitFor([&] { return settings.eventSoundsEnabled() && settings.themeName() == QStringLiteral("freedesktop"); }),
        qPrintable(settings.themeName()));
    writeKeyFile(QStringLiteral("ocean"), false);
    QVERIFY(waitFor([&] { return settings.themeName() == QStringLiteral("ocean") && !settings.eventSoundsEnabled(); }));
}

QTEST_MAIN(TestDesktopSoundSettings)
#include "tst_desktop_sound_settings.moc"
