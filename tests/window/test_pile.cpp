// The search for the control under the pointer: topmost first, hidden and disabled passed over.
#include "Pile.h"

#include <QWidget>
#include <gtest/gtest.h>

using tavrel::Pile;

namespace {

// Three overlapping squares under a parent that is not shown. isVisible() is therefore false for
// all of them, and the search can find them only by their own hidden flag.
class PileTest : public ::testing::Test {
protected:
    PileTest() {
        // bas fills 0..99, milieu 20..59, haut 40..79 (squares from the top-left corner).
        for (auto [w, r] :
             {std::pair{&bas, QRect(0, 0, 100, 100)}, std::pair{&milieu, QRect(20, 20, 40, 40)},
              std::pair{&haut, QRect(40, 40, 40, 40)}}) {
            *w = new QWidget(&parent);
            (*w)->setGeometry(r);
            // The last one pushed is the topmost, so `haut` wins where it overlaps `milieu`, from
            // 40 to 59.
            pile.empile(*w);
        }
    }
    // The parent deletes the three controls. Declared before `pile`, it is destroyed after it.
    QWidget parent;
    QWidget *bas = nullptr, *milieu = nullptr, *haut = nullptr;
    Pile pile;
};

TEST_F(PileTest, findsTheTopmostControlContainingThePoint) {
    struct Cas {
        QPoint pos;
        QWidget* attendu;
    };
    // Edges are inclusive: `milieu` starts at 20 and is 40 wide, so x = 59 is its last column and
    // x = 60 falls through to `bas`.
    const Cas cas[] = {
        {{5, 5}, bas},      {{25, 25}, milieu}, {{45, 45}, haut},    {{79, 79}, haut},
        {{59, 30}, milieu}, {{60, 30}, bas},    {{100, 5}, nullptr}, {{-1, 5}, nullptr},
        {{99, 99}, bas},    {{40, 39}, milieu},
    };
    for (const auto& c : cas)
        EXPECT_EQ(pile.trouve(c.pos), c.attendu) << c.pos.x() << "," << c.pos.y();
}

TEST_F(PileTest, passesOverHiddenAndDisabledControlsToTheOneBeneath) {
    haut->hide();
    EXPECT_EQ(pile.trouve({45, 45}), milieu);
    milieu->setEnabled(false);
    EXPECT_EQ(pile.trouve({45, 45}), bas);
    bas->hide();
    EXPECT_EQ(pile.trouve({45, 45}), nullptr);
    haut->show();
    EXPECT_EQ(pile.trouve({45, 45}), haut);
}

} // namespace
