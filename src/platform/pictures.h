#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

struct PictureLoad {
    QImage image;   // null when the file could not be read
    QString error;  // a plain sentence naming the file, when image is null
};

// Reads a raster picture by its content, whatever its extension; refuses unreadable, truncated
// and oversized pictures with a message instead of an image. Only the top-left part of at most
// kept pixels is decoded and handed back, when kept is not empty.
PictureLoad loadPicture(const QString& path, QSize kept = {});

// Writes the image as a Windows bitmap whatever the name, atomically: on failure an existing file
// is left as it was. Returns false on failure and fills error with the reason: the system's own
// words where the system refused ("No space left on device").
bool writeBitmap(const QString& path, const QImage& image, QString* error);

}  // namespace platform
