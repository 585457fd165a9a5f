/*
 * Shows the analysis of a game in a list drawn by hand. The constructor sizes the window from the
 * rows it was given and starts the calculation on a worker thread; when the watcher reports the
 * end, the result is stored and remplit makes one item a line. An item carries little more than an
 * index: the delegate looks up the rest in the dialog's analysis each time it paints. Header and
 * delegate read the same columns from the dialog, which keeps titles and cells aligned.
 */
#include "DialogueAnalyse.h"

#include "NomsAnalyse.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tavrel {

namespace {

constexpr int LigneDuCode = -1; // the item's row index for the code's line

// Draws each line of the list over the style's own background and selection.
class DelegueAnalyse : public DelegueLigneDessinee {
public:
    DelegueAnalyse(const DialogueAnalyse& dialogue, QObject* parent)
        : DelegueLigneDessinee(parent), dialogue_(dialogue) {}

    // The index in UserRole picks what to draw: -1 the code, 0 and up a row, shown to the player
    // as index + 1. An index with nothing behind it in the analysis leaves the bare background.
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QStyleOptionViewItem o = dessineFond(p, option, index);
        const AnalyseDePartie& a = dialogue_.analyse();
        const int i = index.data(Qt::UserRole).toInt();
        if (i == LigneDuCode && a.code)
            dessineCodeAnalyse(*p, option.rect, dialogue_.colonnes(), *a.code, dialogue_.lettres(),
                               encre(o));
        else if (i >= 0 && std::size_t(i) < a.lignes.size())
            dessineLigneAnalysee(*p, option.rect, dialogue_.colonnes(), i + 1,
                                 a.lignes[std::size_t(i)], a.finie, dialogue_.lettres(), encre(o));
    }

    // The same size for each line, which setUniformItemSizes in the dialog's constructor relies
    // on.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {dialogue_.colonnes().largeur(), dialogue_.colonnes().hauteur()};
    }

private:
    const DialogueAnalyse& dialogue_;
};

// The column titles, over the list's lines.
class EnTeteAnalyse : public QWidget {
public:
    // `decalage` is the list's frame width: the lines start inside that frame, so the titles must
    // move right by as much to stand over their cells.
    EnTeteAnalyse(const DialogueAnalyse& dialogue, int decalage, bool finie, QWidget* parent)
        : QWidget(parent), dialogue_(dialogue), decalage_(decalage), finie_(finie) {
        setFixedHeight(fontMetrics().height() + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        dessineEnTeteAnalyse(p, rect().adjusted(decalage_, 0, 0, 0), dialogue_.colonnes(), finie_,
                             palette().color(QPalette::WindowText));
    }

private:
    const DialogueAnalyse& dialogue_;
    int decalage_;
    bool finie_;
};

} // namespace

DialogueAnalyse::DialogueAnalyse(const EspaceCodes& espace, std::vector<Essai> essais,
                                 const Combinaison& code, bool finie, bool lettres, QWidget* parent,
                                 std::optional<std::uint64_t> numero)
    : QDialog(parent), finie_(finie), lettres_(lettres),
      resume_(new QLabel(QStringLiteral("Analyse en cours…"), this)),
      liste_(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("Analyse de la partie"));
    // Measured in the list's font, and set before anything asks for a size or paints: the delegate
    // and the header both read colonnes_.
    colonnes_ = colonnesAnalyse(liste_->fontMetrics(), espace.longueur(), finie);

    resume_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    liste_->setAccessibleName(QStringLiteral("Rangées jouées"));
    liste_->setItemDelegate(new DelegueAnalyse(*this, liste_));
    liste_->setUniformItemSizes(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for every line, the code's and the twelve rows at most, without scrolling.
    const int lignes = int(essais.size()) + (finie ? 1 : 0);
    // The frame takes its width on both sides. A finished game of 6 rows asks for 7 line heights
    // plus this; an unfinished game without rows still gets the height of one line.
    const int bord = 2 * liste_->frameWidth();
    liste_->setMinimumSize(colonnes_.largeur() + bord,
                           std::max(1, lignes) * colonnes_.hauteur() + bord);
    resume_->setBuddy(liste_);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    boutons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fermer"));
    // Close has the reject role in a button box, so a click arrives here as `rejected`.
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(resume_);
    colonne->addWidget(new EnTeteAnalyse(*this, liste_->frameWidth(), finie, this));
    colonne->addWidget(liste_, 1);
    colonne->addWidget(boutons);
    colonne->setSizeConstraint(QLayout::SetMinimumSize);

    // Connected before setFuture, so that the end of a very short calculation is not missed. The
    // slot runs in the dialog's thread, where the widgets may be touched.
    connect(&calcul_, &QFutureWatcherBase::finished, this, [this] {
        analyse_ = calcul_.result();
        remplit();
    });
    // The worker holds its own copies: the window may close before it is done. The spaces of
    // the levels live as long as the program.
    calcul_.setFuture(QtConcurrent::run([&espace, essais = std::move(essais), code, finie, numero] {
        return AnalysePartie(espace, essais, code, finie, numero);
    }));
}

// Destroying the watcher neither waits for the worker nor cancels it: the calculation runs to its
// end and its result is dropped.
DialogueAnalyse::~DialogueAnalyse() = default;

// Runs once, after analyse_ is set. It appends without clearing, so a second call would double the
// lines.
void DialogueAnalyse::remplit() {
    // The name is the item's text although the delegate does not paint it: the list's search by
    // typed letters and screen readers use it.
    const auto ajoute = [this](int index, const QString& nom) {
        auto* item = new QListWidgetItem(nom, liste_);
        item->setData(Qt::UserRole, index);
        item->setData(Qt::AccessibleTextRole, nom);
    };
    if (analyse_.code)
        ajoute(LigneDuCode, nomCodeAnalyse(*analyse_.code));
    for (std::size_t i = 0; i < analyse_.lignes.size(); ++i)
        ajoute(int(i), nomLigneAnalysee(int(i) + 1, analyse_.lignes[i], analyse_.finie));
    resume_->setText(resumeAnalyse(analyse_));
    liste_->setAccessibleDescription(resume_->text());
    if (liste_->count() > 0)
        liste_->setCurrentRow(0);
    liste_->setFocus();
    // Set before the signal, so that whoever receives it already finds prete() true.
    prete_ = true;
    emit analysePrete();
}

} // namespace tavrel
