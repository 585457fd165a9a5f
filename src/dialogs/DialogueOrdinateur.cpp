/*
 * Runs a code-breaking game in reverse: a Decodeur proposes rows, the player answers each with two
 * counts, and the dialog shows what remains possible. The decoder holds the whole state of the
 * search; the list's items carry only a row number and a flag, and the delegate reads the pegs and
 * counts back from the decoder when it paints. Each action changes the decoder first, then calls
 * montre() to rebuild the list and controls, then annonce() to say the result. A refused answer
 * and a code check skip montre(), so what the player has typed stays.
 */
#include "DialogueOrdinateur.h"

#include "Annonceur.h"
#include "DessinAnalyse.h"
#include "EspaceCodes.h"
#include "FormesDePartie.h"
#include "NomsAnalyse.h"
#include "NomsOrdinateur.h"
#include "Plateau.h"
#include "SaisieCode.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tavrel {

namespace {

constexpr int Ecart = 16;     // between two columns
constexpr int LignesVues = 8; // the list shows that many lines before it scrolls

const char* const TitreNumero = "Rangée";
const char* const TitrePions = "Proposition";
const char* const TitreBien = "Bien placés";
const char* const TitreMal = "Mal placés";
const char* const TitreApres = "Codes possibles après";

// The titles hold accented letters, so they are decoded as UTF-8.
QString titre(const char* t) {
    return QString::fromUtf8(t);
}

// The list's columns, in their order.
enum ColonneOrdinateur : std::size_t { Numero, Pions, Bien, Mal, Apres };

DialogueOrdinateur::Colonnes colonnesOrdinateur(const QFontMetrics& fm) {
    // Wide enough for the longest code, so that a change of level keeps the window's size.
    DialogueOrdinateur::Colonnes c(fm, Ecart);
    // The columns are added in the order of ColonneOrdinateur, since painting finds them by that
    // index. Each is as wide as the wider of its title and its widest content; the last is
    // measured with 46656 (6 to the power 6), formatted by nombreFrancais as in paint().
    c.ajoute(largeurMax(fm, {titre(TitreNumero), QStringLiteral("12")}), Qt::AlignRight);
    c.ajoute(std::max(largeurPions(LongueurMax), fm.horizontalAdvance(titre(TitrePions))),
             Qt::AlignLeft);
    c.ajoute(largeurMax(fm, {titre(TitreBien)}), Qt::AlignHCenter);
    c.ajoute(largeurMax(fm, {titre(TitreMal)}), Qt::AlignHCenter);
    c.ajoute(largeurMax(fm, {titre(TitreApres), nombreFrancais(46656)}), Qt::AlignRight);
    return c;
}

constexpr int RoleRangee = Qt::UserRole;       // the row's number, from 1
constexpr int RoleProposee = Qt::UserRole + 1; // it waits for its answer

// Draws each line of the list over the style's own background and selection.
class DelegueOrdinateur : public DelegueLigneDessinee {
public:
    // The dialog is kept by reference and asked for its decoder, columns and letters at each
    // paint, so a change there needs no change to the items.
    DelegueOrdinateur(const DialogueOrdinateur& dialogue, QObject* parent)
        : DelegueLigneDessinee(parent), dialogue_(dialogue) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QStyleOptionViewItem o = dessineFond(p, option, index);

        const Decodeur& d = dialogue_.decodeur();
        const int numero = index.data(RoleRangee).toInt();
        const bool proposee = index.data(RoleProposee).toBool();
        // Rows count from 1 and essais() from 0: row 3 is essais()[2]. An item without the role
        // gives row 0, whose k wraps to a huge value, so the test below looks at numero before it
        // uses k.
        const auto k = std::size_t(numero - 1);
        if (numero < 1 || (!proposee && k >= d.essais().size()) || (proposee && !d.proposition()))
            return;
        const Combinaison& rangee = proposee ? *d.proposition() : d.essais()[k].rangee;
        const auto& col = dialogue_.colonnes();
        // The view passes the same painter from line to line, so the pen set here is undone at the
        // end.
        p->save();
        p->setPen(encre(o));
        const QRect& r = option.rect;
        col.ecrit(*p, r, Numero, QString::number(numero));
        dessinePions(*p, col.coinPions(r, Pions), rangee, dialogue_.lettres());
        // The waiting row shows question marks for its counts, and its last column stays empty
        // because no answer has narrowed the codes yet.
        if (proposee) {
            col.ecrit(*p, r, Bien, QStringLiteral("?"));
            col.ecrit(*p, r, Mal, QStringLiteral("?"));
        } else {
            const Comptage& c = d.essais()[k].comptage;
            col.ecrit(*p, r, Bien, QString::number(c.bienPlaces));
            col.ecrit(*p, r, Mal, QString::number(c.malPlaces));
            // possiblesApres() takes the row number from 1, not the index k.
            col.ecrit(*p, r, Apres, nombreFrancais(d.possiblesApres(numero)));
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Every line has the same size whatever its content, which setUniformItemSizes(true) on
        // the list relies on.
        return {dialogue_.colonnes().largeur(), dialogue_.colonnes().hauteur()};
    }

private:
    const DialogueOrdinateur& dialogue_;
};

// The column titles, over the list's lines.
class EnTeteOrdinateur : public QWidget {
public:
    EnTeteOrdinateur(const DialogueOrdinateur& dialogue, int decalage, QWidget* parent)
        : QWidget(parent), dialogue_(dialogue), decalage_(decalage) {
        setFixedHeight(fontMetrics().height() + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const auto& col = dialogue_.colonnes();
        // The titles follow the order of ColonneOrdinateur, and there must be one for each column,
        // since the loop is bounded by the number of columns and not by this array.
        const char* const titres[] = {TitreNumero, TitrePions, TitreBien, TitreMal, TitreApres};
        // The shift by decalage_, the list's frame width, puts each title over its column, because
        // the lines are drawn inside that frame.
        for (std::size_t i = 0; i < col.colonnes(); ++i)
            col.ecrit(p, rect().adjusted(decalage_, 0, 0, 0), i, titre(titres[i]));
    }

private:
    const DialogueOrdinateur& dialogue_;
    int decalage_;
};

// The height of the tallest of `textes` wrapped at `largeur`: the room a label keeps for them.
int hauteurPour(const QFontMetrics& fm, int largeur, const QStringList& textes) {
    // Starting from one line's height means that an empty list or an empty text still keeps one
    // line of room.
    int h = fm.height();
    for (const QString& t : textes)
        h = std::max(h, fm.boundingRect(QRect(0, 0, largeur, 10000), Qt::TextWordWrap, t).height());
    return h;
}

// The longest refusals an answer can meet, at the longest code.
QStringList textesRefusLongs() {
    // Impossible answers are put to RefusReponse itself, so the room follows its real wording. The
    // row varie has six different colours and uni a single one. With uni, one peg misplaced cannot
    // be: a peg of its only colour is either in place or absent. With varie, all pegs but one in
    // place leave no other place for the last to belong to.
    const EspaceCodes& espace = EspaceDeLongueur(LongueurMax);
    const Combinaison uni{LongueurMax, {}};
    const Combinaison varie{LongueurMax, {0, 1, 2, 3, 4, 5}};
    const auto refus = [&](const Combinaison& r, Comptage c) {
        return QString::fromStdString(RefusReponse(espace, r, c));
    };
    return {refus(varie, {9, 9}), refus(uni, {0, 1}), refus(varie, {LongueurMax - 1, 1}),
            QStringLiteral("Aucune rangée n'attend de réponse.")};
}

QLabel* etiquette(const QString& texte, QWidget* champ, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    // The buddy makes the letter after & in the label move the focus to the field.
    l->setBuddy(champ);
    return l;
}

// A label whose text a screen reader reads as its name.
QLabel* ligneEtat(const char* nom, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setWordWrap(true);
    // ecrit() hides a label that has no text. Without this policy the layout would close the gap
    // and move everything below it.
    QSizePolicy garde = l->sizePolicy();
    garde.setRetainSizeWhenHidden(true);
    l->setSizePolicy(garde);
    return l;
}

// Text, accessible name and visibility change together here. An empty text clears the message and
// hides its label.
void ecrit(QLabel* l, const QString& t) {
    l->setText(t);
    l->setAccessibleName(t);
    l->setVisible(!t.isEmpty());
}

} // namespace

DialogueOrdinateur::DialogueOrdinateur(bool lettres, QWidget* parent)
    : QDialog(parent), decodeur_(Normal), lettres_(lettres), annonceur_(new Annonceur(this)),
      facile_(new QRadioButton(QStringLiteral("&Facile"), this)),
      normal_(new QRadioButton(QStringLiteral("&Normal"), this)),
      difficile_(new QRadioButton(QStringLiteral("&Difficile"), this)),
      liste_(new QListWidget(this)), rangee_(new QLabel(this)), bien_(new QSpinBox(this)),
      mal_(new QSpinBox(this)), repondre_(new QPushButton(QStringLiteral("&Répondre"), this)),
      etat_(ligneEtat("LabPossibles", this)), refus_(ligneEtat("LabRefus", this)),
      annuler_(new QPushButton(QStringLiteral("&Annuler la dernière réponse"), this)),
      code_(new QLineEdit(this)), verifier_(new QPushButton(QStringLiteral("&Vérifier"), this)),
      reponseFausse_(ligneEtat("LabReponseFausse", this)),
      encore_(new QPushButton(QStringLiteral("&Encore une fois"), this)),
      fermer_(new QPushButton(QStringLiteral("Fermer"), this)) {
    setWindowTitle(QStringLiteral("L'ordinateur cherche"));
    setObjectName(QStringLiteral("Ordinateur"));
    // Measured with the list's font, in which the lines are drawn, and set before the sizes below,
    // which derive from the total width.
    colonnes_ = colonnesOrdinateur(liste_->fontMetrics());

    auto* consigne = new QLabel(
        QStringLiteral("Pensez à un code de couleurs : l'ordinateur le cherche. Pour chaque "
                       "rangée qu'il propose, dites combien de pions sont bien placés et combien "
                       "sont mal placés."),
        this);
    consigne->setObjectName(QStringLiteral("LabConsigne"));
    consigne->setWordWrap(true);

    // The level.
    auto* niveaux = new QGroupBox(QStringLiteral("Niveau"), this);
    niveaux->setObjectName(QStringLiteral("GroupeNiveau"));
    niveaux->setAccessibleName(QStringLiteral("Niveau"));
    auto* ligneNiveaux = new QHBoxLayout(niveaux);
    auto* groupe = new QButtonGroup(this);
    const std::pair<QRadioButton*, const char*> boutonsNiveau[] = {
        {facile_, "RadioFacile"}, {normal_, "RadioNormal"}, {difficile_, "RadioDifficile"}};
    // Button i stands for FormesDePartie[i], so the table must begin with the three levels in the
    // order of boutonsNiveau.
    for (std::size_t i = 0; i < 3; ++i) {
        auto [bouton, nom] = boutonsNiveau[i];
        const FormePartie& forme = FormesDePartie[i];
        bouton->setObjectName(QString::fromLatin1(nom));
        bouton->setAccessibleName(nomNiveau(forme.niveau) + QStringLiteral(", ") +
                                  QString::number(forme.longueur) + QStringLiteral(" pions"));
        groupe->addButton(bouton);
        ligneNiveaux->addWidget(bouton);
        const std::string_view niveau = forme.niveau;
        // toggled fires for the button that loses its check as well, hence the test of coche. The
        // comparison with the decoder's level stops a second restart when choisitNiveau() itself
        // checks the button. The lambda keeps a view of the level's name, whose characters must
        // outlive the dialog.
        connect(bouton, &QRadioButton::toggled, this, [this, niveau](bool coche) {
            if (coche && decodeur_.niveau() != niveau)
                choisitNiveau(niveau);
        });
    }
    ligneNiveaux->addStretch(1);
    // The decoder was built at Normal, so the handler sees no change and starts nothing while the
    // window is still being built.
    normal_->setChecked(true);

    // The rows.
    liste_->setObjectName(QStringLiteral("ListeRangees"));
    liste_->setAccessibleName(QStringLiteral("Rangées proposées"));
    // The view does not take ownership of its delegate; the parent given here deletes it with the
    // list.
    liste_->setItemDelegate(new DelegueOrdinateur(*this, liste_));
    liste_->setUniformItemSizes(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame takes its width on both sides, so it counts twice in each direction.
    const int bord = 2 * liste_->frameWidth();
    liste_->setMinimumSize(colonnes_.largeur() + bord, LignesVues * colonnes_.hauteur() + bord);

    // The answer to the row that waits. Its label is as wide as its widest text, so that
    // nothing after it moves from row 9 to row 10 or once the code is found.
    rangee_->setObjectName(QStringLiteral("LabRangee"));
    rangee_->setFixedWidth(
        largeurMax(rangee_->fontMetrics(), {texteRangee(NbLignes), texteRangee(std::nullopt)}));
    const auto champ = [this](QSpinBox* s, const char* nom, const QString& texte) {
        s->setObjectName(QString::fromLatin1(nom));
        s->setAccessibleName(texte);
        // Any digit: one above the level's pegs is refused with its reason, not dropped.
        s->setRange(0, 9);
        s->setAlignment(Qt::AlignRight);
        s->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00")) + 40);
    };
    champ(bien_, "SpinBienPlaces", QStringLiteral("Bien placés"));
    champ(mal_, "SpinMalPlaces", QStringLiteral("Mal placés"));
    repondre_->setObjectName(QStringLiteral("BtRepondre"));
    repondre_->setAccessibleName(QStringLiteral("Répondre"));
    repondre_->setDefault(true);
    auto* reponse = new QHBoxLayout;
    reponse->addWidget(rangee_);
    reponse->addSpacing(8);
    reponse->addWidget(etiquette(QStringLiteral("&Bien placés :"), bien_, this));
    reponse->addWidget(bien_);
    reponse->addSpacing(8);
    reponse->addWidget(etiquette(QStringLiteral("&Mal placés :"), mal_, this));
    reponse->addWidget(mal_);
    reponse->addStretch(1);
    reponse->addWidget(repondre_);

    // When an answer was wrong.
    auto* correction = new QGroupBox(QStringLiteral("Une réponse fausse ?"), this);
    correction->setObjectName(QStringLiteral("GroupeCorrection"));
    correction->setAccessibleName(QStringLiteral("Une réponse fausse ?"));
    annuler_->setObjectName(QStringLiteral("BtAnnulerReponse"));
    annuler_->setAccessibleName(QStringLiteral("Annuler la dernière réponse"));
    // A button in a dialog is auto-default unless told otherwise and would become the default one
    // on taking the focus. Turning this off here, on Vérifier and on Fermer leaves Return to the
    // button that montre() chooses.
    annuler_->setAutoDefault(false);
    code_->setObjectName(QStringLiteral("EditCode"));
    code_->setAccessibleName(QStringLiteral("Votre code"));
    code_->setAccessibleDescription(
        QStringLiteral("Les initiales des couleurs ou les chiffres de 1 à 6"));
    code_->setPlaceholderText(QStringLiteral("initiales (B J V R M N) ou chiffres de 1 à 6"));
    verifier_->setObjectName(QStringLiteral("BtVerifierCode"));
    verifier_->setAccessibleName(QStringLiteral("Vérifier les réponses avec ce code"));
    verifier_->setAutoDefault(false);
    auto* grille = new QGridLayout(correction);
    grille->addWidget(annuler_, 0, 0, 1, 3, Qt::AlignLeft);
    grille->addWidget(etiquette(QStringLiteral("Votre &code :"), code_, this), 1, 0);
    grille->addWidget(code_, 1, 1);
    grille->addWidget(verifier_, 1, 2);
    grille->addWidget(reponseFausse_, 2, 0, 1, 3);
    grille->setColumnStretch(1, 1);
    reponseFausse_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The end and the way out.
    encore_->setObjectName(QStringLiteral("BtEncore"));
    encore_->setAccessibleName(QStringLiteral("Encore une fois"));
    fermer_->setObjectName(QStringLiteral("BtFermer"));
    fermer_->setAccessibleName(QStringLiteral("Fermer"));
    fermer_->setAutoDefault(false);
    // The button shows only once the code is found; keeping its room stops the bottom line from
    // changing size when it appears.
    QSizePolicy garde = encore_->sizePolicy();
    garde.setRetainSizeWhenHidden(true);
    encore_->setSizePolicy(garde);
    auto* bas = new QHBoxLayout;
    bas->addWidget(encore_);
    bas->addStretch(1);
    bas->addWidget(fermer_);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(consigne);
    colonne->addWidget(niveaux);
    colonne->addWidget(new EnTeteOrdinateur(*this, liste_->frameWidth(), this));
    colonne->addWidget(liste_, 1);
    colonne->addSpacing(4);
    colonne->addLayout(reponse);
    colonne->addWidget(etat_);
    colonne->addWidget(refus_);
    colonne->addWidget(correction);
    colonne->addLayout(bas);
    // The window cannot be resized by hand and follows its contents' size hint, so a widget that
    // grew would resize the whole dialog.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    // The instructions wrap at the list's width instead of widening the window.
    consigne->setMaximumWidth(colonnes_.largeur() + bord);

    // Each message line keeps the room of its longest message, at the list's width: nothing
    // moves when one comes or goes, and nothing is drawn over anything else. The dialog's size
    // is then that of its contents, whatever they say.
    const int largeur = colonnes_.largeur() + bord;
    const QFontMetrics fm = etat_->fontMetrics();
    const Combinaison longue{LongueurMax, {4, 4, 4, 4, 4, 4}}; // "bleu marine", the longest name
    for (QLabel* l : {etat_, refus_}) {
        l->setFixedWidth(largeur);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // A decoder at Difficile is built just to measure the state text. The other two candidates are
    // the contradiction and the success at row NbLignes with the longest colour names.
    etat_->setFixedHeight(hauteurPour(fm, largeur,
                                      {texteEtatDecodeur(Decodeur(Difficile)), texteContradiction(),
                                       texteTrouve(NbLignes, longue)}));
    refus_->setFixedHeight(hauteurPour(fm, largeur, textesRefusLongs()));
    // A verdict: the room of the longest, typed for the longest code.
    reponseFausse_->setFixedHeight(
        hauteurPour(fm, largeur - 2 * correction->contentsMargins().left() - 24,
                    {QString::fromStdString(TexteReponseFausse({NbLignes, {3, 3}, {3, 3}})),
                     texteCodeIllisible(LongueurMax),
                     QStringLiteral("Toutes vos réponses conviennent à ce code.")}));

    // Dark red for what is refused or wrong, readable on the window's background.
    for (QLabel* l : {refus_, reponseFausse_}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0x99, 0x00, 0x00));
        l->setPalette(p);
    }

    connect(repondre_, &QPushButton::clicked, this, &DialogueOrdinateur::repond);
    connect(annuler_, &QPushButton::clicked, this, &DialogueOrdinateur::annuleDerniere);
    connect(verifier_, &QPushButton::clicked, this, &DialogueOrdinateur::verifieCode);
    // Return in the code field checks the code and nothing else: passed on, it would also press
    // the default button, answering the waiting row or starting the search again.
    code_->installEventFilter(this);
    connect(encore_, &QPushButton::clicked, this, &DialogueOrdinateur::recommence);
    connect(fermer_, &QPushButton::clicked, this, &QDialog::reject);

    // Each call places its second widget just after its first, so the calls must follow the chain:
    // the answer, the correction, the end buttons, then the level and the list.
    setTabOrder(bien_, mal_);
    setTabOrder(mal_, repondre_);
    setTabOrder(repondre_, annuler_);
    setTabOrder(annuler_, code_);
    setTabOrder(code_, verifier_);
    setTabOrder(verifier_, encore_);
    setTabOrder(encore_, fermer_);
    setTabOrder(fermer_, facile_);
    setTabOrder(facile_, liste_);

    // Comes last because it fills and enables the widgets set up above and gives the focus to the
    // first field to answer.
    montre();
    annonce(annonceRangeeProposee(decodeur_));
}

DialogueOrdinateur::~DialogueOrdinateur() = default;

void DialogueOrdinateur::choisitNiveau(std::string_view niveau) {
    // The decoder is replaced, and all answers with it, before the button is checked: the toggled
    // handler then finds the level already current and does not call back here.
    decodeur_ = Decodeur(niveau);
    QRadioButton* const boutons[] = {facile_, normal_, difficile_};
    // The form's index serves as the button's index, so it must be from 0 to 2. A form without one
    // selects the third button.
    QRadioButton* bouton = boutons[FormeDe(niveau).indexStatistiques.value_or(2)];
    if (!bouton->isChecked())
        bouton->setChecked(true);
    // The verdict spoke of the previous search's answers. The typed code stays, unlike in
    // recommence().
    ecrit(reponseFausse_, {});
    montre();
    annonce(QStringLiteral("Niveau %1, %2 pions. ")
                .arg(nomNiveau(niveau), QString::number(decodeur_.longueur())) +
            annonceRangeeProposee(decodeur_));
}

// The decoder is left alone, so the answers survive, but montre() sets the two counts back to 0
// and clears any refusal.
void DialogueOrdinateur::reprend(bool lettres) {
    lettres_ = lettres;
    montre();
    // The letters are not part of the items' data, so the list is asked to repaint explicitly.
    liste_->viewport()->update();
    annonce(decodeur_.etat() == EtatDecodeur::Cherche ? annonceRangeeProposee(decodeur_)
                                                      : texteEtatDecodeur(decodeur_));
}

bool DialogueOrdinateur::eventFilter(QObject* cible, QEvent* e) {
    if (cible != code_ || e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(cible, e);
    const auto* touche = static_cast<QKeyEvent*>(e);
    if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter)
        return QDialog::eventFilter(cible, e);
    // A key held down checks the code once; its repeats are swallowed below like the first press,
    // so none reaches the default button.
    if (!touche->isAutoRepeat())
        verifieCode();
    return true;
}

void DialogueOrdinateur::repond() {
    // The decoder returns the reason for a refusal, or an empty string when it has taken the
    // answer. The counts go in the order bien placés, mal placés.
    const std::string raison = decodeur_.repond({bien_->value(), mal_->value()});
    if (!raison.empty()) {
        const QString r = QString::fromStdString(raison);
        ecrit(refus_, r);
        annonce(r);
        // No montre() on this path: it would put the counts back to 0 and erase the refusal just
        // shown. The first count is selected so that typing replaces it.
        bien_->setFocus(Qt::OtherFocusReason);
        bien_->selectAll();
        return;
    }
    // A new answer makes the last verdict out of date.
    ecrit(reponseFausse_, {});
    montre();
    annonce(decodeur_.etat() == EtatDecodeur::Cherche ? annonceRangeeProposee(decodeur_)
                                                      : texteEtatDecodeur(decodeur_));
}

void DialogueOrdinateur::annuleDerniere() {
    // With nothing to take back, neither the display nor the screen reader is disturbed.
    if (!decodeur_.annuleDerniere())
        return;
    ecrit(reponseFausse_, {});
    montre();
    annonce(QStringLiteral("Dernière réponse annulée. ") + annonceRangeeProposee(decodeur_));
}

void DialogueOrdinateur::verifieCode() {
    // The text is read for the current level's length. An unreadable code must be handled first,
    // since the next branch dereferences it; then comes the first row whose answer disagrees, or
    // else the message that all agree.
    const auto code = lisCode(code_->text(), decodeur_.longueur());
    QString t;
    if (!code)
        t = texteCodeIllisible(decodeur_.longueur());
    else if (const auto f = decodeur_.premiereFausse(*code))
        t = QString::fromStdString(TexteReponseFausse(*f));
    else
        t = QStringLiteral("Toutes vos réponses conviennent à ce code.");
    ecrit(reponseFausse_, t);
    annonce(t);
}

void DialogueOrdinateur::recommence() {
    // The level stays the same; choisitNiveau() is the way to change it.
    decodeur_.recommence();
    ecrit(reponseFausse_, {});
    code_->clear();
    montre();
    annonce(QStringLiteral("Nouvelle recherche. ") + annonceRangeeProposee(decodeur_));
}

// Rebuilds everything from the decoder, so it must run after the decoder changes and before the
// announcement. It can be called in any state of the search.
void DialogueOrdinateur::montre() {
    liste_->clear();
    const auto ajoute = [this](int numero, bool proposee, const QString& nom) {
        // Giving the list as parent appends the item, so the order of the calls is the order of
        // the lines.
        auto* item = new QListWidgetItem(nom, liste_);
        item->setData(RoleRangee, numero);
        item->setData(RoleProposee, proposee);
        item->setData(Qt::AccessibleTextRole, nom);
    };
    const auto& essais = decodeur_.essais();
    for (std::size_t k = 0; k < essais.size(); ++k)
        ajoute(int(k) + 1, false,
               nomRangeeRepondue(int(k) + 1, essais[k], decodeur_.possiblesApres(int(k) + 1)));
    // The waiting row comes last, numbered after the answered ones: with three answered, it is row
    // 4.
    if (decodeur_.proposition())
        ajoute(decodeur_.rangees() + 1, true,
               nomRangeeProposee(decodeur_.rangees() + 1, *decodeur_.proposition()));
    // The newest row is selected and scrolled into view; an empty list has no row to select.
    if (liste_->count() > 0) {
        liste_->setCurrentRow(liste_->count() - 1);
        liste_->scrollToBottom();
    }

    // When both flags are false, the answers leave no possible code: answering is disabled, and
    // taking back the last answer is the way on.
    const bool cherche = decodeur_.etat() == EtatDecodeur::Cherche;
    const bool trouve = decodeur_.etat() == EtatDecodeur::Trouve;
    // Once the code is found no row waits: the line names none.
    rangee_->setText(
        trouve ? QString()
               : texteRangee(cherche ? std::optional(decodeur_.rangees() + 1) : std::nullopt));
    for (QSpinBox* s : {bien_, mal_}) {
        // Each new row starts from 0 and 0, so the previous answer is not sent again by mistake.
        s->setValue(0);
        s->setEnabled(cherche);
    }
    repondre_->setEnabled(cherche);
    ecrit(etat_, texteEtatDecodeur(decodeur_));
    ecrit(refus_, {});
    // An answer can be taken back during the search or after a contradiction, but not once the
    // code is found.
    annuler_->setEnabled(!trouve && !essais.empty());
    encore_->setVisible(trouve);
    // Return answers the row while the search is on, and starts a new one once the code is found.
    repondre_->setDefault(!trouve);
    encore_->setDefault(trouve);

    // The level's buttons keep the focus while the arrows walk them.
    if (facile_->hasFocus() || normal_->hasFocus() || difficile_->hasFocus())
        return;
    // The focus goes to the next useful action. This follows the enabling above, because a
    // disabled widget does not accept the focus.
    if (cherche) {
        bien_->setFocus(Qt::OtherFocusReason);
        bien_->selectAll();
    } else if (trouve) {
        encore_->setFocus(Qt::OtherFocusReason);
    } else {
        annuler_->setFocus(Qt::OtherFocusReason);
    }
}

void DialogueOrdinateur::annonce(const QString& message) {
    annonceur_->annonceApres(message);
}

} // namespace tavrel
