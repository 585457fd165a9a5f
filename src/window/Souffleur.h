#pragma once
// The hint key in the window. It asks the rules for a hint; when they want the solver's row, the
// row is computed on a thread of Qt's pool, never on the window's, and handed back to the rules,
// which drop it if its row or its game is gone by then.

#include "Indice.h"

#include <QObject>

#include <optional>

namespace tavrel {

class Jeu;

class Souffleur : public QObject {
    Q_OBJECT
public:
    explicit Souffleur(Jeu& jeu, QObject* parent = nullptr);

    void demande(); // one press of the key
    bool calcule() const { return calculs_ > 0; }

signals:
    // A computed row reached the rules; `placee` when they show it as the open row's suggestion.
    void propositionRendue(bool placee);

private:
    Jeu& jeu_;
    std::optional<RepereIndice> enCours_; // the row of the latest computation, while it runs
    int calculs_ = 0;
};

} // namespace tavrel
