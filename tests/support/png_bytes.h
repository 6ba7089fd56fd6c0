#pragma once

#include <QByteArray>
#include <QtEndian>

// Hand-made PNG files, for pictures too large to make with QImage.
namespace testing_support {

inline QByteArray bigEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The CRC-32 that closes every PNG chunk.
inline quint32 pngCrc(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    return bigEndian32(quint32(data.size())) + type + data + bigEndian32(pngCrc(type + data));
}

// A well-formed PNG of width x height colour pixels carrying only its first two rows: its
// header alone tells how large the picture would be.
inline QByteArray pngClaiming(quint32 width, quint32 height) {
    const QByteArray header =
        bigEndian32(width) + bigEndian32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // Each row is a filter byte and three bytes a pixel; qCompress puts the length before zlib.
    const QByteArray rows = qCompress(QByteArray(2 * (qsizetype(width) * 3 + 1), '\0')).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", rows) +
           pngChunk("IEND", {});
}

}  // namespace testing_support
