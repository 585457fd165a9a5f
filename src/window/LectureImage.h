#pragma once
// Reading one of the program's own pictures, whose format is known.

#include <QPixmap>
#include <QString>

namespace tavrel {

// The picture at `chemin`, read with the decoder of `format` alone ("BMP", "PNG"); a null
// pixmap if it cannot be read. Qt otherwise asks every image plugin on the system whether it
// reads the file, and loading them all costs the start-up time and memory.
QPixmap lisPixmap(const QString& chemin, const char* format);

} // namespace tavrel
