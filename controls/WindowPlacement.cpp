// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/WindowPlacement.h"

#include "platform/NativeWindow.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr char Kept[] = "pomelundScreenKeeper";

// The frame the platform has for the window once it has a native window, Qt's own until then. At a fractional
// scale it may end within a pixel of Qt's.
QRectF outerOf(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? NativeWindow::outerGeometry(*handle) : QRectF(window.frameGeometry());
}

int fit(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

// The whole pixels in length, which may fall a hair short of a whole number in floating point.
int wholePixels(qreal length)
{
    return int(std::floor(length + 1e-9));
}

// The client area is what the outer size leaves of the frame, in whole pixels: a frame of a fraction of a pixel
// never makes the window larger than the outer size.
void fitOuterSize(QWidget &window, QSize outerSize)
{
    const QSizeF frame = outerOf(window).size() - QSizeF(window.size());
    const QSize client(
        wholePixels(outerSize.width() - frame.width()), wholePixels(outerSize.height() - frame.height()));
    if (outerSize.isValid() && window.size() != client)
        window.setFixedSize(client);
}

// At a fractional scale the area in Qt's pixels is rounded, and may end past the screen's last device pixel: it
// is cut to the whole pixels that lie on the screen.
QRect availableArea(const QWidget &window)
{
    const QRect area = window.screen()->availableGeometry();
    const qreal ratio = window.devicePixelRatioF();
    auto whole = [ratio](int length) { return wholePixels(std::floor(length * ratio) / ratio); };
    return { area.topLeft(), QSize(whole(area.width()), whole(area.height())) };
}

void place(QWidget &window)
{
    if (window.isVisible() && window.screen())
        moveOuterTo(window, placeOnScreen(outerOf(window).toAlignedRect(), availableArea(window)));
}

class ScreenKeeper : public QObject
{
public:
    ScreenKeeper(QWidget &window, QSize outerSize, std::optional<QPoint> place)
        : QObject(&window)
        , m_window(window)
        , m_outerSize(outerSize)
        , m_place(place)
    {
        window.installEventFilter(this);
        if (window.windowHandle())
            window.windowHandle()->installEventFilter(this);
    }

    // Only a window the window system has placed and framed: moving one before would fix its place there. The
    // moves and resizes made here raise events of their own, on some platforms before they return: those are not
    // kept again, or a platform that leaves the window elsewhere than asked would have it moved without end.
    void keep()
    {
        if (m_keeping || !m_window.windowHandle() || !m_window.windowHandle()->isExposed())
            return;
        const QScopedValueRollback keeping(m_keeping, true);
        fitOuterSize(m_window, m_outerSize);
        if (!NativeWindow::canPlaceWindows())
            return;
        if (m_place)
            moveOuterTo(m_window, *std::exchange(m_place, std::nullopt));
        place(m_window);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Show || type == QEvent::Expose)
            keep();
        else if (type == QEvent::WindowStateChange && watched == &m_window)
            keepNormal();
        return QObject::eventFilter(watched, event);
    }

private:
    // A frame may offer maximize although the window asked for none (Qt's own frame on Wayland draws it on every
    // window), and the compositor then maximizes even a window of fixed size: it goes back at once. The change
    // back raises a state change of its own, which finds nothing to undo.
    void keepNormal()
    {
        const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
        if (m_window.windowState() & enlarged)
            m_window.setWindowState(m_window.windowState() & ~enlarged);
    }

    QWidget &m_window;
    QSize m_outerSize;
    std::optional<QPoint> m_place;
    bool m_keeping = false;
};

} // namespace

QPoint placeOnScreen(const QRect &frame, const QRect &available)
{
    return { fit(frame.x(), frame.width(), available.x(), available.width()),
        fit(frame.y(), frame.height(), available.y(), available.height()) };
}

// Qt places a window by the frame it expects, which may not be the frame the platform drew. A frame that begins
// within a pixel begins in that pixel.
void moveOuterTo(QWidget &window, QPoint place)
{
    const QPoint outer = outerOf(window).toAlignedRect().topLeft();
    if (outer != place)
        window.move(window.pos() + (place - outer));
}

void keepOnScreen(QWidget &window, QSize outerSize, std::optional<QPoint> place)
{
    auto *keeper = window.property(Kept).value<QObject *>();
    if (!keeper) {
        keeper = new ScreenKeeper(window, outerSize, place);
        window.setProperty(Kept, QVariant::fromValue(keeper));
    }
    static_cast<ScreenKeeper *>(keeper)->keep();
}
