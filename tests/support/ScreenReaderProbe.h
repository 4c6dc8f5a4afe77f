#pragma once

// What a screen reader is told, as a test sees it: accessibility is turned
// on as a listening screen reader turns it on, and every event is noted
// with what its object read as at that moment.
#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace quorave::testing {

class ScreenReaderProbe
{
public:
    struct Seen {
        QAccessible::Event type;
        QPointer<QObject> object;
        QAccessible::Role role;
        QString name;
        bool checked = false;
        QVariant value; // what a value change carries
    };

    ScreenReaderProbe()
    {
        platform()->setActive(true);
        events().clear();
        QAccessible::installUpdateHandler(&note);
    }
    ScreenReaderProbe(const ScreenReaderProbe &) = delete;
    ScreenReaderProbe &operator=(const ScreenReaderProbe &) = delete;
    ~ScreenReaderProbe()
    {
        QAccessible::installUpdateHandler(nullptr);
        platform()->setActive(false);
    }

    // The events seen since the last call.
    QList<Seen> take()
    {
        QList<Seen> seen = events();
        events().clear();
        return seen;
    }

    // The names of the notifications shown since the last call, in order.
    QStringList takeAnnouncements()
    {
        QStringList said;
        const QList<Seen> seenNow = take();
        for (const Seen &seen : seenNow) {
            if (seen.type == QAccessible::ObjectShow && seen.role == QAccessible::Notification)
                said << seen.name;
        }
        return said;
    }

private:
    static QPlatformAccessibility *platform() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }
    static QList<Seen> &events()
    {
        static QList<Seen> seen;
        return seen;
    }
    static void note(QAccessibleEvent *event)
    {
        QAccessibleInterface *iface = event->accessibleInterface();
        if (!iface)
            return;
        QVariant value;
        if (event->type() == QAccessible::ValueChanged)
            value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
        events().append(Seen{event->type(), event->object(), iface->role(), iface->text(QAccessible::Name),
                             bool(iface->state().checked), value});
    }
};

} // namespace quorave::testing
