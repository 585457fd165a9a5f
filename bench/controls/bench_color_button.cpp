// Cost of drawing the main window's command button: one full paint per press, release, focus
// change or property change.
#include "ColorButton.h"
#include "ColorButtonPaint.h"
#include "Fonts.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tavrel;

ColorButtonLook commandButton() {
    ColorButtonLook look;
    look.width = 121;
    look.height = 25;
    look.color = 0x00000080;
    look.fontColor = 0x0000FFFF;
    look.font = vclFont(QStringLiteral("Times New Roman"), 16, true);
    look.caption = QStringLiteral("Nouvelle partie");
    return look;
}

// state.range(0): 0 up, 1 down, 2 up with the focus frame, 3 disabled (embossed caption).
void BM_PaintCommandButton(benchmark::State& state) {
    ColorButtonLook look = commandButton();
    switch (state.range(0)) {
    case 1:
        look.faceState = FaceState::Down;
        break;
    case 2:
        look.focused = true;
        break;
    case 3:
        look.enabled = false;
        look.faceState = FaceState::Disabled;
        break;
    default:
        break;
    }
    QImage image(121, 25, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        paintColorButton(p, look);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    static const char* const States[] = {"up", "down", "focused", "disabled"};
    state.SetLabel(std::string("Colour button paint (") + States[state.range(0)] + ")");
}
BENCHMARK(BM_PaintCommandButton)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A press and a release on a shown button: two synchronous repaints through the widget.
void BM_PressAndReleaseRepaints(benchmark::State& state) {
    QWidget window;
    window.resize(200, 60);
    auto* button = new ColorButton(&window);
    button->setGeometry(10, 10, 121, 25);
    button->setColor(0x00000080);
    button->setFontColor(0x0000FFFF);
    button->setFont(vclFont(QStringLiteral("Times New Roman"), 16, true));
    button->setCaption(QStringLiteral("Nouvelle partie"));
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        button->setBevelStyle(ButtonBevel::bbLowered);
        button->setBevelStyle(ButtonBevel::bbRaised);
    }
    state.SetLabel("Colour button press and release repaints");
}
BENCHMARK(BM_PressAndReleaseRepaints)->Unit(benchmark::kMicrosecond);

} // namespace
