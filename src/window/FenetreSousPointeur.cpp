#include "FenetreSousPointeur.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef TAVREL_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace tavrel {

bool fenetreSousPointeur(const QWidget& fenetre) {
#ifdef TAVREL_XCB
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return true;
    xcb_connection_t* x = x11->connection();
    const auto cible = xcb_window_t(fenetre.winId());
    const auto demande = [x](xcb_window_t w) {
        return std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)>(
            xcb_query_pointer_reply(x, xcb_query_pointer(x, w), nullptr), &std::free);
    };
    // From the root down through the windows that hold the pointer, topmost child first at each
    // level (a window manager's frame, then the client window), until ours or none is found.
    const auto depart = demande(cible);
    if (!depart || !depart->same_screen)
        return false;
    xcb_window_t w = depart->root;
    for (int profondeur = 0; w != XCB_WINDOW_NONE && profondeur < 32; ++profondeur) {
        const auto r = demande(w);
        if (!r)
            return false;
        if (r->child == cible)
            return true;
        w = r->child;
    }
    return false;
#else
    (void)fenetre;
    return true;
#endif
}

} // namespace tavrel
