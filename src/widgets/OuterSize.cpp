#include "widgets/OuterSize.h"

#include <QEvent>
#include <QWidget>

OuterSizeOnceFramed::OuterSizeOnceFramed(QWidget *window, QSize outer)
    : QObject(window)
    , window_(window)
    , outer_(outer)
    , topLeft_(window->frameGeometry().topLeft())
{
    window->installEventFilter(this);
}

bool OuterSizeOnceFramed::eventFilter(QObject *watched, QEvent *event)
{
    // No event tells that the frame became known; the first paint after the
    // window manager framed the window is the earliest to see it.
    if (watched == window_ && window_->isVisible()) {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate: fit(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void OuterSizeOnceFramed::fit()
{
    const QRect frame = window_->frameGeometry(), inner = window_->geometry();
    if (frame == inner)
        return;  // no frame yet, or none at all
    window_->removeEventFilter(this);
    // Frame and client take the outer size; the frame keeps the place the
    // window was given before it had one.
    window_->resize(outer_ - (frame.size() - inner.size()));
    window_->move(topLeft_);
    deleteLater();
}
