#include "ThemeSoundChecks.h"

#include "Expect.h"
#include "sound/ThemeIndex.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace quorave::fuzzing {

namespace {

// In the order the search tries them: ".disabled" silences a sound.
constexpr std::array extensions{QLatin1String(".disabled"), QLatin1String(".oga"), QLatin1String(".ogg"),
                                QLatin1String(".wav")};

bool staysInside(const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'));
    return !relative.isEmpty() && !parts.contains(QStringLiteral("..")) && !parts.contains(QStringLiteral("."));
}

bool isFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool holdsAny(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        for (const QLatin1String extension : extensions) {
            if (isFile(folder + QLatin1Char('/') + name + extension))
                return true;
        }
    }
    return false;
}

QString described(const SoundThemeQuery &query, const ThemeSound &sound)
{
    return QStringLiteral("theme \"%1\" events %2 data %3 locales %4: kind %5 path \"%6\"")
        .arg(query.themeName, quoted(query.eventIds), quoted(query.dataDirs), quoted(query.locales))
        .arg(int(sound.kind))
        .arg(sound.path);
}

void checkFile(const SoundThemeQuery &query, const ThemeSound &sound, const QStringList &names)
{
    const auto shown = [&] { return described(query, sound); };
    FUZZ_EXPECT(isFile(sound.path), QStringLiteral("no such file: ") + shown());
    const bool inside = std::any_of(query.dataDirs.begin(), query.dataDirs.end(), [&](const QString &dataDir) {
        const QString sounds = dataDir + QStringLiteral("/sounds/");
        return sound.path.startsWith(sounds) && staysInside(sound.path.mid(sounds.size()));
    });
    FUZZ_EXPECT(inside, QStringLiteral("outside the data folders' sounds: ") + shown());

    const QFileInfo file(sound.path);
    const QString fileName = file.fileName();
    const auto extension =
        std::find_if(extensions.begin() + 1, extensions.end(), [&](QLatin1String e) { return fileName.endsWith(e); });
    FUZZ_EXPECT(extension != extensions.end(), QStringLiteral("not a sound file: ") + shown());
    const QString name = fileName.chopped(extension->size());
    FUZZ_EXPECT(names.contains(name), QStringLiteral("a name not asked for: ") + shown());
    // The first kind of file in its folder.
    for (auto earlier = extensions.begin(); earlier != extension; ++earlier)
        FUZZ_EXPECT(!isFile(file.path() + QLatin1Char('/') + name + *earlier),
                    QStringLiteral("passed over ") + *earlier + QStringLiteral(": ") + shown());
}

// The untranslated and translated folders the theme's own index names.
bool themeHoldsAny(const SoundThemeQuery &query, const QString &theme, const QStringList &names)
{
    if (!isPlainThemeName(theme))
        return false;
    for (const QString &dataDir : query.dataDirs) {
        QFile indexFile(dataDir + QStringLiteral("/sounds/") + theme + QStringLiteral("/index.theme"));
        if (!QFileInfo(indexFile).isFile())
            continue;
        const ThemeIndex index =
            parseThemeIndex(indexFile.open(QIODevice::ReadOnly) ? indexFile.read(largestIndexFile) : QByteArray());
        QStringList subfolders{QString()};
        for (const QString &locale : query.locales)
            subfolders.append(QLatin1Char('/') + locale);
        for (const QString &directory : index.directories) {
            for (const QString &subfolder : subfolders) {
                for (const QString &themeDir : query.dataDirs) {
                    if (holdsAny(themeDir + QStringLiteral("/sounds/") + theme + QLatin1Char('/') + directory
                                     + subfolder,
                                 names))
                        return true;
                }
            }
        }
        return false;
    }
    return false;
}

void checkMissing(const SoundThemeQuery &query, const ThemeSound &sound, const QStringList &names)
{
    const auto shown = [&] { return described(query, sound); };
    for (const QString &dataDir : query.dataDirs)
        FUZZ_EXPECT(!holdsAny(dataDir + QStringLiteral("/sounds"), names),
                    QStringLiteral("missed a sound in ") + dataDir + QStringLiteral("/sounds: ") + shown());
    FUZZ_EXPECT(!themeHoldsAny(query, query.themeName, names), QStringLiteral("missed the theme's own: ") + shown());
    FUZZ_EXPECT(!themeHoldsAny(query, QStringLiteral("freedesktop"), names),
                QStringLiteral("missed freedesktop's: ") + shown());
}

} // namespace

QStringList triedNames(const QStringList &eventIds)
{
    QStringList names;
    for (const QString &eventId : eventIds) {
        for (QString name = eventId; !name.isEmpty();) {
            if (isPlainThemeName(name) && !names.contains(name))
                names.append(name);
            const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
            name = dash > 0 ? name.left(dash) : QString();
        }
    }
    return names;
}

void checkThemeSound(const SoundThemeQuery &query, const ThemeSound &sound)
{
    const QStringList names = triedNames(query.eventIds);
    switch (sound.kind) {
    case ThemeSound::Kind::File:
        checkFile(query, sound, names);
        break;
    case ThemeSound::Kind::Disabled:
        FUZZ_EXPECT(sound.path.isEmpty(), described(query, sound));
        break;
    case ThemeSound::Kind::Missing:
        FUZZ_EXPECT(sound.path.isEmpty(), described(query, sound));
        checkMissing(query, sound, names);
        break;
    }
}

} // namespace quorave::fuzzing
