#include "GlisseSouris.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <cmath>

#ifdef TAVREL_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace tavrel {

namespace {

// Whether `fenetre` is the topmost window under the pointer, other programs' windows included:
// Qt alone knows only its own windows, so on X11 the X server is asked. Where the window system
// cannot be asked (another platform, no X library at build time) the answer is true: the
// pointer's position inside the window then decides alone.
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

} // namespace

// While one lives, no key reaches any control of the program: no button, no shortcut, no F1.
class GlisseSouris::ClavierBloque : public QObject {
public:
    ClavierBloque() {
        // The application's filters run newest first: this one sees every key before the help
        // key handler, the shortcut map or the focused control.
        if (auto* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    ~ClavierBloque() override {
        if (auto* app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }
    ClavierBloque(const ClavierBloque&) = delete;
    ClavierBloque& operator=(const ClavierBloque&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }
};

GlisseSouris::GlisseSouris(QWidget& fenetre, const VuePlateau& vue, Depose depose)
    : fenetre_(fenetre), vue_(vue), depose_(std::move(depose)) {
    for (PionPalette* pion : vue_.palette()) {
        connect(pion, &PionPalette::glisseCommence, this, &GlisseSouris::commence);
        connect(pion, &PionPalette::glisseDeplace, this, &GlisseSouris::deplace);
        connect(pion, &PionPalette::glisseTermine, this, &GlisseSouris::termine);
    }
}

GlisseSouris::~GlisseSouris() {
    if (glisse_)
        QGuiApplication::restoreOverrideCursor();
}

std::optional<PositionTrou> GlisseSouris::trouOuvertSous(QPointF global) const {
    const QPointF local = fenetre_.mapFromGlobal(global);
    const QPoint pixel(int(std::floor(local.x())), int(std::floor(local.y())));
    const QWidget* w = fenetre_.childAt(pixel);
    // A frozen hole (a scored row, a game over) is found but takes nothing.
    if (!w || !w->isEnabled())
        return std::nullopt;
    return vue_.positionDe(w);
}

void GlisseSouris::commence(int couleur) {
    if (glisse_)
        return;
    glisse_ = couleur;
    clavierBloque_ = std::make_unique<ClavierBloque>(); // keys do nothing until the release
    // The pointer starts over the palette, where nothing is accepted.
    QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

void GlisseSouris::deplace(QPointF global) {
    if (!glisse_)
        return;
    QGuiApplication::changeOverrideCursor(trouAccepteSous(global) ? Qt::DragMoveCursor
                                                                  : Qt::ForbiddenCursor);
}

std::optional<PositionTrou> GlisseSouris::trouAccepteSous(QPointF global) const {
    // Over another program's window the drag finds nothing, even where our board lies beneath.
    const auto trou = trouOuvertSous(global);
    if (trou && !fenetreSousPointeur(fenetre_))
        return std::nullopt;
    return trou;
}

void GlisseSouris::termine(QPointF global) {
    if (!glisse_)
        return;
    const int couleur = *glisse_;
    glisse_.reset();
    clavierBloque_.reset();
    QGuiApplication::restoreOverrideCursor();
    // The drag is over before the drop runs: a message or the champion dialog may follow.
    if (const auto trou = trouAccepteSous(global))
        depose_(*trou, couleur);
}

} // namespace tavrel
