#include "widgets/WindowBuilder.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "text/TextView.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

namespace {
QRect twipsRect(const ControlDef &d)
{
    return QRect(Twips::toPx(d.left), Twips::toPx(d.top), Twips::toPx(d.width), Twips::toPx(d.height));
}

QWidget *create(const ControlDef &d, QWidget *container)
{
    switch (d.kind) {
    case ControlKind::ListBox: return new QListWidget(container);
    case ControlKind::Frame: {
        auto *frame = new QFrame(container);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        return frame;
    }
    case ControlKind::CheckBox: return new QCheckBox(QString::fromUtf8(d.caption), container);
    case ControlKind::PushButton: return new QPushButton(QString::fromUtf8(d.caption), container);
    case ControlKind::TextBox: return new QLineEdit(container);
    case ControlKind::EditorPane: {
        auto *pane = new TextView(container);
        pane->setWrapping(d.wraps);
        // Bars always shown: a bar appearing later would change the width lines wrap at.
        pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pane->setHorizontalScrollBarPolicy(d.wraps ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        return pane;
    }
    case ControlKind::Line: {
        auto *line = new QFrame(container);
        line->setFrameStyle((d.width == 0 ? QFrame::VLine : QFrame::HLine) | QFrame::Sunken);
        return line;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(QString::fromUtf8(d.caption), container);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::FileDialog:
    case ControlKind::StringSlot: return nullptr;
    }
    return nullptr;
}
}  // namespace

QHash<QString, QWidget *> buildControls(QWidget *client, std::span<const ControlDef> defs, const FontDef &windowFont)
{
    QHash<QString, QWidget *> built;
    client->setFont(resolveFont(QString::fromUtf8(windowFont.face), windowFont.size));
    for (const ControlDef &d : defs) {
        QWidget *container = *d.container ? built.value(QString::fromUtf8(d.container)) : client;
        QWidget *w = create(d, container);
        if (!w)
            continue;
        w->setObjectName(QString::fromUtf8(d.name));
        if (d.font.face)
            w->setFont(resolveFont(QString::fromUtf8(d.font.face), d.font.size));
        if (d.kind == ControlKind::Line) {
            // A line is drawn through its two end points.
            const int x = Twips::toPx(d.left), y = Twips::toPx(d.top);
            const int w2 = qMax(2, Twips::toPx(d.width)), h2 = qMax(2, Twips::toPx(d.height));
            w->setGeometry(d.width == 0 ? QRect(x - 1, y, 2, h2) : QRect(x, y - 1, w2, 2));
        } else {
            w->setGeometry(twipsRect(d));
        }
        if (auto *label = qobject_cast<QLabel *>(w); label && d.autoSize) {
            label->setAutoFillBackground(false);
            label->setWordWrap(d.wraps);
            if (d.wraps)
                label->setFixedWidth(Twips::toPx(d.width));
            label->adjustSize();
            // A caption wider than its designed room grows to the left, never
            // into the control it names on its right.
            const int room = Twips::toPx(d.left + d.width);
            if (!d.wraps && label->x() + label->width() > room)
                label->move(qMax(0, room - label->width()), label->y());
        }
        if (d.tabIndex < 0 || d.kind == ControlKind::Label || d.kind == ControlKind::Frame
            || d.kind == ControlKind::Line)
            w->setFocusPolicy(Qt::NoFocus);
        w->setEnabled(d.enabled);
        w->setVisible(d.visible);
        built.insert(w->objectName(), w);
    }
    return built;
}

QString withoutAccessKey(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;  // the marked letter, or the second of "&&"
        shown += caption[i];
    }
    return shown;
}

void applyTabOrder(const QHash<QString, QWidget *> &controls, std::span<const ControlDef> defs)
{
    std::vector<const ControlDef *> ordered;
    for (const ControlDef &d : defs)
        if (d.tabIndex >= 0 && controls.contains(QString::fromUtf8(d.name)))
            ordered.push_back(&d);
    std::sort(ordered.begin(), ordered.end(), [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });
    QWidget *previous = nullptr;
    for (const ControlDef *d : ordered) {
        QWidget *w = controls.value(QString::fromUtf8(d->name));
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}
