#include "platform/window/Window.h"
#include "platform/window/ZOrder.h"
#include "platform/window/detail/WindowImpl.h"

#include <QGuiApplication>

#ifdef KORVALIN_X11
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

uint32_t NativeWindowId(const TWindow& window) {
    const QWidget* w = window.GetImpl().widget.data();
    return w && w->isWindow() ? uint32_t(w->internalWinId()) : 0;
}

#if defined(KORVALIN_X11) && QT_CONFIG(xcb)
namespace {
template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    XcbReply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(strlen(name)), name), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the running window manager says it restacks on request.
bool offered(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
    const xcb_atom_t supported = atom(c, "_NET_SUPPORTED");
    if (supported == XCB_ATOM_NONE) return false;
    XcbReply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
                               nullptr),
        &std::free);
    if (!r || r->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
    for (int i = 0; i < n; ++i)
        if (atoms[i] == request) return true;
    return false;
}
} // namespace

bool StackBehind(uint32_t window, uint32_t above) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window || !above || window == above) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t restack = atom(c, "_NET_RESTACK_WINDOW");
    if (restack == XCB_ATOM_NONE || !offered(c, root, restack)) return false;
    // The windows belong to the window manager once mapped: a program asks
    // it, as a pager does. Some window managers only raise or lower on such
    // a request, whatever the sibling: both come to the front in turn, the
    // one that goes behind first, on one connection so that they keep order.
    const auto raise = [&](xcb_window_t w, xcb_window_t sibling) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = restack;
        e.data.data32[0] = 2; // source: a pager
        e.data.data32[1] = sibling;
        e.data.data32[2] = XCB_STACK_MODE_ABOVE;
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    };
    raise(window, XCB_NONE);
    raise(above, window);
    xcb_flush(c);
    return true;
}
#else
bool StackBehind(uint32_t, uint32_t) {
    return false;
}
#endif
