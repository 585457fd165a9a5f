/*
 * Fixes the window's size and, in builds with TAVREL_XCB, sets the property that asks an X11
 * window manager for a bare title bar. Without an X11 connection or a native window the request is
 * silently dropped.
 */
#include "CadreFenetre.h"

#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <cstdint>

#ifdef TAVREL_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace tavrel {

void fixeTaille(QWidget& fenetre, QSize taille) {
    fenetre.setFixedSize(taille);
}

void demandeTitreSeul(QWidget& fenetre) {
#ifdef TAVREL_XCB
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Tested before winId is called below, which would otherwise force the native window into
    // being.
    if (!x11 || !x11->connection() || !fenetre.testAttribute(Qt::WA_WState_Created))
        return;
    xcb_connection_t* x = x11->connection();
    static constexpr char Nom[] = "_MOTIF_WM_HINTS";
    // xcb replies are allocated with malloc, hence free as the deleter; sizeof Nom - 1 leaves out
    // the terminating zero.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atome(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof Nom - 1, Nom), nullptr), &std::free);
    if (!atome)
        return;
    // The Motif hints: which fields count, the functions, the decorations, the input mode and
    // the status. Functions: move (4) alone; decorations: border (2) and title (8).
    constexpr std::uint32_t Fonctions = 1, Decorations = 2;
    constexpr std::uint32_t Deplacer = 4;
    constexpr std::uint32_t Bord = 2, Titre = 8;
    // Comes to {3, 4, 10, 0, 0}: 1 | 2, then 4, then 2 | 8.
    const std::array<std::uint32_t, 5> indications{Fonctions | Decorations, Deplacer, Bord | Titre,
                                                   0, 0};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, xcb_window_t(fenetre.winId()), atome->atom,
                        atome->atom, 32, std::uint32_t(indications.size()), indications.data());
    // xcb buffers its requests; without the flush this one could stay unsent.
    xcb_flush(x);
#else
    (void)fenetre;
#endif
}

} // namespace tavrel
