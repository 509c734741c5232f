#pragma once

// Qt only: Windows reads the executable's icon resource itself.
//
// An icon made from an icon group in the ICO container, held in memory (the executable's
// MAINICON). Its directory is read at once; an image is decoded only when the platform asks
// for a pixmap of its size, and not kept once it has been handed out. The 32-bit bitmaps
// are read here and PNG images by Qt's built-in reader, so no image-format plugin is loaded:
// finding and loading those is most of what a QImageReader over an .ico costs at start-up.

#include <QByteArray>
#include <QIcon>

namespace vcl::qt {

// A null icon when the data is not an icon group whose every image is a 32-bit bitmap or a PNG
// lying inside the data (other images, palette-based ones for instance, are left to Qt's
// reader). The icon shares the file's bytes: the program's own resource is wrapped where it
// lies (QByteArray::fromRawData) rather than copied.
QIcon IconFromIcoFile(QByteArray file);

}  // namespace vcl::qt
