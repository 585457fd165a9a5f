#include "LectureImage.h"

#include <QImageReader>

namespace tavrel {

QPixmap lisPixmap(const QString& chemin, const char* format) {
    QImageReader lecteur(chemin, format);
    lecteur.setAutoDetectImageFormat(false);
    // The image read is taken over by the pixmap, not copied, where its format suits the screen.
    return QPixmap::fromImage(lecteur.read());
}

} // namespace tavrel
