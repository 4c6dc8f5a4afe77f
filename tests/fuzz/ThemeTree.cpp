#include "ThemeTree.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <fstream>

namespace quorave::fuzzing {

namespace {

constexpr qsizetype mostEntries = 100;
constexpr qsizetype longestPath = 255;

bool staysInside(const QString &path)
{
    if (path.isEmpty() || path.size() > longestPath || QDir::isAbsolutePath(path) || path.contains(QChar(u'\0')))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QStringLiteral("."));
}

std::filesystem::path onDisk(const QString &root, const QString &path)
{
    return QFile::encodeName(root + QLatin1Char('/') + path).toStdString();
}

} // namespace

ThemeTree readThemeTree(const QByteArray &text)
{
    ThemeTree tree;
    const QList<QByteArray> lines = text.split('\n');
    qsizetype entries = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype space = line.indexOf(' ');
        const QByteArray word = line.left(space);
        const QString path = QString::fromUtf8(line.mid(space + 1));
        const bool isEntry = space > 0 && (word == "file" || word == "folder" || word == "index");
        if (!isEntry) {
            tree.otherLines.append(line);
            continue;
        }
        if (word == "index") {
            QByteArray index;
            for (++i; i < lines.size() && lines.at(i) != "."; ++i)
                index += lines.at(i) + '\n';
            if (staysInside(path) && entries++ < mostEntries)
                tree.indexes.append({path, index});
            continue;
        }
        if (!staysInside(path) || entries++ >= mostEntries)
            continue;
        (word == "file" ? tree.files : tree.folders).append(path);
    }
    return tree;
}

void writeThemeTree(const ThemeTree &tree, const QString &root)
{
    std::error_code ignored;
    for (const QString &folder : tree.folders)
        std::filesystem::create_directories(onDisk(root, folder), ignored);
    for (const ThemeTree::Index &index : tree.indexes) {
        const std::filesystem::path folder = onDisk(root, index.folder);
        std::filesystem::create_directories(folder, ignored);
        std::ofstream(folder / "index.theme", std::ios::binary).write(index.text.constData(), index.text.size());
    }
    for (const QString &file : tree.files) {
        const std::filesystem::path path = onDisk(root, file);
        std::filesystem::create_directories(path.parent_path(), ignored);
        std::ofstream{path};
    }
}

} // namespace quorave::fuzzing
