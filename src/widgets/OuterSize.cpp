#include "widgets/OuterSize.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
// How long after the frame is first known the size is held against a window
// manager still placing the window; after that the user resizes freely.
constexpr int kSettleMs = 3000;
// The frame may become known with no event reaching the window: it is also
// looked for this often, this many times, after the window is shown.
constexpr int kLookMs = 100;
constexpr int kLooks = 50;
}  // namespace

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
        if (!watch_.isActive() && (settling_ || looks_ < kLooks))
            watch_.start(kLookMs, this);
    }
    return QObject::eventFilter(watched, event);
}

void OuterSizeOnceFramed::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != watch_.timerId())
        return QObject::timerEvent(event);
    fit();
    if (settling_ && window_->windowHandle())
        place(window_->windowHandle()->framePosition());
    // While settling it keeps looking: a window manager busy placing the
    // window may drop a resize without a word.
    if (!settling_ && ++looks_ >= kLooks)
        watch_.stop();  // no window manager frames it
}

void OuterSizeOnceFramed::fit()
{
    // The native window's geometry is what the display server confirmed; the
    // widget's is what was last asked for.
    QWindow *handle = window_->windowHandle();
    if (!handle)
        return;
    const QMargins frame = handle->frameMargins();
    if (frame.isNull())
        return;  // no frame yet, or none at all
    if (!settling_) {
        // A window manager may still apply a geometry of its own while it
        // maps the window: the size is held until it has settled.
        settling_ = true;
        QTimer::singleShot(kSettleMs, this, [this] {
            window_->removeEventFilter(this);
            deleteLater();
        });
    }
    // Frame and client take the outer size; the frame keeps the place the
    // window was given before it had one.
    const QSize client = outer_ - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (handle->size() != client)
        handle->resize(client);
    if (asked_.isNull() && handle->framePosition() != topLeft_) {
        asked_ = topLeft_;
        handle->setFramePosition(asked_);
    }
}

void OuterSizeOnceFramed::place(QPoint frameAt)
{
    // A window manager may read a position differently from the gravity the
    // window states (openbox keeps the client where it is for a window mapped
    // while it starts, and ignores a request for the spot the client already
    // has): where the frame stays put at the wrong place, the next request
    // is corrected by the error seen.
    stillLooks_ = frameAt == seen_ ? stillLooks_ + 1 : 0;
    seen_ = frameAt;
    constexpr int kSettledLooks = 2;
    if (frameAt == topLeft_ || stillLooks_ < kSettledLooks)
        return;
    asked_ += topLeft_ - frameAt;
    stillLooks_ = 0;
    window_->windowHandle()->setFramePosition(asked_);
}
