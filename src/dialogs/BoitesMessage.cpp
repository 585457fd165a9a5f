#include "BoitesMessage.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace tavrel {

namespace {

QPointer<QWidget>& fenetre() {
    static QPointer<QWidget> f;
    return f;
}

void affiche(QMessageBox::Icon icone, const QString& texte) {
    // Over the game's window (a dialog shown with a parent is centred on it when shown), and
    // blocking every window of the program.
    QMessageBox boite(icone, QStringLiteral("Tavrel"), texte, QMessageBox::Ok, fenetre());
    boite.setTextFormat(Qt::PlainText);
    boite.setWindowModality(Qt::ApplicationModal);
    boite.exec();
}

} // namespace

void setFenetreDesBoites(QWidget* f) {
    fenetre() = f;
}

QWidget* fenetreDesBoites() {
    return fenetre();
}

void afficheMessage(const QString& texte) {
    affiche(QMessageBox::NoIcon, texte);
}

void afficheAvis(const QString& texte) {
    affiche(QMessageBox::Warning, texte);
}

void afficheErreur(const QString& texte) {
    affiche(QMessageBox::Critical, texte + QLatin1Char('.'));
}

} // namespace tavrel
