// SPDX-FileCopyrightText: 2026 The Pomelund developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and prints the milliseconds from the start until the X server maps its first top-level
// window, then ends the program.
//
//   pomelund_map_timer PROGRAM [ARG...]
//
// It listens on the root window for MapNotify before the program starts, so no map can be missed; with no
// window manager running, the first top-level window that is not override-redirect (a tooltip or a menu is)
// is the program's main window. Exit status 1 when 10 s pass without a map.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto GiveUpAfter = std::chrono::seconds(10);

// Waits for a MapNotify of a child of the root window that is not override-redirect; false on time-out.
bool waitForMap(xcb_connection_t *connection, Clock::time_point deadline)
{
    pollfd watch { xcb_get_file_descriptor(connection), POLLIN, 0 };
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            if (!reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        if (poll(&watch, 1, int(left)) < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: pomelund_map_timer PROGRAM [ARG...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "pomelund_map_timer: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // A checked request: when it returns, the server is already reporting maps to us.
    if (xcb_generic_error_t *error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        std::fprintf(stderr, "pomelund_map_timer: cannot listen on the root window\n");
        return 2;
    }

    const Clock::time_point start = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    const bool mapped = program > 0 && waitForMap(connection, start + GiveUpAfter);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    xcb_disconnect(connection);
    if (program > 0) {
        kill(program, SIGTERM);
        waitpid(program, nullptr, 0);
    }
    if (!mapped) {
        std::fprintf(stderr, "pomelund_map_timer: %s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
