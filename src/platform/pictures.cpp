#include "platform/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/picture_structure.h"

namespace platform {

namespace {

// Qt refuses to allocate more than this for one picture; the pixel limit below matches it at four
// bytes a pixel, so a picture is turned away by its header before any decoding starts.
constexpr int kAllocationLimitMegabytes = 256;
constexpr std::int64_t kMaxPixels = std::int64_t{kAllocationLimitMegabytes} * 1024 * 1024 / 4;
// A file beyond this cannot be a picture within the pixel limit (an uncompressed bitmap of that
// many pixels and its header fit well inside it).
constexpr qint64 kMaxFileBytes = qint64{kAllocationLimitMegabytes + 16} * 1024 * 1024;

// Raster formats only: a vector picture can take minutes to draw, whatever plug-in reads it. Each
// is asked by name, so no other plug-in ever looks at the file. Those that recognise their files
// by a few loose header fields come last (an icon's header also fits a TGA file's first bytes),
// so that they do not claim another format's file.
constexpr std::array kRasterFormats = {"png",  "jpeg", "gif", "bmp", "tiff", "webp",
                                       "icns", "mng",  "pbm", "pgm", "ppm",  "xpm",
                                       "xbm",  "tga",  "ico", "cur", "wbmp"};

QString named(const QString& path) {
    return QDir::toNativeSeparators(path);
}

PictureLoad refused(const QString& sentence) {
    return {.image = {}, .error = sentence};
}

bool tooManyPixels(QSize size) {
    return size.isValid() && std::int64_t{size.width()} * size.height() > kMaxPixels;
}

QString tooLarge(const QString& name, QSize size) {
    return QString("The picture %1 is too large to be opened: %2 x %3 pixels.")
        .arg(name, QString::number(size.width()), QString::number(size.height()));
}

// A file that says it is empty may still read without end (some files of /proc do): it is read
// up to the limit and one byte more, and held in memory only when it ends before that. Gives the
// refusal, or nothing when the content was read.
std::optional<PictureLoad> readUnsizedFile(const QString& path, QByteArray* content) {
    const QString name = named(path);
    QFile file(path);
    const auto unreadable = [&] {
        return refused(QString("The file %1 cannot be read: %2.").arg(name, file.errorString()));
    };
    // Unbuffered, so that no more is asked of the file than the limit and one byte.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return unreadable();
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    qint64 length = 0;
    for (qint64 got = 1; got > 0;) {
        got = file.read(chunk.data(), std::min<qint64>(chunk.size(), kMaxFileBytes + 1 - length));
        length += std::max<qint64>(got, 0);
        // Some such files refuse a read of one byte where they go on.
        if (length > kMaxFileBytes || (got < 0 && length == kMaxFileBytes))
            return refused(QString("The file %1 is too large to be opened.").arg(name));
        if (got < 0) return unreadable();
    }
    if (!file.seek(0)) return unreadable();
    *content = file.read(length);
    if (content->size() != length) return unreadable();
    return std::nullopt;
}

// Asks the formats in turn whether the file is theirs.
QByteArray formatOf(QIODevice& file) {
    for (const char* format : kRasterFormats) {
        file.seek(0);
        QImageReader reader(&file, format);
        reader.setAutoDetectImageFormat(false);
        if (reader.canRead()) return format;
    }
    return {};
}

}  // namespace

PictureLoad loadPicture(const QString& path, QSize kept) {
    const QString name = named(path);
    const QFileInfo info(path);
    if (!info.exists()) return refused(QString("The file %1 does not exist.").arg(name));
    if (!info.isFile()) return refused(QString("%1 is not a file.").arg(name));
    if (info.size() > kMaxFileBytes)
        return refused(QString("The file %1 is too large to be opened.").arg(name));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QString("The file %1 cannot be read: %2.").arg(name, file.errorString()));
    QByteArray unsized;
    QBuffer unsizedFile(&unsized);
    QIODevice* device = &file;
    if (file.size() == 0) {
        if (std::optional<PictureLoad> refusal = readUnsizedFile(path, &unsized)) return *refusal;
        unsizedFile.open(QIODevice::ReadOnly);
        device = &unsizedFile;
    }

    QImageReader::setAllocationLimit(kAllocationLimitMegabytes);
    // By content only: the program's own drawings are bitmaps under a .JPEG name.
    const QByteArray format = formatOf(*device);
    if (format.isEmpty())
        return refused(QString("The file %1 is not a picture that can be opened.").arg(name));
    // Qt's reader does not tell the size of a bitmap it finds too large; the header does.
    const std::optional<BitmapLayout> bitmap =
        format == "bmp" ? bitmapLayout(*device) : std::nullopt;
    if (bitmap && tooManyPixels(bitmap->size())) return refused(tooLarge(name, bitmap->size()));
    const QString damaged = QString("The picture %1 is incomplete or damaged.").arg(name);
    if (!isWhole(format, *device)) return refused(damaged);

    // Asked before the size: the icon reader's size leaves it at a moved position, from which it
    // no longer recognises the file.
    const auto recognises = [&](QImageReader& reader) {
        reader.setAutoDetectImageFormat(false);
        return reader.canRead();
    };
    device->seek(0);
    QSize size;
    {
        QImageReader sizing(device, format);
        if (!recognises(sizing)) return refused(damaged);
        size = bitmap ? bitmap->size() : sizing.size();
    }
    if (tooManyPixels(size)) return refused(tooLarge(name, size));
    if (!dataIsWhole(format, *device)) return refused(damaged);

    // Only the part that can ever be shown is kept. A bitmap's rows are read straight from the
    // file, and a reader that can cut the picture itself (JPEG) decodes only that part; the others
    // decode it whole and it is cut afterwards, by what they give: the GIF reader tells a smaller
    // size than that of the screen it gives.
    const QSize part = kept.isEmpty() || !size.isValid() ? size : size.boundedTo(kept);
    std::optional<BitmapCrop> bitmapPart;
    if (part != size && bitmap && bitmap->fixedRows) bitmapPart.emplace(*device, *bitmap, part);
    device->seek(0);
    QImageReader reader(bitmapPart ? &*bitmapPart : device, format);
    if (!recognises(reader)) return refused(damaged);
    if (!bitmapPart && part != size && reader.supportsOption(QImageIOHandler::ClipRect))
        reader.setClipRect(QRect(QPoint(0, 0), part));
    QImage image = reader.read();
    if (image.isNull()) return refused(damaged);
    if (!kept.isEmpty() && image.size().boundedTo(kept) != image.size())
        image = image.copy(QRect(QPoint(0, 0), image.size().boundedTo(kept)));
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
