// The search behind the palette's seventh and eighth colours, run by hand: among the sRGB colours
// whose channels are multiples of a step (15 unless given), the pairs that stand farthest, in
// CIEDE2000, from the board's colours (the six, clTeal, clSilver) and from each other, for normal
// vision and under each simulated deficiency (VisionCouleurs.h). Prints the best pairs, then the
// chosen two's distances.
//
//   cherche_couleurs [step]

#include "Couleurs.h"
#include "VisionCouleurs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tavrel;

namespace {

const PegColor CouleursDuPlateau[] = {clWhite, clYellow, clGreen, clRed,
                                      clNavy,  clBlack,  clTeal,  clSilver};

// The least distance of `c` to the board's colours, under every vision.
double ecartAuPlateau(PegColor c) {
    double e = 1e9;
    for (const Vision v : Visions)
        for (const PegColor p : CouleursDuPlateau)
            e = std::min(e, ecartVu(c, p, v));
    return e;
}

double ecartEntre(PegColor a, PegColor b) {
    double e = 1e9;
    for (const Vision v : Visions)
        e = std::min(e, ecartVu(a, b, v));
    return e;
}

void ecrisRvb(PegColor c) {
    std::printf("#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

int main(int argc, char** argv) {
    const int pas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    struct Candidate {
        PegColor couleur;
        double ecart;
    };
    std::vector<Candidate> candidates;
    for (int r = 0; r < 256; r += pas)
        for (int v = 0; v < 256; v += pas)
            for (int b = 0; b < 256; b += pas) {
                const PegColor c = PegColor(r | v << 8 | b << 16);
                candidates.push_back({c, ecartAuPlateau(c)});
            }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& x, const Candidate& y) { return x.ecart > y.ecart; });

    // A pair is no better than its worse colour: once the best pair found beats a colour alone,
    // no pair with it or any colour after it can do better.
    struct Paire {
        PegColor a, b;
        double ecart;
    };
    std::vector<Paire> meilleures; // the ten best, best first
    const auto dixieme = [&] { return meilleures.size() < 10 ? 0.0 : meilleures.back().ecart; };
    for (std::size_t i = 0; i < candidates.size() && candidates[i].ecart > dixieme(); ++i)
        for (std::size_t j = i + 1; j < candidates.size() && candidates[j].ecart > dixieme(); ++j) {
            const double e = std::min(candidates[j].ecart,
                                      ecartEntre(candidates[i].couleur, candidates[j].couleur));
            if (e <= dixieme())
                continue;
            meilleures.push_back({candidates[i].couleur, candidates[j].couleur, e});
            std::sort(meilleures.begin(), meilleures.end(),
                      [](const Paire& x, const Paire& y) { return x.ecart > y.ecart; });
            if (meilleures.size() > 10)
                meilleures.pop_back();
        }
    std::printf("%zu colours, channels in steps of %d; the best pairs, their least CIEDE2000 to "
                "the board and to each other under every vision:\n",
                candidates.size(), pas);
    for (const Paire& p : meilleures) {
        std::printf("  ");
        ecrisRvb(p.a);
        std::printf(" ");
        ecrisRvb(p.b);
        std::printf("  %.2f\n", p.ecart);
    }
    std::printf("The palette's two: ");
    ecrisRvb(CouleurIndigo);
    std::printf(" ");
    ecrisRvb(CouleurBleuCiel);
    std::printf("  %.2f\n",
                std::min({ecartAuPlateau(CouleurIndigo), ecartAuPlateau(CouleurBleuCiel),
                          ecartEntre(CouleurIndigo, CouleurBleuCiel)}));
    return 0;
}
