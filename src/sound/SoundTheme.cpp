#include "sound/SoundTheme.h"

#include "sound/ThemeIndex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <optional>
#include <utility>

namespace quorave {

namespace {

QString fallbackTheme()
{
    return QStringLiteral("freedesktop");
}

// A theme may silence a sound with a ".disabled" file in its place.
QStringList extensions()
{
    return {QStringLiteral(".disabled"), QStringLiteral(".oga"), QStringLiteral(".ogg"), QStringLiteral(".wav")};
}

// Themes tried for one sound, the desktop's and all it inherits: desktops
// have a handful.
constexpr qsizetype mostThemes = 100;
// Folders looked in for one sound in a theme and all it inherits, each an
// index looked for or a folder of sounds (four files each): a desktop's
// theme needs a few dozen. A tree of themes with endless folders is
// searched only so far, in a moment, on the sound thread.
constexpr qsizetype mostFolders = 1024;

class ThemeSearch
{
public:
    explicit ThemeSearch(const SoundThemeQuery &query)
        : m_query(query)
    {}

    ThemeSound find()
    {
        QStringList tried;
        for (const QString &eventId : m_query.eventIds) {
            for (QString name = eventId; !name.isEmpty(); name = withoutLastPart(name)) {
                if (tried.contains(name) || !isPlainThemeName(name))
                    continue;
                tried.append(name);
                ThemeSound sound = findName(name);
                if (sound.kind != ThemeSound::Kind::Missing)
                    return sound;
            }
        }
        return {};
    }

private:
    static QString withoutLastPart(const QString &name)
    {
        // A name with no dash, or with its only dash in front, gives an empty string, which ends
        // the loop in find().
        const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
        return dash > 0 ? name.left(dash) : QString();
    }

    // The theme, its parents depth first, then "freedesktop", then the
    // sound folders themselves.
    ThemeSound findName(const QString &name)
    {
        ThemeSound sound = findInThemes(name, m_query.themeName);
        if (sound.kind == ThemeSound::Kind::Missing && m_query.themeName != fallbackTheme())
            sound = findInThemes(name, fallbackTheme());
        if (sound.kind == ThemeSound::Kind::Missing) {
            for (const QString &dataDir : m_query.dataDirs) {
                sound = fileIn(dataDir + QStringLiteral("/sounds"), name);
                if (sound.kind != ThemeSound::Kind::Missing)
                    break;
            }
        }
        return sound;
    }

    // The theme and its parents, depth first, each once: the parents of a
    // theme are tried in their order, each with its own parents before the
    // next. Cycles end where a theme comes round again, and a tree larger
    // than any desktop's ends after `mostThemes` themes or `mostFolders`
    // folders, so that a user's theme with endless parents or folders
    // costs a bounded search.
    ThemeSound findInThemes(const QString &name, const QString &theme)
    {
        QSet<QString> visited;
        QStringList toVisit{theme};
        qsizetype foldersLeft = mostFolders;
        while (!toVisit.isEmpty() && visited.size() < mostThemes && foldersLeft > 0) {
            const QString next = toVisit.takeLast();
            if (!isPlainThemeName(next) || visited.contains(next))
                continue;
            visited.insert(next);
            const std::optional<ThemeIndex> index = themeIndex(next, foldersLeft);
            if (!index)
                continue;
            ThemeSound sound = findInThemeFolders(name, next, *index, foldersLeft);
            if (sound.kind != ThemeSound::Kind::Missing)
                return sound;
            for (qsizetype i = index->parents.size() - 1; i >= 0; --i)
                toVisit.append(index->parents.at(i));
        }
        return {};
    }

    // Translated sounds first, in the most specific locale, then the
    // untranslated ones.
    ThemeSound findInThemeFolders(const QString &name, const QString &theme, const ThemeIndex &index,
                                  qsizetype &foldersLeft)
    {
        QStringList subfolders;
        for (const QString &locale : m_query.locales)
            subfolders.append(QLatin1Char('/') + locale);
        subfolders.append(QString());
        for (const QString &subfolder : subfolders) {
            for (const QString &directory : index.directories) {
                for (const QString &dataDir : m_query.dataDirs) {
                    if (foldersLeft-- <= 0)
                        return {};
                    const QString folder =
                        dataDir + QStringLiteral("/sounds/") + theme + QLatin1Char('/') + directory + subfolder;
                    ThemeSound sound = fileIn(folder, name);
                    if (sound.kind != ThemeSound::Kind::Missing)
                        return sound;
                }
            }
        }
        return {};
    }

    static ThemeSound fileIn(const QString &folder, const QString &name)
    {
        const QStringList all = extensions();
        for (const QString &extension : all) {
            const QString path = folder + QLatin1Char('/') + name + extension;
            if (!QFileInfo(path).isFile())
                continue;
            if (extension == all.first())
                return {ThemeSound::Kind::Disabled, QString()};
            return {ThemeSound::Kind::File, path};
        }
        return {};
    }

    // The first index.theme of the theme along the data folders; none if
    // the theme is not installed. A copy: the next lookup may grow the
    // store of those already read. Each data folder looked in is one of
    // the folders left.
    std::optional<ThemeIndex> themeIndex(const QString &theme, qsizetype &foldersLeft)
    {
        const auto known = m_indexes.constFind(theme);
        if (known != m_indexes.cend())
            return *known;
        std::optional<ThemeIndex> index;
        for (const QString &dataDir : m_query.dataDirs) {
            if (foldersLeft-- <= 0)
                return std::nullopt;
            const QString path = dataDir + QStringLiteral("/sounds/") + theme + QStringLiteral("/index.theme");
            if (QFileInfo(path).isFile()) {
                index = readIndex(path);
                break;
            }
        }
        m_indexes.insert(theme, index);
        return index;
    }

    static ThemeIndex readIndex(const QString &path)
    {
        QFile file(path);
        return parseThemeIndex(file.open(QIODevice::ReadOnly) ? file.read(largestIndexFile) : QByteArray());
    }

    // A reference, so the query must outlive the search.
    const SoundThemeQuery &m_query;
    QHash<QString, std::optional<ThemeIndex>> m_indexes;
};

} // namespace

ThemeSound findThemeSound(const SoundThemeQuery &query)
{
    return ThemeSearch(query).find();
}

QStringList xdgDataDirs()
{
    QStringList dirs;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.local/share");
    // A relative HOME names no folder of the user's: it would be looked for
    // wherever the game was started.
    if (QDir::isAbsolutePath(home))
        dirs.append(home);
    QStringList shared = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (shared.isEmpty())
        shared = QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    for (const QString &dir : std::as_const(shared)) {
        if (QDir::isAbsolutePath(dir))
            dirs.append(dir);
    }
    for (QString &dir : dirs) {
        while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
            dir.chop(1);
    }
    dirs.removeDuplicates();
    return dirs;
}

QStringList localeVariants(const QString &locale)
{
    QStringList variants;
    const auto add = [&variants](const QString &variant) {
        if (!variant.isEmpty() && isPlainThemeName(variant) && !variants.contains(variant))
            variants.append(variant);
    };
    if (!locale.isEmpty() && locale != QStringLiteral("C") && locale != QStringLiteral("POSIX")) {
        add(locale);
        QString rest = locale;
        // The separators are cut from the right end of a locale name to the left, each cut working
        // on what the last one left. A missing part is passed over: "de_DE@euro" gives de_DE@euro,
        // de_DE, de and C.
        for (const QChar separator : {QLatin1Char('@'), QLatin1Char('.'), QLatin1Char('_')}) {
            const qsizetype at = rest.indexOf(separator);
            if (at > 0) {
                rest = rest.left(at);
                add(rest);
            }
        }
    }
    // Added for every locale and always last; "C.UTF-8" has already given "C" by now, and add()
    // drops the repeat.
    add(QStringLiteral("C"));
    return variants;
}

QString messagesLocale()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

QString themeToSearch(const QString &setting)
{
    return isPlainThemeName(setting) ? setting : fallbackTheme();
}

bool isPlainThemeName(const QString &name)
{
    // A NUL names no folder (an index's parents may hold one).
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(u'\0'))
        && name != QStringLiteral(".") && name != QStringLiteral("..");
}

} // namespace quorave
