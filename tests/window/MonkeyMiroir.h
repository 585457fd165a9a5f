/*
 * Resolves the window's widgets by object name once, in the constructor, then reads widgets and
 * board state afresh at each ecart() call and reports the first difference as a sentence.
 * complet() has to be true before ecart() is called, since ecart() dereferences the stored
 * pointers without testing them. photoPlateau() stands apart: it reads only the game, so two of
 * its texts taken around a move can be compared as strings.
 */
#pragma once
// Compares what the main window shows with the board state of its game, control by control,
// found by their names once. The expected colours are worked out here from the 0x00BBGGRR
// values, not through the window's own conversion.

#include "ControlesPlateau.h"
#include "DRLabel.h"
#include "Tavrel.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <sstream>
#include <string>

namespace tavrel::test {

// Red sits in the low byte and blue in the third: 0x000080FF gives red 255, green 128, blue 0.
// Bits above the third byte are dropped.
inline QColor couleurAttendue(PegColor v) {
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// One look at the board state, as text: what a move may or may not change.
inline std::string photoPlateau(const Jeu& jeu) {
    // Point colours and the background width are not written here, so equal texts say nothing
    // about those two; ecart() does compare them.
    const Plateau& p = jeu.plateau();
    std::ostringstream o;
    o << jeu.Niveau << ' ' << jeu.PartieFinie << ' ' << jeu.BienPlaces << ' ' << jeu.MalPlaces;
    for (int r = 1; r <= NbLignes; ++r) {
        o << " |";
        for (int c = 1; c <= NbColonnes; ++c) {
            const Trou& t = p.trou(r, c);
            // Hex stays set on a stream until changed, so dec is restored before the counts that
            // follow.
            o << ' ' << std::hex << t.couleur << std::dec << (t.visible ? 'v' : 'h')
              << (t.actif ? 'a' : 'd');
        }
        o << ' ' << p.bienPlaces(r).nombre << p.bienPlaces(r).visible << '/'
          << p.malPlaces(r).nombre << p.malPlaces(r).visible;
    }
    for (int k = 1; k <= NbColonnes; ++k)
        o << " S" << std::hex << p.pionCode(k).couleur << std::dec << p.pionCode(k).visible
          << p.cacheVisible(k);
    o << ' ' << p.champion();
    return o.str();
}

// Holds a reference and non-owning pointers into one window: a mirror must not be used after that
// window is destroyed, and a recreated window needs a new mirror.
class MonkeyMiroir {
public:
    explicit MonkeyMiroir(TTavrel& fenetre) : fenetre_(fenetre) {
        for (int r = 1; r <= NbLignes; ++r) {
            for (int c = 1; c <= NbColonnes; ++c)
                trous_[idx(r)][idx(c)] = cherche<Forme>(QStringLiteral("Shape%1%2").arg(r).arg(c));
            bien_[idx(r)] = cherche<Etiquette>(QStringLiteral("BP%1").arg(r));
            mal_[idx(r)] = cherche<Etiquette>(QStringLiteral("MP%1").arg(r));
            // Point labels are named by value, falling as rows rise: row 1 is LabPts120, row 12 is
            // LabPts10.
            points_[idx(r)] = cherche<Etiquette>(QStringLiteral("LabPts%1").arg((13 - r) * 10));
        }
        for (int k = 1; k <= NbColonnes; ++k) {
            pions_[idx(k)] = cherche<Forme>(QStringLiteral("Shape%1").arg(k));
            caches_[idx(k)] = cherche<Etiquette>(QStringLiteral("Lab%1").arg(k));
        }
        champion_ = cherche<DRLabel>(QStringLiteral("LabChampion"));
        fondPions_ = cherche<Forme>(QStringLiteral("FondPions"));
        shapeFond_ = cherche<Forme>(QStringLiteral("ShapeFond"));
    }

    // Whether every control was found under its name.
    bool complet() const { return manquant_.empty(); }
    // The names not found, each followed by a space, ready for a failure message.
    const std::string& manquant() const { return manquant_; }

    // The first control that does not show the board state, or nothing when all do.
    std::optional<std::string> ecart() const {
        const Plateau& p = fenetre_.jeu().plateau();
        for (int r = 1; r <= NbLignes; ++r) {
            for (int c = 1; c <= NbColonnes; ++c) {
                const Trou& t = p.trou(r, c);
                const Forme* f = trous_[idx(r)][idx(c)];
                if (auto e = montre(f, t.visible))
                    return e;
                // isEnabled() is also false when a parent is disabled, so an open hole in a
                // disabled window counts as a difference.
                if (f->isEnabled() != t.actif)
                    return nom(f) + (t.actif ? " is disabled, the hole is open" : " is enabled");
                // Colours are compared for hidden holes too, so a stale colour is caught before
                // the hole is shown.
                if (auto e = couleur(f, f->couleur(), t.couleur))
                    return e;
            }
            if (auto e = compteur(bien_[idx(r)], p.bienPlaces(r)))
                return e;
            if (auto e = compteur(mal_[idx(r)], p.malPlaces(r)))
                return e;
            const Etiquette* pts = points_[idx(r)];
            if (auto e = couleur(pts, pts->couleur(), p.couleurPoints((13 - r) * 10)))
                return e;
        }
        for (int k = 1; k <= NbColonnes; ++k) {
            const PionCode& pc = p.pionCode(k);
            if (auto e = montre(pions_[idx(k)], pc.visible))
                return e;
            if (auto e = couleur(pions_[idx(k)], pions_[idx(k)]->couleur(), pc.couleur))
                return e;
            if (auto e = montre(caches_[idx(k)], p.cacheVisible(k)))
                return e;
            if (caches_[idx(k)]->text() != QStringLiteral("?"))
                return nom(caches_[idx(k)]) + " reads " + caches_[idx(k)]->text().toStdString();
        }
        if (champion_->caption().toStdString() != p.champion())
            return "LabChampion reads \"" + champion_->caption().toStdString() +
                   "\", the board state \"" + p.champion() + "\"";
        for (const Forme* fond : {fondPions_, shapeFond_})
            if (fond->width() != p.largeurFonds())
                return nom(fond) + " is " + std::to_string(fond->width()) + " wide, not " +
                       std::to_string(p.largeurFonds());
        return std::nullopt;
    }

private:
    // Rows and columns count from 1, the arrays from 0; an argument of 0 would wrap to a huge
    // index.
    static std::size_t idx(int i) { return std::size_t(i - 1); }
    static std::string nom(const QObject* o) { return o->objectName().toStdString(); }

    template <class W> W* cherche(const QString& n) {
        // findChild also gives null when the name exists on a widget of another type, so that case
        // is recorded as missing too.
        W* w = fenetre_.findChild<W*>(n);
        if (!w)
            manquant_ += n.toStdString() + ' ';
        return w;
    }
    static std::optional<std::string> montre(const QWidget* w, bool attendu) {
        // isHidden() tells whether the widget itself was hidden, unlike isVisible(), which also
        // depends on its parents being shown. Equality means disagreement: expected true and
        // hidden true is a difference.
        if (w->isHidden() == attendu)
            return nom(w) + (attendu ? " is hidden, the board state shows it"
                                     : " is shown, the board state hides it");
        return std::nullopt;
    }
    static std::optional<std::string> couleur(const QObject* o, const QColor& vue, PegColor v) {
        // QColor equality includes alpha, and the expected colour is opaque, so a translucent one
        // differs.
        if (vue == couleurAttendue(v))
            return std::nullopt;
        std::ostringstream s;
        s << nom(o) << " shows " << vue.name().toStdString() << ", the board state holds 0x"
          << std::hex << v;
        return s.str();
    }
    static std::optional<std::string> compteur(const Etiquette* e, const Compteur& c) {
        if (auto d = montre(e, c.visible))
            return d;
        // The number must match even while the label is hidden, and zero must read "0", not blank.
        if (e->text() != QString::number(c.nombre))
            return nom(e) + " reads \"" + e->text().toStdString() + "\", the board state " +
                   std::to_string(c.nombre);
        return std::nullopt;
    }

    TTavrel& fenetre_;
    std::array<std::array<Forme*, NbColonnes>, NbLignes> trous_{};
    std::array<Etiquette*, NbLignes> bien_{}, mal_{}, points_{};
    std::array<Forme*, NbColonnes> pions_{};
    std::array<Etiquette*, NbColonnes> caches_{};
    DRLabel* champion_ = nullptr;
    Forme* fondPions_ = nullptr;
    Forme* shapeFond_ = nullptr;
    std::string manquant_;
};

} // namespace tavrel::test
