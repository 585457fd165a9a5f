// The letters on the pegs under simulated colour-vision deficiencies: the window with letters
// on is passed through the Machado, Oliveira and Fernandes (2009) simulations of protanopia,
// deuteranopia and tritanopia (severity 1, applied in linear RGB), and every peg still shows a
// letter that stands out from its colour, that reads as its own initial, and that tells it
// from every other palette colour.
#include "ClavierTest.h"
#include "DessinAides.h"
#include "DessinFormes.h"
#include "SystemColors.h"
#include "VisionCouleurs.h"

#include <QImage>
#include <QPainter>

#include <array>
#include <cmath>
#include <iostream>
#include <map>

using namespace tavrel;
using namespace tavrel::test;

namespace {

PegColor bgrDe(const QColor& c) {
    return PegColor(c.red() | c.green() << 8 | c.blue() << 16);
}

// `c` as `v` sees it (VisionCouleurs.h: Machado et al. 2009, severity 1, in linear RGB).
QColor simule(const QColor& c, Vision v) {
    return fromBgr(couleurSrgb(simule(rvbLineaire(bgrDe(c)), v)));
}

QImage simule(const QImage& img, Vision v) {
    QImage out(img.size(), QImage::Format_RGB32);
    std::map<QRgb, QRgb> deja; // a screenshot holds few colours
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            auto it = deja.find(p);
            if (it == deja.end())
                it = deja.emplace(p, simule(QColor(p), v).rgb()).first;
            out.setPixel(x, y, it->second);
        }
    return out;
}

double distance(const QColor& a, const QColor& b) {
    const RvbLineaire x = rvbLineaire(bgrDe(a)), y = rvbLineaire(bgrDe(b));
    const double d[3] = {x.r - y.r, x.v - y.v, x.b - y.b};
    return d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
}

// The pixels of a disc (less its outline) that are closer to the ink than to the peg's colour.
using Masque = std::vector<bool>;

struct Lecture {
    Masque masque;
    QColor fond, encre;
};

Lecture lit(const QImage& img, const QRect& disque) {
    // The peg's colour is the commonest in the disc; the ink the one farthest from it.
    std::map<QRgb, int> compte;
    const QPointF centre = QRectF(disque).center();
    const double rayon = disque.width() / 2.0 - 2;
    const auto dedans = [&](int x, int y) {
        return std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) < rayon;
    };
    for (int y = disque.top(); y <= disque.bottom(); ++y)
        for (int x = disque.left(); x <= disque.right(); ++x)
            if (dedans(x, y))
                ++compte[img.pixel(x, y)];
    Lecture l;
    l.fond = QColor(std::max_element(compte.begin(), compte.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                    })->first);
    l.encre = l.fond;
    for (const auto& [px, n] : compte)
        if (distance(QColor(px), l.fond) > distance(l.encre, l.fond))
            l.encre = QColor(px);
    for (int y = disque.top(); y <= disque.bottom(); ++y)
        for (int x = disque.left(); x <= disque.right(); ++x) {
            const QColor px = img.pixelColor(x, y);
            l.masque.push_back(dedans(x, y) && distance(px, l.encre) < distance(px, l.fond));
        }
    return l;
}

double iou(const Masque& a, const Masque& b) {
    int inter = 0, uni = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        inter += a[i] && b[i];
        uni += a[i] || b[i];
    }
    return uni == 0 ? 0 : double(inter) / uni;
}

// Letter `lettre` as the drawing puts it on a lone peg of colour `fond` the size of `disque`,
// seen by `v`: what that peg would show if it carried that letter.
Masque modele(const QRect& disque, const QColor& fond, char lettre, Vision v) {
    QImage img(disque.size(), QImage::Format_RGB32);
    img.fill(fond);
    {
        QPainter p(&img);
        dessineLettre(p, img.rect(), fond, QChar(lettre));
    }
    return lit(simule(img, v), img.rect()).masque;
}

struct Pion {
    std::string ou;
    QRect disque; // in the window
    int couleur;  // palette index
};

class LettresDaltonismeTest : public ClavierTest {
protected:
    // Level DIFFICILE, the six colours in row 1, then the code found: every kind of peg
    // shows every colour it can.
    std::vector<Pion> joueEtListePions() {
        fenetre->BtDifficileClick();
        tapeScript("123456");
        if (!jeu().PartieFinie)
            tapeCouleurs(code());
        EXPECT_TRUE(jeu().PartieFinie);
        std::vector<Pion> pions;
        const auto disque = [](QPoint pos, QSize taille) {
            return boiteForme(GenreForme::Cercle, taille.width(), taille.height()).translated(pos);
        };
        for (int k = 1; k <= 6; ++k) {
            pions.push_back({"palette " + std::to_string(k),
                             disque(QPoint(56 + 8 + 32 * (k - 1), 409 + 13), {28, 35}), k - 1});
            pions.push_back({"row 1 hole " + std::to_string(k),
                             disque(rectTrou(1, k).topLeft(), {22, 25}), k - 1});
            pions.push_back({"code " + std::to_string(k),
                             disque(QPoint(64 + 32 * (k - 1), 5), {30, 41}),
                             code()[std::size_t(k - 1)]});
        }
        return pions;
    }
    QImage image() { return fenetre->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(LettresDaltonismeTest, everyPegKeepsAReadableLetterOfItsOwnUnderEachSimulation) {
    tape(Qt::Key_F2);
    ASSERT_TRUE(fenetre->lettres());
    const auto pions = joueEtListePions();
    const QImage ecran = image();

    for (const Vision v : Visions) {
        SCOPED_TRACE(std::string(nomVision(v)));
        const QImage vu = simule(ecran, v);
        double pireContraste = 99, pireIou = 1, pireMarge = 1, pireEcart = 0;
        std::array<Masque, 6> palette;
        for (const Pion& p : pions) {
            SCOPED_TRACE(p.ou);
            const Lecture l = lit(vu, p.disque);
            // The letter stands out from the peg as its colour is seen.
            const double c = contraste(l.fond, l.encre);
            EXPECT_GE(c, 3.0);
            pireContraste = std::min(pireContraste, c);
            // It reads as its own initial, and clearly not as any other letter on that peg.
            const QColor fond = fromBgr(Palette[std::size_t(p.couleur)]);
            std::array<double, 6> accord{};
            for (std::size_t j = 0; j < 6; ++j)
                accord[j] = iou(l.masque, modele(p.disque, fond, Initiales[j], v));
            const double sienne = accord[std::size_t(p.couleur)];
            EXPECT_GE(sienne, 0.9);
            pireIou = std::min(pireIou, sienne);
            for (std::size_t j = 0; j < 6; ++j)
                if (int(j) != p.couleur) {
                    EXPECT_LT(accord[j], sienne - 0.2) << Initiales[j];
                    pireMarge = std::min(pireMarge, sienne - accord[j]);
                }
            if (p.ou.rfind("palette", 0) == 0)
                palette[std::size_t(p.couleur)] = l.masque;
        }
        // Any two palette pegs differ by their letters: a fifth of their ink at least.
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j) {
                const double s = iou(palette[std::size_t(i)], palette[std::size_t(j)]);
                EXPECT_LT(s, 0.8) << Initiales[std::size_t(i)] << Initiales[std::size_t(j)];
                pireEcart = std::max(pireEcart, s);
            }
        std::cout << nomVision(v) << ": lowest letter contrast " << pireContraste
                  << ", lowest match with its own letter " << pireIou
                  << ", lowest margin over another letter " << pireMarge
                  << ", highest overlap of two palette letters " << pireEcart << "\n";
    }
}

TEST_F(LettresDaltonismeTest, withoutLettersAPegShowsOnlyItsColour) {
    // The same reading finds no letter at all when they are off: what tells the pegs apart
    // above is the letters.
    const auto pions = joueEtListePions();
    const QImage vu = simule(image(), Vision::Protanopie);
    for (const Pion& p : pions) {
        const Lecture l = lit(vu, p.disque);
        EXPECT_EQ(std::count(l.masque.begin(), l.masque.end(), true), 0) << p.ou;
    }
}

} // namespace
