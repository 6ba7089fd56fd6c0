#include "platform/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtEndian>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

// Qt refuses to allocate more than this for one picture; the pixel limit below matches it at four
// bytes a pixel, so a picture is turned away by its header before any decoding starts.
constexpr int kAllocationLimitMegabytes = 256;
constexpr std::int64_t kMaxPixels = std::int64_t{kAllocationLimitMegabytes} * 1024 * 1024 / 4;
// A file beyond this cannot be a picture within the pixel limit (an uncompressed bitmap of that
// many pixels and its header fit well inside it).
constexpr qint64 kMaxFileBytes = qint64{kAllocationLimitMegabytes + 16} * 1024 * 1024;

QString named(const QString& path) {
    return QDir::toNativeSeparators(path);
}

PictureLoad refused(const QString& sentence) {
    return {.image = {}, .error = sentence};
}

std::uint32_t littleEndian32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

std::uint16_t littleEndian16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

struct BitmapHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool cutOff = false;
};

// Qt's bitmap reader hands back whatever rows it found in a cut-off file, without an error; an
// uncompressed bitmap's header says exactly how many bytes its rows need. Nothing for a file that
// is not a bitmap.
std::optional<BitmapHeader> bitmapHeader(const QByteArray& bytes) {
    if (!bytes.startsWith("BM")) return std::nullopt;
    constexpr qsizetype kCoreHeaders = 14 + 12, kInfoHeaders = 14 + 20;
    if (bytes.size() < kCoreHeaders) return BitmapHeader{.cutOff = true};
    const std::uint32_t pixelsAt = littleEndian32(bytes, 10);
    std::int64_t bitsPerPixel = 0, compression = 0;
    BitmapHeader header;
    if (littleEndian32(bytes, 14) == 12) {
        header.width = littleEndian16(bytes, 18);
        header.height = littleEndian16(bytes, 20);
        bitsPerPixel = littleEndian16(bytes, 24);
    } else {
        if (bytes.size() < kInfoHeaders) return BitmapHeader{.cutOff = true};
        header.width = std::abs(std::int64_t{static_cast<std::int32_t>(littleEndian32(bytes, 18))});
        header.height =
            std::abs(std::int64_t{static_cast<std::int32_t>(littleEndian32(bytes, 22))});
        bitsPerPixel = littleEndian16(bytes, 28);
        compression = littleEndian32(bytes, 30);
    }
    // Run-length encoded rows have no fixed size; Qt's reader checks those itself.
    constexpr std::int64_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kUncompressed && compression != kBitFields && compression != kAlphaBitFields)
        return header;
    // Sizes beyond the pixel limit are refused before this matters; they only must not overflow.
    // The last row needs no padding after its pixels.
    const std::int64_t width = std::min(header.width, kMaxPixels);
    const std::int64_t height = std::min(header.height, kMaxPixels);
    const std::int64_t bits = std::min<std::int64_t>(bitsPerPixel, 64);
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    const std::int64_t needed = height == 0 ? 0 : rowBytes * (height - 1) + (width * bits + 7) / 8;
    header.cutOff = bytes.size() < std::int64_t{pixelsAt} + needed;
    return header;
}

// libjpeg fills a cut-off picture with grey and only warns. Markers cannot occur inside the
// compressed data, so a whole picture has an end marker, after the start of its last scan.
bool jpegIsCutOff(const QByteArray& bytes) {
    if (!bytes.startsWith("\xFF\xD8")) return false;
    const qsizetype end = bytes.lastIndexOf("\xFF\xD9");
    return end < 0 || end < bytes.lastIndexOf("\xFF\xDA");
}

}  // namespace

PictureLoad loadPicture(const QString& path) {
    const QString name = named(path);
    const QFileInfo info(path);
    if (!info.exists()) return refused(QString("The file %1 does not exist.").arg(name));
    if (!info.isFile()) return refused(QString("%1 is not a file.").arg(name));
    if (info.size() > kMaxFileBytes)
        return refused(QString("The file %1 is too large to be opened.").arg(name));

    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refused(QString("The file %1 cannot be read: %2.").arg(name, file.errorString()));

    QImageReader::setAllocationLimit(kAllocationLimitMegabytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // By content only: the program's own drawings are bitmaps under a .JPEG name.
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const std::optional<BitmapHeader> bitmap = bitmapHeader(bytes);
    // Qt's reader does not tell the size of a bitmap it finds too large; the header does.
    const QSize claimed = bitmap ? QSize(int(std::min<std::int64_t>(bitmap->width, INT_MAX)),
                                         int(std::min<std::int64_t>(bitmap->height, INT_MAX)))
                                 : reader.size();
    if (claimed.isValid() && std::int64_t{claimed.width()} * claimed.height() > kMaxPixels)
        return refused(
            QString("The picture %1 is too large to be opened: %2 x %3 pixels.")
                .arg(name, QString::number(claimed.width()), QString::number(claimed.height())));
    if ((bitmap && bitmap->cutOff) || jpegIsCutOff(bytes))
        return refused(QString("The picture %1 is incomplete or damaged.").arg(name));
    if (!reader.canRead())
        return refused(QString("The file %1 is not a picture that can be opened.").arg(name));

    QImage image = reader.read();
    if (image.isNull())
        return refused(
            QString("The picture %1 cannot be read: %2.").arg(name, reader.errorString()));
    return {.image = std::move(image), .error = {}};
}

bool writeBitmap(const QString& path, const QImage& image, QString* error) {
    const auto failed = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (image.isNull()) return failed("There is no picture to save");
    // Only an ordinary file is replaced: renaming the new file over a device or a folder would
    // destroy it.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) return failed("Not an ordinary file");

    // The whole bitmap is made first, so that a failure there leaves the disk untouched.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "BMP");
        if (!writer.write(image)) return failed(writer.errorString());
    }

    // Written beside the old file and renamed over it only when complete. Through Qt's buffer a
    // small picture would reach the disk only inside commit(), which reports success after a
    // flush that failed; unbuffered, every write reaches the system at once and is checked. A
    // short write is followed by another, which then fails with the system's own reason.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString why = file.errorString();
            file.cancelWriting();
            return failed(why);
        }
        done += written;
    }
    if (!file.commit()) return failed(file.errorString());
    return true;
}

}  // namespace platform
