#include "Aide.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTextBrowser>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace tavrel {

namespace {

constexpr char ProprieteContexte[] = "tavrelContexteAide";

struct Sujet {
    int contexte;
    const char* page;
};

constexpr Sujet Sujets[] = {
    {ContexteFenetrePrincipale, "qrc:/aide/tavrel.html"},
    {ContexteAPropos, "qrc:/aide/apropos.html"},
};

// Catches F1 before any widget sees it, so that it works the same in every window.
class ToucheF1 : public QObject {
public:
    ToucheF1(Aide& aide) : QObject(&aide), aide_(aide) {}

protected:
    bool eventFilter(QObject* cible, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1 ||
            !cible->isWidgetType())
            return false;
        // Key events go to the focused widget first, then up its parents: the first widget that
        // receives F1 is where the search for a topic starts.
        const int contexte = contexteAideDepuis(static_cast<QWidget*>(cible));
        if (contexte == 0)
            return false;
        aide_.ouvre(contexte);
        return true;
    }

private:
    Aide& aide_;
};

} // namespace

Aide::Aide(QObject* parent) : QObject(parent) {}

Aide::~Aide() = default;

QString Aide::fichier() {
    return QStringLiteral("TAVREL.HLP");
}

QUrl Aide::page(int contexte) {
    for (const Sujet& s : Sujets)
        if (s.contexte == contexte)
            return QUrl(QString::fromLatin1(s.page));
    return {};
}

QWidget* Aide::fenetre() const {
    return navigateur_.get();
}

void Aide::ouvre(int contexte) {
    const QUrl url = page(contexte);
    if (url.isEmpty())
        return;
    if (!navigateur_) {
        navigateur_ = std::make_unique<QTextBrowser>();
        navigateur_->setObjectName(QStringLiteral("Aide"));
        navigateur_->setWindowTitle(QStringLiteral("Aide de Tavrel"));
        navigateur_->setOpenExternalLinks(false);
        navigateur_->resize(560, 620);
        // Escape closes it, as it closes a dialog.
        auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), navigateur_.get());
        connect(echap, &QShortcut::activated, navigateur_.get(), &QWidget::close);
    }
    navigateur_->setSource(url);

    // Opened from a modal dialog, the help window must still take the mouse and the keys: a
    // window that belongs to the modal one is not blocked by it.
    navigateur_->winId();
    QWidget* modal = QApplication::activeModalWidget();
    navigateur_->windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);

    navigateur_->show();
    navigateur_->raise();
    navigateur_->activateWindow();
}

void setContexteAide(QWidget* w, int contexte) {
    if (w)
        w->setProperty(ProprieteContexte, contexte);
}

int contexteAide(const QWidget* w) {
    return w ? w->property(ProprieteContexte).toInt() : 0;
}

int contexteAideDepuis(const QWidget* w) {
    // The search ends at the window: a dialog owned by the main window keeps to its own topic.
    for (; w; w = w->parentWidget()) {
        if (const int c = contexteAide(w); c != 0)
            return c;
        if (w->isWindow())
            break;
    }
    return 0;
}

void installeTouchesAide(Aide& aide) {
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(new ToucheF1(aide));
}

} // namespace tavrel
