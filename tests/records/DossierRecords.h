/*
 * Gives each test its own temporary folder, which goes away with the fixture object. A test puts
 * raw bytes in place with ecrit, runs the program's code on chemin(), then checks the outcome
 * either as text, through contenu and entrees, or as Records, through charge. Each charge uses a
 * new FichierRecords, so it shows what is on disk and not what an earlier object remembers.
 */
#pragma once
// Test helpers: a records file in a fresh temporary folder, its raw bytes, and a plain reading
// of its lines independent of the program's own reader.

#include "FichierRecords.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tavrel {

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Records.
inline void PrintTo(const Records& r, std::ostream* os) {
    *os << "{FACILE " << r.ScoreFacile << " '" << r.ChampionFacile << "', NORMAL " << r.ScoreNormal
        << " '" << r.ChampionNormal << "', HARD " << r.ScoreDifficile << " '" << r.ChampionDifficile
        << "'}";
}

} // namespace tavrel

namespace tavrel::test {

// All six parameters are strings, so swapped arguments still compile: the order is score then
// champion, for easy, normal and hard.
inline Records records(std::string sf, std::string cf, std::string sn, std::string cn,
                       std::string sd, std::string cd) {
    Records r;
    r.ScoreFacile = std::move(sf);
    r.ChampionFacile = std::move(cf);
    r.ScoreNormal = std::move(sn);
    r.ChampionNormal = std::move(cn);
    r.ScoreDifficile = std::move(sd);
    r.ChampionDifficile = std::move(cd);
    return r;
}

inline Records aucunRecord() {
    return records("ERROR", "ERROR", "ERROR", "ERROR", "ERROR", "ERROR");
}

// One "key=value" line of a file, in file order, with the section it falls under.
struct Entree {
    std::string section, cle, valeur;
    friend bool operator==(const Entree&, const Entree&) = default;
};

inline void PrintTo(const Entree& e, std::ostream* os) {
    *os << "[" << e.section << "] " << e.cle << "=" << e.valeur;
}

// Lines before the first header get an empty section, and lines without '=' or with nothing before
// it are dropped. The first '=' splits, so "a=b=c" gives the value "b=c". Nothing is trimmed or
// merged, so repeated keys stay visible.
inline std::vector<Entree> entrees(const QByteArray& contenu) {
    std::vector<Entree> liste;
    std::string section;
    for (QByteArray ligne : contenu.split('\n')) {
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (ligne.startsWith('[') && ligne.endsWith(']')) {
            section = ligne.mid(1, ligne.size() - 2).toStdString();
            continue;
        }
        const auto egal = ligne.indexOf('=');
        if (egal > 0)
            liste.push_back(
                {section, ligne.left(egal).toStdString(), ligne.mid(egal + 1).toStdString()});
    }
    return liste;
}

// The entries of one section, in file order.
inline std::vector<Entree> entreesDe(const QByteArray& contenu, const std::string& section) {
    std::vector<Entree> liste;
    for (const Entree& e : entrees(contenu)) {
        if (e.section == section)
            liste.push_back(e);
    }
    return liste;
}

class DossierRecords : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dossier_.isValid()); }

    QString chemin() const { return dossier_.filePath("TAVREL.INI"); }
    QString dossier() const { return dossier_.path(); }

    void ecrit(const QByteArray& contenu) const { ecritDans(chemin(), contenu); }
    // Opening for writing empties an existing file first. A failed assertion leaves only this
    // function, not the test that called it.
    static void ecritDans(const QString& cheminFichier, const QByteArray& contenu) {
        QFile f(cheminFichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(contenu), contenu.size());
    }

    // A file that cannot be opened reads as empty, so this alone does not tell a missing file from
    // an empty one.
    QByteArray contenu() const {
        QFile f(chemin());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    Records charge() const { return charge(chemin()); }
    static Records charge(const QString& cheminFichier) {
        FichierRecords fichier(cheminFichier);
        Records r;
        fichier.Charge_Records(r);
        return r;
    }

private:
    QTemporaryDir dossier_;
};

} // namespace tavrel::test
