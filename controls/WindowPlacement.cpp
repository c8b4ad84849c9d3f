// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/WindowPlacement.h"

#include "platform/NativeWindow.h"

#include <QEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr char Kept[] = "pomelundScreenKeeper";

// The frame the platform has for the window once it has a native window, Qt's own until then.
QRect outerOf(const QWidget &window)
{
    const QWindow *handle = window.windowHandle();
    return handle ? NativeWindow::outerGeometry(*handle) : window.frameGeometry();
}

int fit(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

void fitOuterSize(QWidget &window, QSize outerSize)
{
    const QSize client = outerSize - (outerOf(window).size() - window.size());
    if (outerSize.isValid() && window.size() != client)
        window.setFixedSize(client);
}

// At a fractional scale the area in Qt's pixels is rounded, and may end past the screen's last device pixel: it
// is cut to the whole pixels that lie on the screen.
QRect availableArea(const QWidget &window)
{
    const QRect area = window.screen()->availableGeometry();
    const qreal ratio = window.devicePixelRatioF();
    auto whole = [ratio](int length) { return int(std::floor(std::floor(length * ratio) / ratio)); };
    return { area.topLeft(), QSize(whole(area.width()), whole(area.height())) };
}

void place(QWidget &window)
{
    if (window.isVisible() && window.screen())
        moveOuterTo(window, placeOnScreen(outerOf(window), availableArea(window)));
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

    // Only a window the window system has placed and framed: moving one before would fix its place there.
    void keep()
    {
        if (!m_window.windowHandle() || !m_window.windowHandle()->isExposed())
            return;
        fitOuterSize(m_window, m_outerSize);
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
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_window;
    QSize m_outerSize;
    std::optional<QPoint> m_place;
};

} // namespace

QPoint placeOnScreen(const QRect &frame, const QRect &available)
{
    return { fit(frame.x(), frame.width(), available.x(), available.width()),
        fit(frame.y(), frame.height(), available.y(), available.height()) };
}

// Qt places a window by the frame it expects, which may not be the frame the platform drew.
void moveOuterTo(QWidget &window, QPoint place)
{
    const QPoint outer = outerOf(window).topLeft();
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
