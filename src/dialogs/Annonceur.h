#pragma once
// Makes a running screen reader say a message. Qt 6.4 has no call for it. What Orca (43, in
// Debian 12) says wherever the focus is, is an object of role "notification" that becomes
// showing: "notification" and its name. So each message is this empty, zero-sized widget shown
// again under the message as its name. It paints nothing and takes no input: the window looks
// and behaves the same. (A new description or name of the focused control would do too, but Qt
// 6.4 sends the object instead of the text with those changes, and Orca then says nothing.)
//
// When to say it matters as much. Orca drops a notification that comes while it is flooded: more
// than 100 events waiting when it comes, or more than 50 behind it when its turn comes, or a
// window opening behind more than 50. So a message comes after the change it tells of (the board's
// names only change when they must, which keeps a new game's burst well under a hundred); and a
// message made just before a modal box opens (the win's message, the champion's name) waits until
// the box is gone and the window active again, or Orca would drop it, or talk over the box.

#include <QStringList>
#include <QWidget>

namespace tavrel {

class Annonceur : public QWidget {
    Q_OBJECT
public:
    explicit Annonceur(QWidget* fenetre);

    // Said now, unless a modal box is open over the window or the window is inactive: then once
    // it is active again. A modal window's own announcer speaks while it is open.
    void annonce(const QString& message);
    // Said once the step under way is over: a box it opens is waited for.
    void annonceApres(const QString& message);

signals:
    void dit(const QString& message); // given to the screen reader

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ditSiLibre();

    QStringList enAttente_;
};

} // namespace tavrel
