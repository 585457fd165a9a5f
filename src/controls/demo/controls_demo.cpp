// The three drawn controls as the main window sets them up: the six command buttons, the
// About button and the champion caption, on the window's maroon ground.
//
//   tavrel_controls_demo [--grab FILE]   (--grab saves the window to FILE once shown and quits)

#include "ColorButton.h"
#include "DRLabel.h"
#include "Fonts.h"
#include "GradBtn.h"
#include "SystemColors.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>
#include <QWidget>

using namespace tavrel;

namespace {

// The position is in window coordinates and names the top left corner only, since addCommand gives
// the buttons one common size. The two strings are decoded differently: name as Latin-1, so it
// must stay plain ASCII, and caption as UTF-8, which may hold accents.
struct Command {
    const char* name;
    int left;
    int top;
    const char* caption;
};

constexpr Command Commands[] = {
    {"BtNouvelle", 488, 48, "Nouvelle partie"},
    {"BtFacile", 488, 80, "Niveau Facile"},
    {"BtNormal", 488, 112, "Niveau Normal"},
    {"BtDifficile", 488, 144, "Niveau Difficile"},
    {"BtAide", 490, 346, "Aide"},
    {"BtQuitter", 488, 424, "Quitter"},
};

// The window becomes the button's parent and deletes it; the returned pointer is for use, not for
// ownership.
ColorButton* addCommand(QWidget& window, const Command& c) {
    auto* b = new ColorButton(&window);
    b->setObjectName(QLatin1String(c.name));
    b->setGeometry(c.left, c.top, 121, 25);
    b->setColor(clMaroon);
    b->setFont(vclFont("Times New Roman", 16, true));
    b->setFontColor(clYellow);
    b->setButtonStyle(ButtonStyles::bsCenter | ButtonStyles::bsShowFocus | ButtonStyles::bsShowKey);
    b->setCaption(QString::fromUtf8(c.caption));
    return b;
}

void addAbout(QWidget& window) {
    auto* b = new GradBtn(&window);
    b->setObjectName(QStringLiteral("BtApropos"));
    b->setGeometry(266, 424, 201, 25);
    b->setCaption(QStringLiteral("A propos de Tavrel"));
    b->setBeginColor(clYellow);
    b->setEndColor(clOlive);
    b->setGradientStyle(GradientStyle::gsVertical);
    b->setTextStyle(TextStyle::tsRaised);
    b->setTextShadeType(ShadeType::stHeavy);
    b->setBtnHiliteClr(0x00B3FFFF);
    b->setBtnShadowClr(0x00616161);
    b->setBtnFrameSize(2);
    b->setTxtHiliteClr(0x00BFFFFF);
    b->setTxtShadowClr(0x00007171);
    b->setFont(vclFont("Arial", 13, true));
    b->setFontColor(0x0000BBBB);
}

void addChampion(QWidget& window) {
    auto* l = new DRLabel(&window);
    l->setObjectName(QStringLiteral("LabChampion"));
    l->move(264, 8);
    l->setFont(vclFont("Times New Roman", 19));
    l->setFontColor(clAqua);
    l->setTransparent(true);
    l->setHiColor(clTeal);
    l->setLoColor(clMaroon);
    l->setBorder(DRBorder::boNone);
    l->setCtl3D(true);
    l->setBlinkInterval(300);
    l->setBlink(DRBlink::blNone);
    l->setShadowColor(cl3DDkShadow);
    l->setDeep(2);
    l->setCaption(QStringLiteral("CHAMPION EN TITRE: ..."));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    // Declared after app, so it is destroyed before it, as Qt requires of widgets; the controls go
    // with it as its children.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tavrel controls"));
    window.setFixedSize(640, 480);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, fromBgr(clMaroon));
    window.setPalette(pal);
    window.setAutoFillBackground(true);

    // Ends up as the button of the first table row. The table is not empty, so the pointer is set
    // before setFocus uses it below.
    ColorButton* first = nullptr;
    for (const Command& c : Commands) {
        ColorButton* b = addCommand(window, c);
        if (!first)
            first = b;
    }
    addAbout(window);
    addChampion(window);

    window.move(0, 0);
    window.show();
    window.activateWindow();
    first->setFocus(Qt::OtherFocusReason);

    const QStringList args = app.arguments();
    const qsizetype grab = args.indexOf(QStringLiteral("--grab"));
    // indexOf gives -1 when the option is absent, and 0 is the program's own name. With no file
    // name after it, the option is ignored and the window stays open.
    if (grab > 0 && grab + 1 < args.size()) {
        const QString file = args.at(grab + 1);
        // The delay leaves the event loop, started below, 300 ms to show and paint the window. The
        // window is captured by reference because it outlives exec(); file is local to this block,
        // so it is copied. The exit code is 0 if the image was saved, 1 if not.
        QTimer::singleShot(300, &window, [&window, file] {
            QApplication::exit(window.grab().save(file) ? 0 : 1);
        });
    }
    return app.exec();
}
