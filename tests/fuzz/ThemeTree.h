#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorave::fuzzing {

// Folders of sound themes as a fuzz input describes them, one entry a line:
//   file PATH     an empty file ("0/sounds/own/stereo/bell.oga")
//   folder PATH   a folder
//   index PATH    PATH/index.theme, holding the lines that follow, up to a
//                 line "." alone (or the end), byte for byte
// PATH is relative to the tree's folder; one that would leave it (absolute,
// "..", ".") is left out, and so is all past the hundredth entry.
struct ThemeTree {
    struct Index {
        QString folder;
        QByteArray text;
    };
    QList<QString> files;
    QList<QString> folders;
    QList<Index> indexes;
    // The lines that are none of these, for the caller.
    QList<QByteArray> otherLines;
};

ThemeTree readThemeTree(const QByteArray &text);

// Writes the tree into `root`, which exists; what cannot be written (a
// file where a folder should be ...) is left out.
void writeThemeTree(const ThemeTree &tree, const QString &root);

} // namespace quorave::fuzzing
