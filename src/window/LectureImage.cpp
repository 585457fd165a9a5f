#include "LectureImage.h"

#include <QImageReader>

namespace tavrel {

QImage lisImage(const QString& chemin, const char* format) {
    QImageReader lecteur(chemin, format);
    lecteur.setAutoDetectImageFormat(false);
    return lecteur.read();
}

} // namespace tavrel
