#include "widgets/MenuItemArray.h"

#include <QAction>
#include <QMenu>

MenuItemArray::MenuItemArray(const QString &name, QMenu *menu, QObject *parent)
    : QObject(parent)
    , menu_(menu)
{
    setObjectName(name);
    QAction *first = menu->addSeparator();
    first->setObjectName(name + QStringLiteral("(0)"));
    first->setData(QStringLiteral("-"));
    elements_.append(first);
    count_ = 1;
}

void MenuItemArray::Load(qsizetype index)
{
    if (index <= 0 || element(index))
        return;
    QAction *zero = elements_.first();
    auto *item = new QAction(menu_);
    item->setObjectName(objectName() + QStringLiteral("(%1)").arg(index));
    item->setVisible(zero->isVisible());
    item->setEnabled(zero->isEnabled());
    // Keep the menu in index order, whatever order the elements were loaded in.
    QAction *before = nullptr;
    for (qsizetype i = index + 1; i < elements_.size() && !before; ++i)
        before = elements_[i];
    menu_->insertAction(before, item);
    connect(item, &QAction::triggered, this, [this, item] {
        const qsizetype i = elements_.indexOf(item);
        if (i > 0)
            emit Click(i);
    });
    if (index >= elements_.size())
        elements_.resize(index + 1, nullptr);
    elements_[index] = item;
    ++count_;
}

void MenuItemArray::Unload(qsizetype index)
{
    QAction *item = index > 0 ? element(index) : nullptr;
    if (!item)
        return;
    // Indexes of the other elements stay as they are.
    elements_[index] = nullptr;
    while (!elements_.isEmpty() && !elements_.last())
        elements_.removeLast();
    --count_;
    menu_->removeAction(item);
    delete item;
}

QString MenuItemArray::Caption(qsizetype index) const
{
    const QAction *item = elements_.value(index);
    return item ? item->data().toString() : QString();
}

void MenuItemArray::SetCaption(qsizetype index, const QString &caption)
{
    QAction *item = elements_.value(index);
    if (!item)
        return;
    item->setData(caption);
    item->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
}
