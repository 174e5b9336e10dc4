#pragma once

#include <QBasicTimer>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

// Gives a top-level window its outer size, frame included, once a window
// manager has framed it. Before the first show X11 cannot tell the frame, so a
// size set then is the client area's; once the frame is known
// (_NET_FRAME_EXTENTS) the window is sized again so that frame and client
// together take `outer`. Without a window manager no frame comes, and the
// window keeps its size.
class OuterSizeOnceFramed : public QObject
{
public:
    OuterSizeOnceFramed(QWidget *window, QSize outer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void fit();
    void place(QPoint frameAt);

    QWidget *window_;
    QSize outer_;
    QPoint topLeft_;
    QPoint asked_;           // the frame position last asked of the window manager
    QPoint seen_;            // where the frame was at the last look
    int stillLooks_ = 0;     // looks in a row that found the frame unmoved at seen_
    bool settling_ = false;  // the frame is known; held until the window manager settles
    QBasicTimer watch_;      // looks for the frame while no event may tell of it
    int looks_ = 0;
};
