#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSize>
#include <cstdint>
#include <optional>

namespace platform {

// What a Windows bitmap's headers say about its pixels.
struct BitmapLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;  // rows, whichever way they are stored
    bool topDown = false;
    std::int64_t bitsPerPixel = 0;
    // Uncompressed rows all take the same number of bytes, so where each one lies is known.
    bool fixedRows = false;
    qint64 pixelsAt = 0;
    qint64 headerSize = 0;  // 12 for the old core header, 40 or more for the others

    QSize size() const;
    qint64 rowBytes() const;
};

// Nothing when the file is no bitmap or is cut inside its headers.
std::optional<BitmapLayout> bitmapLayout(QIODevice& file);

// Whether the file holds all that its own structure announces. Some decoders hand back whatever
// rows they found in a cut-off file without an error, and libpng allocates a chunk's claimed
// length before reading it; the other formats' decoders refuse such files themselves.
bool isWhole(const QByteArray& format, QIODevice& file);

// Whether the compressed pixels decode to all the rows the header announces. The decoder takes
// the whole picture's memory before it reads them, so data that fails late would cost that much
// to refuse. Reads all of the file: asked once the picture's size is known to be acceptable.
bool dataIsWhole(const QByteArray& format, QIODevice& file);

// The top-left part of an uncompressed bitmap, shown to the decoder as a bitmap of that size: it
// then allocates only what is kept and reads only those rows, however large the file is.
class BitmapCrop : public QIODevice {
public:
    BitmapCrop(QIODevice& file, const BitmapLayout& layout, QSize kept);

    bool isSequential() const override { return false; }
    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Fills from the file at the position, zeros where the file ends early.
    void copyFromFile(qint64 at, char* data, qint64 count);

    QIODevice& file_;
    BitmapLayout layout_;
    QByteArray head_;  // the file's first bytes with the kept size written into the headers
    qint64 keptRows_ = 0;
    qint64 keptRowBytes_ = 0;
    qint64 firstRow_ = 0;  // the stored row of the file that the first kept stored row is
};

}  // namespace platform
