/*
 * Builds the statistics window and keeps its figures in step with the chosen tab. The tab's index
 * also picks the level in FormesDePartie and in the carnet's totals, so one number leads from the
 * tab to the figures and to the level that is reset. A tab change, a call to montreNiveau and a
 * confirmed reset end in actualise, which reads the totals afresh and fills the labels and the
 * chart. The labels are created once, from the captions, and later matched with their values by
 * position alone.
 */
#include "DialogueStatistiques.h"

#include "FormesDePartie.h"
#include "GraphiqueLignes.h"
#include "NomsAnalyse.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace tavrel {

namespace {

QString texte(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// The order is a contract with actualise, which builds its eight texts in this same order. The
// captions are also the keys that valeur looks up, so rewording one changes what its callers must
// pass.
const QStringList Libelles{
    QStringLiteral("Parties commencées"),
    QStringLiteral("Gagnées"),
    QStringLiteral("Perdues"),
    QStringLiteral("Abandonnées"),
    QStringLiteral("Taux de victoire"),
    QStringLiteral("Rangée moyenne des victoires"),
    QStringLiteral("Série en cours"),
    QStringLiteral("Meilleure série"),
};

// Blocks until the box is answered and gives true for the "Oui" button alone. Closing the box from
// its title bar counts as its escape button, "Non".
bool confirmeParDefaut(QWidget* parent, const QString& niveau) {
    QMessageBox boite(
        QMessageBox::Question, QStringLiteral("Statistiques"),
        QStringLiteral("Remettre à zéro les statistiques du niveau %1\u00A0?").arg(niveau),
        QMessageBox::NoButton, parent);
    QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    // Nothing is wiped by a key typed on: Return and Escape both keep the figures.
    boite.setDefaultButton(non);
    boite.setEscapeButton(non);
    boite.exec();
    return boite.clickedButton() == oui;
}

} // namespace

// The carnet is held by reference and read again at each refresh, so it must outlive the dialog.
DialogueStatistiques::DialogueStatistiques(CarnetStatistiques& carnet, QWidget* parent)
    : QDialog(parent), carnet_(carnet), confirmation_(confirmeParDefaut),
      niveaux_(new QTabBar(this)), graphique_(new GraphiqueLignes(this)),
      reinitialiser_(new QPushButton(QStringLiteral("&Réinitialiser"), this)) {
    setWindowTitle(QStringLiteral("Statistiques"));
    // One tab a level, in the order of their figures, each under its name.
    for (std::size_t i = 0; i < NbNiveaux; ++i)
        niveaux_->addTab(QStringLiteral("&") + texte(FormesDePartie[i].nom));
    niveaux_->setAccessibleName(QStringLiteral("Niveau"));

    auto* formulaire = new QFormLayout;
    for (const QString& libelle : Libelles) {
        auto* etiquette = new QLabel(this);
        etiquette->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                           Qt::TextSelectableByMouse);
        etiquette->setAccessibleName(libelle);
        formulaire->addRow(libelle + QStringLiteral("\u00A0:"), etiquette);
        // The bare caption is kept as the key, without the no-break space and colon that the form
        // shows.
        valeurs_.emplace_back(libelle, etiquette);
    }

    auto* titreGraphique = new QLabel(QStringLiteral("Victoires par rangée"), this);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* fermer = boutons->button(QDialogButtonBox::Close);
    fermer->setText(QStringLiteral("Fermer"));
    // The reset role makes the box emit neither accepted nor rejected, so a click leaves the
    // window open and is handled by the button's own connection below.
    boutons->addButton(reinitialiser_, QDialogButtonBox::ResetRole);
    // Return closes the window; it asks for a reset only once the focus is on its button, and
    // the question's own default is to keep the figures.
    fermer->setDefault(true);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(niveaux_);
    colonne->addLayout(formulaire);
    colonne->addWidget(titreGraphique);
    colonne->addWidget(graphique_, 1);
    colonne->addWidget(boutons);

    // Connected once the tabs and labels exist: adding the first tab already changes the current
    // index. That change is therefore missed, and the explicit call at the end does the first
    // fill.
    connect(niveaux_, &QTabBar::currentChanged, this, [this] { actualise(); });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reinitialiser_, &QPushButton::clicked, this, [this] { reinitialise(); });
    actualise();
}

void DialogueStatistiques::setConfirmation(Confirmation confirmation) {
    confirmation_ = std::move(confirmation);
}

// Setting the index that is already current emits no signal, hence the direct refresh, which also
// picks up figures changed in the carnet since the last one.
void DialogueStatistiques::montreNiveau(std::size_t niveau) {
    niveaux_->setCurrentIndex(static_cast<int>(niveau));
    actualise();
}

void DialogueStatistiques::actualise() {
    // A tab bar without a current tab gives -1, which the cast would turn into a huge index; it is
    // raised to 0 first.
    const auto niveau = static_cast<std::size_t>(std::max(0, niveaux_->currentIndex()));
    const StatsNiveau s = carnet_.totaux()[niveau];
    const auto nombre = [](std::uint64_t n) { return nombreFrancais(std::size_t(n)); };
    // The rate and the mean may be absent, and a dash then stands in their place. The rate is a
    // fraction: 0.5 is written from 50.
    const auto taux = TauxVictoire(s);
    const auto moyenne = LigneMoyenne(s);
    const QStringList textes{
        nombre(s.commencees),
        nombre(Gagnees(s)),
        nombre(s.perdues),
        nombre(s.abandonnees),
        taux ? texteQt(decimalEcrit(*taux * 100, 1)) + QStringLiteral("\u00A0%")
             : QStringLiteral("—"),
        moyenne ? texteQt(decimalEcrit(*moyenne, 2)) : QStringLiteral("—"),
        nombre(s.serieCourante),
        nombre(s.meilleureSerie),
    };
    for (std::size_t i = 0; i < valeurs_.size(); ++i)
        valeurs_[i].second->setText(textes[static_cast<qsizetype>(i)]);
    graphique_->setVictoires(s.victoires);
}

QString DialogueStatistiques::valeur(const QString& libelle) const {
    for (const auto& [nom, etiquette] : valeurs_) {
        if (nom == libelle)
            return etiquette->text();
    }
    return {};
}

// The level is read once, before the question, so the one named to the player is the one reset.
// The signal comes last: its receivers find the carnet and the window already up to date. It
// carries the `niveau` field, while the question shows `nom`.
void DialogueStatistiques::reinitialise() {
    const auto niveau = static_cast<std::size_t>(std::max(0, niveaux_->currentIndex()));
    if (!confirmation_(this, texte(FormesDePartie[niveau].nom)))
        return;
    carnet_.Reinitialise(FormesDePartie[niveau].niveau);
    actualise();
    emit niveauReinitialise(texte(FormesDePartie[niveau].niveau));
}

} // namespace tavrel
