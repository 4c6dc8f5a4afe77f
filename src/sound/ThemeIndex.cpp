#include "sound/ThemeIndex.h"

#include <QDir>
#include <QHash>

namespace quorave {

namespace {

QString wantedProfile()
{
    return QStringLiteral("stereo");
}

// Groups of "key=value" lines, as desktop entries have them.
QHash<QString, QHash<QString, QString>> keyGroups(const QByteArray &bytes)
{
    QHash<QString, QHash<QString, QString>> groups;
    const QString text = QString::fromUtf8(bytes.left(largestIndexFile));
    QString group;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            groups[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return groups;
}

QStringList listValue(const QString &value)
{
    QStringList items;
    const QStringList listed = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &item : listed) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty())
            items.append(trimmed);
    }
    return items;
}

// A theme's folder stays inside the theme. No file name holds a NUL: Qt
// refuses one, with a warning for every file looked for in it.
bool isPlainRelativePath(const QString &path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(QChar(u'\0')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QStringLiteral("."));
}

} // namespace

ThemeIndex parseThemeIndex(const QByteArray &text)
{
    const auto groups = keyGroups(text);
    const QHash<QString, QString> main = groups.value(QStringLiteral("Sound Theme"));
    ThemeIndex index;
    index.parents = listValue(main.value(QStringLiteral("Inherits"))).mid(0, mostListed);
    const QStringList directories = listValue(main.value(QStringLiteral("Directories")));
    for (const QString &directory : directories) {
        if (index.directories.size() == mostListed)
            break;
        if (!isPlainRelativePath(directory))
            continue;
        // A folder that names no output profile is for stereo.
        const QString profile = groups.value(directory).value(QStringLiteral("OutputProfile"), wantedProfile());
        if (profile == wantedProfile())
            index.directories.append(directory);
    }
    return index;
}

} // namespace quorave
