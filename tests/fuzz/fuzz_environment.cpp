// The environment the bell's sound is looked for in, as the sound thread
// reads it: the data folders (XDG_DATA_HOME, XDG_DATA_DIRS, HOME), the
// messages' locale (LC_ALL, LC_MESSAGES, LANG), whether the desktop keeps
// GNOME's sound settings (XDG_CURRENT_DESKTOP) and the theme they name;
// then the search for the bell made of them, as the bell loads its sound.
//
// Input: lines NAME=VALUE, NAME one of those seven variables, or THEME, the
// sound theme GNOME's settings name. A variable without a line is unset;
// the last line for it wins. "%D" in a value stands for a private folder of
// themes written at the start (themeTree below): "HOME=%D/home".

#include "Expect.h"
#include "PrivateFolder.h"
#include "QuietQt.h"
#include "ThemeSoundChecks.h"
#include "ThemeTree.h"
#include "sound/DesktopSoundSettings.h"
#include "sound/SoundTheme.h"

#include <QDir>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace quorave;
using namespace quorave::fuzzing;

namespace {

constexpr std::array variables{"XDG_DATA_HOME", "XDG_DATA_DIRS",      "HOME", "LC_ALL", "LC_MESSAGES",
                               "LANG",          "XDG_CURRENT_DESKTOP"};

// A user's theme inheriting an installed one, a silenced one, translated
// sounds, and a sound laid straight in a data folder's sounds/.
constexpr const char *themeTree = R"(index share/sounds/freedesktop
[Sound Theme]
Directories=stereo
.
file share/sounds/freedesktop/stereo/bell.oga
index share/sounds/own
[Sound Theme]
Inherits=freedesktop
Directories=stereo
.
file share/sounds/own/stereo/bell-window-system.oga
file share/sounds/own/stereo/ja/bell-window-system.ogg
index home/.local/share/sounds/mine
[Sound Theme]
Inherits=own
Directories=stereo,5.1
[5.1]
OutputProfile=5.1
.
file home/.local/share/sounds/mine/stereo/de_DE/bell.wav
file home/.local/share/sounds/mine/5.1/bell-window-system.oga
index share/sounds/silent
[Sound Theme]
Directories=stereo
.
file share/sounds/silent/stereo/bell.disabled
file bare/sounds/bell.oga
)";

// The private folder of themes, as "%D" stands for it.
QByteArray &root()
{
    static QByteArray folder;
    return folder;
}

// The environment's strings are the game's own, handed to putenv, so that
// none is kept for good (setenv keeps every value it was given).
std::array<char *, variables.size()> environmentStrings{};

void setVariable(std::size_t which, const std::optional<QByteArray> &value)
{
    char *previous = environmentStrings[which];
    environmentStrings[which] = nullptr;
    if (value) {
        const QByteArray entry = QByteArray(variables[which]) + '=' + *value;
        environmentStrings[which] = strdup(entry.constData());
        putenv(environmentStrings[which]);
    } else {
        unsetenv(variables[which]);
    }
    std::free(previous);
}

struct Input {
    std::array<std::optional<QByteArray>, variables.size()> values;
    QString theme;
};

Input readInput(const QByteArray &text)
{
    Input input;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = line.left(equals);
        // What an environment can hold: no NUL.
        QByteArray value = line.mid(equals + 1);
        value.truncate(value.indexOf('\0') < 0 ? value.size() : value.indexOf('\0'));
        value.replace("%D", root());
        if (name == "THEME") {
            input.theme = QString::fromUtf8(value);
            continue;
        }
        for (std::size_t i = 0; i < variables.size(); ++i) {
            if (name == variables[i])
                input.values[i] = value;
        }
    }
    return input;
}

QString valueOf(const Input &input, const char *name)
{
    for (std::size_t i = 0; i < variables.size(); ++i) {
        if (std::strcmp(variables[i], name) == 0)
            return input.values[i] ? QString::fromLocal8Bit(*input.values[i]) : QString();
    }
    return QString();
}

QString described(const Input &input)
{
    QStringList shown;
    for (std::size_t i = 0; i < variables.size(); ++i) {
        if (input.values[i])
            shown.append(QLatin1String(variables[i]) + QLatin1Char('=') + QString::fromLocal8Bit(*input.values[i]));
    }
    shown.append(QStringLiteral("THEME=") + input.theme);
    return quoted(shown);
}

void checkDataDirs(const Input &input, const QStringList &dirs)
{
    const auto shown = [&] { return described(input) + QStringLiteral(" gave ") + quoted(dirs); };
    for (const QString &dir : dirs) {
        FUZZ_EXPECT(QDir::isAbsolutePath(dir), QStringLiteral("a relative data folder: ") + shown());
        FUZZ_EXPECT(dir == QLatin1String("/") || !dir.endsWith(QLatin1Char('/')), shown());
        FUZZ_EXPECT(dirs.count(dir) == 1, QStringLiteral("a data folder twice: ") + shown());
    }
    QString home = valueOf(input, "XDG_DATA_HOME");
    while (home.size() > 1 && home.endsWith(QLatin1Char('/')))
        home.chop(1);
    if (QDir::isAbsolutePath(home))
        FUZZ_EXPECT(dirs.first() == home, QStringLiteral("the user's folder first: ") + shown());
}

void checkLocale(const Input &input, const QString &locale, const QStringList &variants)
{
    const auto shown = [&] { return described(input) + QStringLiteral(" gave ") + quoted(variants); };
    QString expected = QStringLiteral("C");
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!valueOf(input, name).isEmpty()) {
            expected = valueOf(input, name);
            break;
        }
    }
    FUZZ_EXPECT(locale == expected, shown());
    FUZZ_EXPECT(!variants.isEmpty() && variants.last() == QLatin1String("C"), shown());
    for (qsizetype i = 0; i < variants.size(); ++i) {
        const QString &variant = variants.at(i);
        FUZZ_EXPECT(isPlainThemeName(variant), QStringLiteral("a locale folder that is no plain name: ") + shown());
        FUZZ_EXPECT(variants.count(variant) == 1, shown());
        // The locale itself, then each shorter at a separator.
        const bool atSeparator = variant == locale
            || (locale.startsWith(variant) && QStringLiteral("@._").contains(locale.at(variant.size())));
        FUZZ_EXPECT(variant == QLatin1String("C") || atSeparator, shown());
        FUZZ_EXPECT(i == 0 || variant.size() < variants.at(i - 1).size() || variant == QLatin1String("C"), shown());
    }
}

void checkThemeName(const QString &setting)
{
    const bool plain = isPlainThemeName(setting);
    FUZZ_EXPECT(!plain
                    || (!setting.isEmpty() && !setting.contains(QLatin1Char('/')) && setting != QLatin1String(".")
                        && setting != QLatin1String("..")),
                setting);
    const QString searched = themeToSearch(setting);
    FUZZ_EXPECT(isPlainThemeName(searched), setting);
    FUZZ_EXPECT(searched == (plain ? setting : QStringLiteral("freedesktop")), setting);
}

// The desktops that keep GNOME's sound settings, as the README names them.
bool isGnomeLike(const QByteArray &desktop)
{
    for (const char *name : {"GNOME", "GNOME-Classic", "GNOME-Flashback", "Unity", "Budgie", "Pantheon"}) {
        if (desktop == name)
            return true;
    }
    return false;
}

bool checkDesktop(const QByteArray &desktops)
{
    const bool gnome = desktopUsesGnomeSoundSettings(desktops);
    const QString shown = QString::fromLocal8Bit(desktops);
    const qsizetype colon = desktops.indexOf(':');
    if (colon < 0)
        FUZZ_EXPECT(gnome == isGnomeLike(desktops), shown);
    else
        FUZZ_EXPECT(gnome
                        == (desktopUsesGnomeSoundSettings(desktops.left(colon))
                            || desktopUsesGnomeSoundSettings(desktops.mid(colon + 1))),
                    shown);
    return gnome;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    failOnQtWarnings();
    const QString folder = QDir(makePrivateFolder("environment")).canonicalPath();
    root() = QFile::encodeName(folder);
    writeThemeTree(readThemeTree(themeTree), folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Input input = readInput(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (std::size_t i = 0; i < variables.size(); ++i)
        setVariable(i, input.values[i]);

    const QStringList dataDirs = xdgDataDirs();
    checkDataDirs(input, dataDirs);
    const QString locale = messagesLocale();
    const QStringList locales = localeVariants(locale);
    checkLocale(input, locale, locales);
    checkThemeName(input.theme);
    const bool gnome = checkDesktop(qgetenv("XDG_CURRENT_DESKTOP"));

    // As the bell loads its sound: the theme GNOME's settings name, where
    // the desktop keeps them.
    SoundThemeQuery query;
    query.themeName = themeToSearch(gnome ? input.theme : QString());
    query.eventIds = QStringList{QStringLiteral("bell-window-system"), QStringLiteral("bell")};
    query.dataDirs = xdgDataDirs();
    query.locales = localeVariants(messagesLocale());
    checkThemeSound(query, findThemeSound(query));
    return 0;
}
