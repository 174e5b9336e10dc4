#include "widgets/DesktopHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <xcb/xcb.h>

namespace {
xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);  // NOLINT(cppcoreguidelines-no-malloc): xcb hands out malloc'd replies
    return a;
}
}  // namespace

void showUntitledOffTaskbar(QWidget *window)
{
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    // Empty, not absent: a window manager names a window without WM_NAME itself.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_NAME"), utf8, 8, 0, nullptr);
    xcb_delete_property(c, id, atom(c, "_NET_WM_ICON"));
    // Qt keeps the states it finds on the unmapped window when it maps it.
    const xcb_atom_t state = atom(c, "_NET_WM_STATE"), skip = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const auto cookie = xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    bool present = false;
    if (reply && reply->format == 32) {
        const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        present = std::find(states, states + reply->value_len, skip) != states + reply->value_len;
    }
    free(reply);  // NOLINT(cppcoreguidelines-no-malloc)
    if (!present)
        xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
}
