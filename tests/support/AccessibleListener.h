#pragma once

#include <QAccessible>
#include <QList>
#include <QStringList>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// What a screen reader hears: every accessibility event, caught by an update
// handler as Qt's AT-SPI bridge would take it. The platform's accessibility
// is switched on as a running screen reader does, so that widgets send their
// events at all (Qt's own accessibility tests do the same).

// One event as the bridge reads it: its class decides which fields it has.
struct Heard
{
    QString kind;  // insert, remove, update, selection, caret or other
    QObject *object = nullptr;
    int position = -1;  // where the change starts, or the caret
    QString removed;
    QString inserted;
    bool operator==(const Heard &o) const = default;
};

inline QString describe(const QList<Heard> &events)
{
    QStringList out;
    for (const Heard &e : events)
        out << QStringLiteral("%1(%2,\"%3\",\"%4\")").arg(e.kind).arg(e.position).arg(e.removed, e.inserted);
    return out.join(QLatin1Char(' '));
}

// Listens as a screen reader does, for as long as it lives.
class Listener
{
public:
    Listener()
    {
        current = this;
        previous_ = QAccessible::installUpdateHandler(&Listener::take);
        platform()->setActive(true);
    }
    ~Listener()
    {
        QAccessible::installUpdateHandler(previous_);
        platform()->setActive(false);
        current = nullptr;
    }
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    // Events of the given kinds about `object` (null: any), taken; all events heard are forgotten.
    QList<Heard> take(QObject *object, const QStringList &kinds)
    {
        QList<Heard> out;
        for (const Heard &e : std::as_const(heard_))
            if ((!object || e.object == object) && kinds.contains(e.kind))
                out << e;
        heard_.clear();
        return out;
    }
    QList<Heard> textChanges(QObject *object)
    {
        return take(object, {QStringLiteral("insert"), QStringLiteral("remove"), QStringLiteral("update")});
    }
    // A text event the bridge would misread: the class does not match the type.
    int misread = 0;

private:
    static QPlatformAccessibility *platform()
    {
        QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!accessibility)
            qFatal("the platform has no accessibility");
        return accessibility;
    }
    static void take(QAccessibleEvent *event)
    {
        if (current)
            current->hear(event);
    }
    void hear(QAccessibleEvent *event)
    {
        Heard e;
        e.object = event->object();
        if (auto *u = dynamic_cast<QAccessibleTextUpdateEvent *>(event)) {
            e = {QStringLiteral("update"), e.object, u->changePosition(), u->textRemoved(), u->textInserted()};
        } else if (auto *i = dynamic_cast<QAccessibleTextInsertEvent *>(event)) {
            e = {QStringLiteral("insert"), e.object, i->changePosition(), QString(), i->textInserted()};
        } else if (auto *r = dynamic_cast<QAccessibleTextRemoveEvent *>(event)) {
            e = {QStringLiteral("remove"), e.object, r->changePosition(), r->textRemoved(), QString()};
        } else if (auto *s = dynamic_cast<QAccessibleTextSelectionEvent *>(event)) {
            e = {QStringLiteral("selection"), e.object, s->selectionStart(), QString(), QString()};
            e.inserted = QString::number(s->selectionEnd());
        } else if (auto *c = dynamic_cast<QAccessibleTextCursorEvent *>(event)) {
            e = {QStringLiteral("caret"), e.object, c->cursorPosition(), QString(), QString()};
        } else {
            e.kind = QStringLiteral("other");
        }
        const auto type = event->type();
        if ((type == QAccessible::TextUpdated && e.kind != QLatin1String("update"))
            || (type == QAccessible::TextInserted && e.kind != QLatin1String("insert"))
            || (type == QAccessible::TextRemoved && e.kind != QLatin1String("remove")))
            ++misread;
        heard_ << e;
    }

    static inline Listener *current = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    QList<Heard> heard_;
};
