// One paint of the champion caption as the main window sets it up.
#include "DRLabel.h"
#include "DRLabelPaint.h"
#include "Fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace tavrel;

namespace {

DRLabelPaint championLook() {
    DRLabelPaint look;
    look.caption = QStringLiteral("CHAMPION EN TITRE: ALPHA");
    look.font = vclFont("Times New Roman", 19);
    look.fontColor = 0x00FFFF00;
    look.color = 0x00000080;
    look.shadowColor = cl3DDkShadow;
    look.transparent = true;
    look.deep = 2;
    // Measured only once the font and caption are set, since both decide the extent. The flag
    // makes an ampersand in the caption count as a mnemonic mark, not as a character to draw.
    const QSize extent = QFontMetrics(look.font).size(Qt::TextShowMnemonic, look.caption);
    look.width = extent.width();
    look.height = extent.height();
    return look;
}

// The drawing alone, on an image of the label's size.
void BM_PaintChampionCaption(benchmark::State& state) {
    const DRLabelPaint look = championLook();
    QImage img(look.width, look.height, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, and a transparent label needs a ground to stand
    // on. The fill is done once, outside the timing, so later passes draw over the earlier
    // caption.
    img.fill(Qt::darkRed);
    for (auto _ : state) {
        QPainter p(&img);
        paintDRLabel(p, look);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetLabel("Shadow label paint (champion caption)");
}
BENCHMARK(BM_PaintChampionCaption)->Unit(benchmark::kMicrosecond);

// The widget's whole paint event, parent background included, rendered into an image.
void BM_RenderChampionWidget(benchmark::State& state) {
    QWidget window;
    window.resize(640, 480);
    // Declared after its parent, so it is destroyed first and leaves the window's child list. In
    // the other order the window would delete an object on the stack.
    DRLabel label(&window);
    label.move(264, 8);
    label.setFont(vclFont("Times New Roman", 19));
    label.setFontColor(0x00FFFF00);
    label.setTransparent(true);
    label.setShadowColor(cl3DDkShadow);
    label.setDeep(2);
    label.setCaption(QStringLiteral("CHAMPION EN TITRE: ALPHA"));
    // Taken after the setters, because nothing here gives the label a size explicitly.
    QImage img(label.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        // render() paints synchronously even though the window is never shown, so the loop needs
        // no event processing.
        label.render(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetLabel("Shadow label widget render");
}
BENCHMARK(BM_RenderChampionWidget)->Unit(benchmark::kMicrosecond);

} // namespace
