#include "BoitesMessage.h"

#include <QMessageBox>

namespace tavrel {

namespace {

void affiche(QMessageBox::Icon icone, const QString& texte) {
    // No parent: the box is centred on the screen and blocks every window of the program.
    QMessageBox boite(icone, QStringLiteral("Tavrel"), texte, QMessageBox::Ok);
    boite.setTextFormat(Qt::PlainText);
    boite.setWindowModality(Qt::ApplicationModal);
    boite.exec();
}

} // namespace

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
