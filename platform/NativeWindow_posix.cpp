// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/NativeWindow.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> Owned<Reply> owned(Reply *reply)
{
    return { reply, &std::free };
}

// The frame the window manager put round the window, in device pixels, as the X server has it now; nothing off
// X11, or where no window manager has framed the window.
std::optional<QMargins> frameExtents(const QWindow &window)
{
    // The offscreen platform offers the X11 interface too, with no connection behind it.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr || !window.handle())
        return std::nullopt;
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    const auto atom
        = owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto extents = owned(xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, xcb_window_t(window.winId()), atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!extents || xcb_get_property_value_length(extents.get()) != 4 * sizeof(uint32_t))
        return std::nullopt;
    // Left, right, top, bottom.
    const auto *frame = static_cast<const uint32_t *>(xcb_get_property_value(extents.get()));
    return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
}

} // namespace

// Qt reads the frame from the window manager's frame extents, and again when they change, but rounds them to its
// own pixels: at a scale other than 1 the frame it reports may be up to a pixel thinner than the one drawn. There
// the frame is read in device pixels and added unrounded to the client area Qt has for the window.
QRectF NativeWindow::outerGeometry(const QWindow &window)
{
    const qreal ratio = window.devicePixelRatio();
    const std::optional<QMargins> frame = ratio == 1 ? std::nullopt : frameExtents(window);
    if (!frame)
        return window.frameGeometry();
    return QRectF(window.geometry()).marginsAdded(QMarginsF(*frame) / ratio);
}

bool NativeWindow::canPlaceWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void NativeWindow::setSystemEnabled(QWindow &, bool)
{ }
