#pragma once

// Writes an icon group in the ICO container: one directory entry per image, the 256 x 256
// image stored as PNG, the smaller ones as 32-bit BGRA device-independent bitmaps with their
// (all-opaque) AND mask, as the Windows icon format expects.

#include <QByteArray>
#include <QImage>
#include <vector>

// images: square, at most 256 pixels wide, any format (converted to 32-bit ARGB).
QByteArray EncodeIcoFile(const std::vector<QImage>& images);
