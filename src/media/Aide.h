#pragma once
// The program's help. It is known by the name of its help file, "TAVREL.HLP"; its topics are
// French pages embedded in the program (:/aide/...) and shown in a help window of our own that
// lives beside the game: opening it never waits and never blocks the game.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

class QPushButton;
class QTextBrowser;
class QWidget;

namespace tavrel {

// Topic numbers of the windows that have one.
inline constexpr int ContexteFenetrePrincipale = 1;
inline constexpr int ContexteAPropos = 3;

// The contents page, the list of every topic.
inline constexpr const char* PageSommaire = "qrc:/aide/sommaire.html";

// The help window's place: its size, and its frame's top left corner less the game window's.
struct PlaceFenetreAide {
    QSize taille;
    QPoint decalage;
    friend bool operator==(const PlaceFenetreAide&, const PlaceFenetreAide&) = default;
};

class Aide : public QObject {
    Q_OBJECT
public:
    explicit Aide(QObject* parent = nullptr);
    ~Aide() override;

    // Shows the help window at the topic of `contexte`; a number without a topic does nothing.
    // Opened, it stands beside the game window (see setFenetreJeu); shown already, it stays
    // where the player put it.
    void ouvre(int contexte);

    // The game window, which the help window opens beside rather than over.
    void setFenetreJeu(QWidget* jeu);
    // Where the help window was in an earlier run: it opens there again, relative to the game
    // window, while that lies on the screen.
    void setPlaceGardee(const PlaceFenetreAide& place);

    // The help window (its buttons above the page), or nullptr until help is first opened.
    QWidget* fenetre() const;
    // The page it shows, in the help window.
    QTextBrowser* navigateur() const { return navigateur_; }

    // The player moved or resized the help window since it was last told: told now (the
    // program is about to end), rather than once the window has been still for a moment.
    void termine();

    // The name the program gives its help file.
    static QString fichier();

    // The page of a topic (qrc:/aide/...), empty for a number without a topic.
    static QUrl page(int contexte);

protected:
    bool eventFilter(QObject* cible, QEvent* e) override;

signals:
    // The help window has a new size or place, to keep for the next run.
    void placeChangee(const tavrel::PlaceFenetreAide& place);

private:
    void cree();
    void place();                     // beside the game, or where it was
    void noteChangement();            // a move or resize: told once the window is still
    void dit();                       // tells the new place, if it is new
    QSize bornee(QSize taille) const; // `taille` as large as the screen leaves room for, at most

    std::unique_ptr<QWidget> fenetre_;
    QTextBrowser* navigateur_ = nullptr;
    QPushButton* precedent_ = nullptr;
    QPushButton* suivant_ = nullptr;
    QPushButton* sommaire_ = nullptr;
    QPointer<QWidget> jeu_;
    std::optional<PlaceFenetreAide> place_; // the last known, from the file or the window
    // The size the player gave it (from the file, or a resize), which a screen too small for it
    // only bounds for the time being: a larger screen or a smaller window size gets it back.
    std::optional<QSize> voulue_;
    std::optional<QPoint> decalageVoulu_; // where the player put it, from the game's corner
    PlaceFenetreAide donnee_;             // what the window was given when it was last placed
    QTimer calme_;                        // a move or resize, then stillness
    bool placee_ = false;                 // placed since the window was last hidden
};

// Gives a widget (normally a window) its help topic number; 0 means none.
void setContexteAide(QWidget* w, int contexte);

// The help topic number a widget carries itself (0 when none).
int contexteAide(const QWidget* w);

// The first nonzero topic number found from `w` up through its parents to its window, 0 when
// none.
int contexteAideDepuis(const QWidget* w);

// Makes `touche` (the window's command table gives F1), in any window of the program and while a
// modal dialog is open too, open `aide` at
// the topic found from the widget that has the focus. `aide` must outlive the application's
// event loop; the key handler is owned by it.
void installeTouchesAide(Aide& aide, Qt::Key touche);

} // namespace tavrel
