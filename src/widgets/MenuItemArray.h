#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class QAction;
class QMenu;

// A menu-item array: element 0 comes from the definition (a separator) and
// stays; elements 1..n are loaded after it as copies of its settings.
class MenuItemArray : public QObject
{
    Q_OBJECT
public:
    MenuItemArray(const QString &name, QMenu *menu, QObject *parent);

    QString name() const { return objectName(); }
    QMenu *menu() const { return menu_; }
    qsizetype Count() const { return count_; }
    // The highest index loaded; indexes can have gaps, so it may exceed Count() - 1.
    qsizetype uBound() const { return elements_.size() - 1; }
    QAction *element(qsizetype index) const { return elements_.value(index); }

    // Creates element i (the next free index) with element 0's settings now.
    void Load(qsizetype index);
    // Removes element i; element 0 is never removed.
    void Unload(qsizetype index);

    // The caption as given; an '&' in it is shown as a literal '&'.
    QString Caption(qsizetype index) const;
    void SetCaption(qsizetype index, const QString &caption);

signals:
    void Click(qsizetype index);

private:
    QMenu *menu_;
    QVector<QAction *> elements_;  // by index; unloaded slots are null
    qsizetype count_ = 0;
};
