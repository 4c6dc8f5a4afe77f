#include "speech/FocusWords.h"

#include "speech/Words.h"

#include <QAccessible>
#include <QStringList>
#include <QWidget>

namespace quorave {

namespace {

QAccessibleInterface *readerOf(QObject *object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

bool isWithin(QAccessibleInterface *inner, QAccessibleInterface *outer)
{
    for (QAccessibleInterface *up = inner; up; up = up->parent()) {
        if (up == outer)
            return true;
    }
    return false;
}

QString objectWords(QAccessibleInterface *focus)
{
    QString name = focus->text(QAccessible::Name);
    const QAccessible::State state = focus->state();
    if (state.checkable)
        return state.checked ? words::chosen(name) : words::notChosen(name);
    if (focus->role() == QAccessible::Button)
        return words::button(name);
    return name;
}

} // namespace

QString focusWords(QWidget *now, QWidget *before)
{
    QAccessibleInterface *focus = readerOf(now);
    if (!focus)
        return QString();
    QAccessibleInterface *was = readerOf(before);
    QStringList phrases;
    // Up to the window, which says its own name.
    for (QAccessibleInterface *up = focus->parent(); up && up->object() != now->window(); up = up->parent()) {
        const QString name = up->text(QAccessible::Name);
        if (up->role() == QAccessible::Grouping && !name.isEmpty() && !(was && isWithin(was, up)))
            phrases.prepend(name);
    }
    phrases.append(objectWords(focus));
    return words::inTurn(phrases);
}

} // namespace quorave
