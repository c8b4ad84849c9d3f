// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WindowPlacement.h"

#include "platform/NativeWindow.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

int fit(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

constexpr char Kept[] = "pomelundKeptOnScreen";

void place(QWidget &window)
{
    if (!window.isVisible() || !window.screen())
        return;
    moveOuterTo(window, placeOnScreen(outerGeometry(window), window.screen()->availableGeometry()));
}

// Watches its window's moves and shows, which is where a window manager's placement and framing arrive.
class ScreenKeeper : public QObject
{
public:
    explicit ScreenKeeper(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
        window.setProperty(Kept, true);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window && (event->type() == QEvent::Move || event->type() == QEvent::Show))
            place(m_window);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_window;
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
    const QPoint outer = outerGeometry(window).topLeft();
    if (outer != place)
        window.move(window.pos() + (place - outer));
}

void keepOnScreen(QWidget &window)
{
    if (!window.property(Kept).toBool())
        new ScreenKeeper(window);
    place(window);
}
