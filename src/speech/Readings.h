#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace quorave {

// How one object reads to a screen reader where Qt's own reading does not
// fit the game: a value drawn as several labels read as one, a label that is
// really a choice, choices grouped under their heading. Only what a screen
// reader is told changes; nothing that is drawn.
struct Reading {
    QAccessible::Role role = QAccessible::NoRole; // NoRole: a widget's own kind (label, button ...)
    std::function<QString()> name;                // unset: the widget's own name or text
    std::function<bool()> checked;                // set: a checkable object, checked while true
    std::optional<QList<QObject *>> children;     // set: these children in this order, and no others
    QObject *group = nullptr;                     // set: read as a child of this group
    QList<QWidget *> area;                        // set: covers these widgets on the screen
};

// From now on `object` reads as told. A widget keeps its place and looks; a
// plain QObject (a child of the widget holding its members) reads as a
// group of `children`. Set a reading before the window is first shown.
void setReading(QObject *object, Reading reading);

// A group of `members` named `name`, read as a child of `holder`.
QObject *makeReadingGroup(QWidget *holder, const QString &name, const QList<QObject *> &members);

// Drops the reading of `object`: Qt's own applies again.
void clearReading(QObject *object);

// Readings set through it, and groups made through it, end with it.
class ReadingSet
{
public:
    ReadingSet() = default;
    ReadingSet(const ReadingSet &) = delete;
    ReadingSet &operator=(const ReadingSet &) = delete;
    ~ReadingSet();

    void set(QObject *object, Reading reading);
    QObject *group(QWidget *holder, const QString &name, const QList<QObject *> &members);

private:
    QList<QPointer<QObject>> m_read;
    QList<QPointer<QObject>> m_groups;
};

// Tell screen readers that what `object` reads as has changed.
void nameChanged(QObject *object);
void checkedChanged(QObject *object);

} // namespace quorave
