// One paint of the gradient button's face in each style at the About button's size, and of the
// About button itself through the widget.
#include "Fonts.h"
#include "GradBtn.h"
#include "GradBtnPaint.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <string>

using namespace tavrel;

namespace {

GradFace face(GradientStyle style) {
    GradFace f;
    f.width = 201;
    f.height = 25;
    f.gradientStyle = style;
    f.beginColor = 0x0000FFFF;
    f.endColor = 0x00008080;
    f.btnHiliteClr = 0x00B3FFFF;
    f.btnShadowClr = 0x00616161;
    f.btnFrameSize = 2;
    f.textShadeType = ShadeType::stHeavy;
    f.txtHiliteClr = 0x00BFFFFF;
    f.txtShadowClr = 0x00007171;
    f.fontColor = 0x0000BBBB;
    f.font = vclFont(QStringLiteral("Arial"), 13, true);
    f.caption = QStringLiteral("A propos de Tavrel");
    return f;
}

void BM_FacePaint(benchmark::State& state) {
    // The benchmark argument is the style's numeric value. The face is built once, before the
    // loop, so font and string set-up stay out of the timing.
    const GradFace f = face(GradientStyle(state.range(0)));
    QImage img(f.width, f.height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&img);
        drawGradFace(p, f);
        // The painter is ended within the pass, so its set-up and closing are timed too and the
        // image is free before its bits are read.
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    // Indexed by the same number that is cast to GradientStyle, so the names must keep the enum's
    // numeric order, and a style added to the range needs its entry here.
    static const char* const styles[] = {"gsHorizontal", "gsVertical",   "gsElliptic",
                                         "gsRectangle",  "gsVertCenter", "gsHorizCenter"};
    state.SetLabel(std::string("Gradient button face paint, ") + styles[state.range(0)]);
}
// DenseRange includes both ends, so the last style named is timed as well.
BENCHMARK(BM_FacePaint)
    ->ArgName("style")
    ->DenseRange(int(GradientStyle::gsHorizontal), int(GradientStyle::gsHorizCenter))
    ->Unit(benchmark::kMicrosecond);

void BM_AboutButtonPaint(benchmark::State& state) {
    // Has no parent and is never shown: the loop calls composeFace() directly instead of waiting
    // for a paint event.
    GradBtn b;
    b.resize(201, 25);
    b.setCaption(QStringLiteral("A propos de Tavrel"));
    b.applyPreset(Preset::GoldCoast);
    // Set after the preset, so this width stands whatever the preset does to the frame.
    b.setBtnFrameSize(2);
    QImage screen(201, 25, QImage::Format_RGB32);
    for (auto _ : state) {
        // The paint event's work: compose off screen, then one copy.
        const QImage& composed = b.composeFace();
        QPainter p(&screen);
        p.drawImage(0, 0, composed);
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.SetLabel("About button paint (A propos de Tavrel)");
}
BENCHMARK(BM_AboutButtonPaint)->Unit(benchmark::kMicrosecond);

} // namespace
