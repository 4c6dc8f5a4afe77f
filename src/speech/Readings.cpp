#include "speech/Readings.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>

#include <utility>

namespace quorave {

namespace {

// A reading as kept: the objects it names are watched, so that one
// destroyed before the others (as a window's children are, one by one)
// is left out rather than asked about.
struct Kept {
    Reading reading;
    QList<QPointer<QObject>> children;
    QPointer<QObject> group;
};

// The readings, by object. Objects leave it as they are destroyed.
QHash<const QObject *, Kept> &readings()
{
    static QHash<const QObject *, Kept> table;
    return table;
}

// The pointer leads into the hash itself, so it holds only until the next insert or remove.
const Kept *keptOf(const QObject *object)
{
    const auto found = readings().constFind(object);
    return found == readings().constEnd() ? nullptr : &*found;
}

const Reading *readingOf(const QObject *object)
{
    const Kept *kept = keptOf(object);
    return kept ? &kept->reading : nullptr;
}

QAccessibleInterface *interfaceOf(QObject *object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The interfaces of the children a reading names, or null where it names none.
std::optional<QList<QAccessibleInterface *>> childrenOf(const QObject *object)
{
    // No value and an empty list differ: without a value the callers fall back on Qt's own
    // children, while an empty list means the object has none.
    const Kept *kept = keptOf(object);
    if (!kept || !kept->reading.children)
        return std::nullopt;
    QList<QAccessibleInterface *> found;
    for (const QPointer<QObject> &child : kept->children) {
        // A destroyed child is a null QPointer here and is skipped, so the later ones move up: of
        // three children with the second gone, the third answers at index 1 and the count is 2.
        if (QAccessibleInterface *iface = interfaceOf(child))
            found.append(iface);
    }
    return found;
}

QRect screenRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Marks the interfaces made here, to tell them from Qt's own.
class OwnReading
{
public:
    OwnReading() = default;
    OwnReading(const OwnReading &) = delete;
    OwnReading &operator=(const OwnReading &) = delete;
    virtual ~OwnReading() = default;
};

// A widget as its reading tells.
class WidgetReading final : public QAccessibleWidget, public OwnReading
{
public:
    WidgetReading(QWidget *widget, const Reading &reading)
        : QAccessibleWidget(widget, reading.role != QAccessible::NoRole ? reading.role : ownRole(widget))
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // A name function wins even when it returns an empty string; the sources below are tried
        // only where none is set.
        if (const Reading *r = reading(); r && r->name)
            return r->name();
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        // QAccessibleWidget does not look at the text a label or button shows, so both are read
        // here.
        if (const auto *label = qobject_cast<const QLabel *>(widget()))
            return label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
            return button->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const Reading *r = reading(); r && r->checked) {
            s.checkable = true;
            // Asked afresh each time, so the state follows the game without another setReading.
            s.checked = r->checked();
        }
        return s;
    }

    QRect rect() const override
    {
        const Reading *r = reading();
        if (!r || r->area.isEmpty())
            return QAccessibleWidget::rect();
        // United in screen coordinates: two digits 8 pixels wide, side by side at x 40 and 48,
        // read as one area 16 wide from x 40. The area's widgets are plain pointers and must live
        // as long as the reading.
        QRect covered;
        for (const QWidget *w : r->area)
            covered |= screenRect(w);
        return covered;
    }

    QAccessibleInterface *parent() const override
    {
        if (const Kept *kept = keptOf(object()); kept && kept->reading.group)
            return interfaceOf(kept->group);
        return QAccessibleWidget::parent();
    }

    int childCount() const override
    {
        const auto all = childrenOf(object());
        return all ? int(all->size()) : QAccessibleWidget::childCount();
    }

    QAccessibleInterface *child(int index) const override
    {
        const auto all = childrenOf(object());
        if (!all)
            return QAccessibleWidget::child(index);
        // An index out of range gives null, as after a child has gone between the count and this
        // call.
        return index >= 0 && index < all->size() ? all->at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto all = childrenOf(object());
        if (!all)
            return QAccessibleWidget::indexOfChild(child);
        // Gives -1 for an interface not in the list. Comparing pointers is enough because Qt
        // caches one interface per object; the const_cast only matches the list's type.
        return int(all->indexOf(const_cast<QAccessibleInterface *>(child)));
    }

    // A button pressed from a screen reader clicks as the mouse does.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Placed first, so that pressing comes before the actions Qt offers itself, such as taking
        // the focus.
        if (button())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (button() && action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (button() && action == pressAction() && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    // Static because the constructor calls it before the base class exists.
    static QAccessible::Role ownRole(const QWidget *widget)
    {
        if (qobject_cast<const QLabel *>(widget))
            return QAccessible::StaticText;
        if (qobject_cast<const QAbstractButton *>(widget))
            return QAccessible::Button;
        return QAccessible::Client;
    }

    const Reading *reading() const { return readingOf(object()); }
    QAbstractButton *button() const { return qobject_cast<QAbstractButton *>(widget()); }
};

// A group with no widget of its own: its members, under its name, inside
// the widget that holds it.
class GroupReading final : public QAccessibleObject, public OwnReading
{
public:
    explicit GroupReading(QObject *group)
        : QAccessibleObject(group)
    {}

    QWindow *window() const override
    {
        QAccessibleInterface *holder = parent();
        return holder ? holder->window() : nullptr;
    }
    QAccessibleInterface *parent() const override { return interfaceOf(object()->parent()); }
    int childCount() const override { return int(members().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> all = members();
        return index >= 0 && index < all.size() ? all.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(members().indexOf(const_cast<QAccessibleInterface *>(child)));
    }
    QString text(QAccessible::Text t) const override
    {
        const Reading *r = readingOf(object());
        return t == QAccessible::Name && r && r->name ? r->name() : QString();
    }
    QAccessible::Role role() const override
    {
        const Reading *r = readingOf(object());
        return r && r->role != QAccessible::NoRole ? r->role : QAccessible::Grouping;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        const QList<QAccessibleInterface *> all = members();
        for (QAccessibleInterface *member : all)
            s.invisible = s.invisible && member->state().invisible;
        return s;
    }
    QRect rect() const override
    {
        QRect covered;
        const QList<QAccessibleInterface *> all = members();
        for (QAccessibleInterface *member : all)
            covered |= member->rect();
        return covered;
    }

private:
    QList<QAccessibleInterface *> members() const
    {
        return childrenOf(object()).value_or(QList<QAccessibleInterface *>{});
    }
};

// Null hands the object back to Qt, which goes on to its other factories, so objects without a
// reading keep Qt's own. The class name is ignored: the table alone decides.
QAccessibleInterface *readingFactory(const QString &, QObject *object)
{
    const Reading *reading = readingOf(object);
    if (!reading)
        return nullptr;
    if (object->isWidgetType())
        return new WidgetReading(static_cast<QWidget *>(object), *reading);
    return new GroupReading(object);
}

void installReadingFactory()
{
    // A static local is initialised once, so the factory is registered at the first reading and
    // not again at later ones.
    static const bool installed = [] {
        QAccessible::installFactory(readingFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void setReading(QObject *object, Reading reading)
{
    installReadingFactory();
    const bool known = readings().contains(object);
    Kept kept{std::move(reading), {}, nullptr};
    if (kept.reading.children) {
        for (QObject *child : std::as_const(*kept.reading.children))
            kept.children.append(child);
    }
    kept.group = kept.reading.group;
    readings().emplace(object, std::move(kept));
    if (known)
        return;
    QObject::connect(object, &QObject::destroyed, [object] { readings().remove(object); });
    // Qt may have made a reading of its own already (a label makes one as
    // its text is set): it goes, so that the next question gets this one.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object);
        made && !dynamic_cast<OwnReading *>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void clearReading(QObject *object)
{
    // Removed first, so that the factory no longer answers for the object once its interface is
    // deleted below and Qt makes its own at the next question.
    if (!readings().remove(object))
        return;
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object);
        made && dynamic_cast<OwnReading *>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

ReadingSet::~ReadingSet()
{
    // Readings go before the groups: a member whose reading still named a deleted group would
    // answer with no parent. An object listed twice is cleared once, the second call finding
    // nothing.
    for (const QPointer<QObject> &object : std::as_const(m_read)) {
        if (object)
            clearReading(object);
    }
    // A group already deleted with its holder is null here, and deleting null does nothing. The
    // table entry of a group goes through its destroyed signal.
    for (const QPointer<QObject> &group : std::as_const(m_groups))
        delete group.data();
}

void ReadingSet::set(QObject *object, Reading reading)
{
    setReading(object, std::move(reading));
    m_read.append(object);
}

QObject *ReadingSet::group(QWidget *holder, const QString &name, const QList<QObject *> &members)
{
    QObject *made = makeReadingGroup(holder, name, members);
    // Members are recorded too, even those without a reading before, since grouping gave them one.
    for (QObject *member : members)
        m_read.append(member);
    m_groups.append(made);
    return made;
}

QObject *makeReadingGroup(QWidget *holder, const QString &name, const QList<QObject *> &members)
{
    auto *group = new QObject(holder);
    group->setObjectName(name);
    setReading(group, Reading{.role = QAccessible::Grouping, .name = [name] { return name; }, .children = members});
    for (QObject *member : members) {
        // setReading replaces the whole reading, so the present one is copied and only its group
        // changed. A member without one starts from an empty reading and keeps its own role and
        // name. Set a member's reading before grouping it: a later setReading without the group
        // would take it out again.
        Reading memberReading = readings().value(member).reading;
        memberReading.group = group;
        setReading(member, std::move(memberReading));
    }
    return group;
}

void nameChanged(QObject *object)
{
    QAccessibleEvent event(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void checkedChanged(QObject *object)
{
    QAccessible::State changed;
    // Marks which flag changed, not its new value; that is read from state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(object, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace quorave
