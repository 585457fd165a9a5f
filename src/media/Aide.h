#pragma once
// The program's help. It is known by the name of its help file, "TAVREL.HLP"; its topics are
// French pages embedded in the program (:/aide/...) and shown in a help window of our own that
// lives beside the game: opening it never waits and never blocks the game.

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QTextBrowser;
class QWidget;

namespace tavrel {

// Topic numbers of the windows that have one.
inline constexpr int ContexteFenetrePrincipale = 1;
inline constexpr int ContexteAPropos = 3;

class Aide : public QObject {
    Q_OBJECT
public:
    explicit Aide(QObject* parent = nullptr);
    ~Aide() override;

    // Shows the help window at the topic of `contexte`; a number without a topic does nothing.
    void ouvre(int contexte);

    // The help window, or nullptr until help is first opened.
    QWidget* fenetre() const;

    // The name the program gives its help file.
    static QString fichier();

    // The page of a topic (qrc:/aide/...), empty for a number without a topic.
    static QUrl page(int contexte);

private:
    std::unique_ptr<QTextBrowser> navigateur_;
};

// Gives a widget (normally a window) its help topic number; 0 means none.
void setContexteAide(QWidget* w, int contexte);

// The help topic number a widget carries itself (0 when none).
int contexteAide(const QWidget* w);

// The first nonzero topic number found from `w` up through its parents to its window, 0 when
// none.
int contexteAideDepuis(const QWidget* w);

// Makes F1, in any window of the program and while a modal dialog is open too, open `aide` at
// the topic found from the widget that has the focus. `aide` must outlive the application's
// event loop; the key handler is owned by it.
void installeTouchesAide(Aide& aide);

} // namespace tavrel
