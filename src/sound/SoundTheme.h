#pragma once

#include <QString>
#include <QStringList>

namespace quorave {

// Where to look for an event's sound in the freedesktop sound themes.
struct SoundThemeQuery {
    // The desktop's theme; its parents and then "freedesktop" follow it.
    QString themeName;
    // Event ids, the preferred first. An id not found is tried again
    // without its last dash-separated part ("bell-window-system",
    // "bell-window", "bell").
    QStringList eventIds;
    // XDG_DATA_HOME first, then XDG_DATA_DIRS (see xdgDataDirs()).
    QStringList dataDirs;
    // The most specific first (see localeVariants()).
    QStringList locales;
};

// What the themes hold for an event.
struct ThemeSound {
    enum class Kind {
        File,     // a sound file to play
        Disabled, // the theme silences the event on purpose
        Missing,  // no theme has it
    };
    Kind kind = Kind::Missing;
    QString path;
};

ThemeSound findThemeSound(const SoundThemeQuery &query);

// The folders the desktop keeps shared data in, the user's own first.
QStringList xdgDataDirs();

// "ja_JP.UTF-8@mod" gives ja_JP.UTF-8@mod, ja_JP.UTF-8, ja_JP, ja and C:
// the locale folders a theme may hold translated sounds in.
QStringList localeVariants(const QString &locale);

// The locale messages are shown in: LC_ALL, LC_MESSAGES or LANG.
QString messagesLocale();

// A theme name that can only name a folder of its own: not empty, no
// slash, no NUL, not "." or "..".
bool isPlainThemeName(const QString &name);

// The theme the desktop's setting names, as the search takes it: the name
// itself where it is a plain theme name, else "freedesktop".
QString themeToSearch(const QString &setting);

} // namespace quorave
