#include "platform/picture_structure.h"

#include <zlib.h>

#include <QtEndian>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

namespace {

constexpr qint64 kScanChunk = 64 * 1024;

QByteArray readAt(QIODevice& file, qint64 at, qint64 count) {
    if (!file.seek(at)) return {};
    return file.read(count);
}

// Calls look(chunk, offset) over the whole file in pieces, until it returns false.
template <class Look>
void scan(QIODevice& file, Look look) {
    if (!file.seek(0)) return;
    for (qint64 offset = 0;;) {
        const QByteArray chunk = file.read(kScanChunk);
        if (chunk.isEmpty() || !look(chunk, offset)) return;
        offset += chunk.size();
    }
}

std::uint32_t little32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

std::uint16_t little16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

void putLittle32(QByteArray& bytes, qsizetype at, std::int64_t value) {
    if (at + 4 <= bytes.size())
        qToLittleEndian(static_cast<std::uint32_t>(value), bytes.data() + at);
}

void putLittle16(QByteArray& bytes, qsizetype at, std::int64_t value) {
    if (at + 2 <= bytes.size())
        qToLittleEndian(static_cast<std::uint16_t>(value), bytes.data() + at);
}

bool bitmapIsWhole(QIODevice& file) {
    const std::optional<BitmapLayout> layout = bitmapLayout(file);
    if (!layout) return false;
    // Run-length encoded rows have no fixed size; Qt's reader checks those itself.
    if (!layout->fixedRows || layout->height == 0) return true;
    // The last row needs no padding after its pixels.
    const qint64 lastRow = (layout->width * layout->bitsPerPixel + 7) / 8;
    return file.size() >= layout->pixelsAt + layout->rowBytes() * (layout->height - 1) + lastRow;
}

// libjpeg fills a cut-off picture with grey and only warns. Markers cannot occur inside the
// compressed data, so a whole picture has an end marker, after the start of its last scan.
bool jpegIsWhole(QIODevice& file) {
    qint64 lastScan = -1, lastEnd = -1;
    char previous = 0;
    scan(file, [&](const QByteArray& chunk, qint64 offset) {
        for (qsizetype i = 0; i < chunk.size(); ++i) {
            if (previous == '\xFF' && chunk[i] == '\xDA') lastScan = offset + i;
            if (previous == '\xFF' && chunk[i] == '\xD9') lastEnd = offset + i;
            previous = chunk[i];
        }
        return true;
    });
    return lastEnd > lastScan;
}

// PNG and MNG files are a signature and chunks (length, type, data, checksum) up to an end chunk.
// A chunk that claims more than is left of the file is a broken file, whatever its type. Each
// chunk before the end is shown to look(type, where its data starts, its length), which can find
// it broken too.
template <class Look>
bool chunksAreWhole(QIODevice& file, const QByteArray& signature, const QByteArray& endType,
                    Look look) {
    const qint64 size = file.size();
    if (readAt(file, 0, signature.size()) != signature) return false;
    for (qint64 at = signature.size(); at + 12 <= size;) {
        const QByteArray head = readAt(file, at, 8);
        if (head.size() != 8) return false;
        const qint64 length = qFromBigEndian<std::uint32_t>(head.constData());
        if (length > INT_MAX || length > size - at - 12) return false;
        const QByteArray type = head.mid(4);
        if (type == endType) return true;
        if (!look(type, at + 8, length)) return false;
        at += 12 + length;
    }
    return false;
}

// The rows of a PNG's image data as libpng will ask for them: each a filter byte (0 to 4) and the
// row's pixels, pass by pass for an interlaced picture. Inflates the data as it comes and follows
// the rows through it, so that a picture that would fail once decoding has begun (too little
// data, a broken stream, a wrong filter) is found broken before Qt allocates the whole picture.
class PngImageData {
public:
    PngImageData(qint64 width, qint64 height, qint64 bitsPerPixel, bool interlaced) {
        // Where each of the seven passes starts and how far apart its pixels are.
        constexpr std::array<std::array<int, 4>, 7> kAdam7 = {{{0, 0, 8, 8},
                                                               {4, 0, 8, 8},
                                                               {0, 4, 4, 8},
                                                               {2, 0, 4, 4},
                                                               {0, 2, 2, 4},
                                                               {1, 0, 2, 2},
                                                               {0, 1, 1, 2}}};
        const auto addPass = [&](qint64 passWidth, qint64 passHeight) {
            if (passWidth > 0 && passHeight > 0)
                passes_.push_back({1 + (passWidth * bitsPerPixel + 7) / 8, passHeight});
        };
        if (!interlaced) addPass(width, height);
        if (interlaced)
            for (const auto& [x, y, dx, dy] : kAdam7)
                addPass((width - x + dx - 1) / dx, (height - y + dy - 1) / dy);
        inflateInit(&stream_);
    }
    ~PngImageData() { inflateEnd(&stream_); }
    PngImageData(const PngImageData&) = delete;
    PngImageData& operator=(const PngImageData&) = delete;

    // False when the data cannot be what the picture needs.
    bool feed(const QByteArray& compressed) {
        if (complete()) return true;
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
        stream_.avail_in = static_cast<uInt>(compressed.size());
        while (stream_.avail_in > 0 && !complete()) {
            std::array<char, 64 * 1024> rows;
            stream_.next_out = reinterpret_cast<Bytef*>(rows.data());
            stream_.avail_out = rows.size();
            const int status = inflate(&stream_, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) return false;
            if (!follow(rows.data(), rows.size() - stream_.avail_out)) return false;
            if (status == Z_STREAM_END) break;
        }
        return true;
    }
    bool complete() const { return pass_ == passes_.size(); }

private:
    struct Pass {
        qint64 rowBytes;  // with the filter byte
        qint64 rows;
    };

    bool follow(const char* data, qint64 count) {
        for (qint64 at = 0; at < count && !complete();) {
            if (inRow_ == 0 && static_cast<quint8>(data[at]) > 4) return false;
            const qint64 step = std::min(count - at, passes_[pass_].rowBytes - inRow_);
            at += step;
            inRow_ += step;
            if (inRow_ < passes_[pass_].rowBytes) continue;
            inRow_ = 0;
            if (++row_ == passes_[pass_].rows) {
                row_ = 0;
                ++pass_;
            }
        }
        return true;
    }

    std::vector<Pass> passes_;
    std::size_t pass_ = 0;
    qint64 row_ = 0;
    qint64 inRow_ = 0;
    z_stream stream_{};
};

bool pngDataIsWhole(QIODevice& file) {
    std::optional<PngImageData> data;
    const auto look = [&](const QByteArray& type, qint64 at, qint64 length) {
        // libpng gives up on a wrong checksum of a chunk it must understand.
        const bool critical = (type[0] & 0x20) == 0;
        if (!critical) return true;
        if (!data && type != "IHDR") return false;
        if (type == "IHDR") {
            const QByteArray header = readAt(file, at, 13);
            if (data || header.size() != 13) return false;
            const auto big32 = [&](int offset) {
                return qint64{qFromBigEndian<std::uint32_t>(header.constData() + offset)};
            };
            const int depth = header[8], colourType = header[9];
            const int channels = colourType == 2   ? 3
                                 : colourType == 4 ? 2
                                 : colourType == 6 ? 4
                                                   : 1;
            data.emplace(big32(0), big32(4), qint64{depth} * channels, header[12] != 0);
        }
        if (!file.seek(at)) return false;
        uLong checksum = crc32(0, reinterpret_cast<const Bytef*>(type.constData()), 4);
        for (qint64 left = length; left > 0;) {
            const QByteArray piece = file.read(std::min(left, kScanChunk));
            if (piece.isEmpty()) return false;
            checksum = crc32(checksum, reinterpret_cast<const Bytef*>(piece.constData()),
                             static_cast<uInt>(piece.size()));
            if (type == "IDAT" && !data->feed(piece)) return false;
            left -= piece.size();
        }
        return qFromBigEndian<std::uint32_t>(file.read(4).leftJustified(4, '\0').constData()) ==
               checksum;
    };
    return chunksAreWhole(file, "\x89PNG\r\n\x1a\n", "IEND", look) && data && data->complete();
}

// Header, screen descriptor, colour table, then blocks up to the trailer: images and extensions,
// each with its data in sub-blocks that end in an empty one.
bool gifIsWhole(QIODevice& file) {
    const qint64 size = file.size();
    const QByteArray screen = readAt(file, 0, 13);
    if (screen.size() != 13 || !screen.startsWith("GIF")) return false;
    const auto colourTable = [](char flags) -> qint64 {
        return (flags & 0x80) ? 3 << ((flags & 7) + 1) : 0;
    };
    qint64 at = 13 + colourTable(screen[10]);
    const auto skipSubBlocks = [&] {
        for (;;) {
            const QByteArray length = readAt(file, at, 1);
            if (length.isEmpty()) return false;
            at += 1 + static_cast<quint8>(length[0]);
            if (length[0] == 0) return at <= size;
        }
    };
    for (;;) {
        const QByteArray block = readAt(file, at, 1);
        if (block.isEmpty()) return false;
        if (block[0] == 0x3B) return true;
        if (block[0] == 0x21) {
            at += 2;
        } else if (block[0] == 0x2C) {
            const QByteArray descriptor = readAt(file, at + 1, 9);
            if (descriptor.size() != 9) return false;
            at += 1 + 9 + colourTable(descriptor[8]) + 1;  // the last byte: the code size
        } else {
            return false;
        }
        if (!skipSubBlocks()) return false;
    }
}

// Qt's reader takes as many values as a cut-off file still has and leaves the rest blank; a whole
// file closes its list of values.
bool xbmIsWhole(QIODevice& file) {
    bool opened = false, closed = false;
    scan(file, [&](const QByteArray& chunk, qint64) {
        const qsizetype open = opened ? 0 : chunk.indexOf('{');
        if (open >= 0) opened = true;
        closed = opened && chunk.indexOf('}', open) >= 0;
        return !closed;
    });
    return closed;
}

}  // namespace

QSize BitmapLayout::size() const {
    return {static_cast<int>(std::min<std::int64_t>(width, INT_MAX)),
            static_cast<int>(std::min<std::int64_t>(height, INT_MAX))};
}

qint64 BitmapLayout::rowBytes() const {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

std::optional<BitmapLayout> bitmapLayout(QIODevice& file) {
    const QByteArray bytes = readAt(file, 0, 14 + 40);
    constexpr qsizetype kCoreHeaders = 14 + 12, kInfoHeaders = 14 + 20;
    if (!bytes.startsWith("BM") || bytes.size() < kCoreHeaders) return std::nullopt;
    BitmapLayout layout;
    layout.pixelsAt = little32(bytes, 10);
    layout.headerSize = little32(bytes, 14);
    std::int64_t compression = 0;
    if (layout.headerSize == 12) {
        layout.width = little16(bytes, 18);
        layout.height = little16(bytes, 20);
        layout.bitsPerPixel = little16(bytes, 24);
    } else {
        if (bytes.size() < kInfoHeaders) return std::nullopt;
        const std::int64_t height = static_cast<std::int32_t>(little32(bytes, 22));
        layout.width = std::abs(std::int64_t{static_cast<std::int32_t>(little32(bytes, 18))});
        layout.height = std::abs(height);
        layout.topDown = height < 0;
        layout.bitsPerPixel = little16(bytes, 28);
        compression = little32(bytes, 30);
    }
    constexpr std::int64_t kUncompressed = 0, kBitFields = 3, kAlphaBitFields = 6;
    layout.fixedRows =
        compression == kUncompressed || compression == kBitFields || compression == kAlphaBitFields;
    return layout;
}

bool isWhole(const QByteArray& format, QIODevice& file) {
    if (format == "bmp") return bitmapIsWhole(file);
    if (format == "jpeg") return jpegIsWhole(file);
    const auto anyChunk = [](const QByteArray&, qint64, qint64) { return true; };
    if (format == "png") return chunksAreWhole(file, "\x89PNG\r\n\x1a\n", "IEND", anyChunk);
    if (format == "mng") return chunksAreWhole(file, "\x8aMNG\r\n\x1a\n", "MEND", anyChunk);
    if (format == "gif") return gifIsWhole(file);
    if (format == "xbm") return xbmIsWhole(file);
    return true;
}

bool dataIsWhole(const QByteArray& format, QIODevice& file) {
    return format != "png" || pngDataIsWhole(file);
}

BitmapCrop::BitmapCrop(QIODevice& file, const BitmapLayout& layout, QSize kept)
    : file_(file), layout_(layout) {
    const qint64 keptWidth = std::min<qint64>(layout.width, kept.width());
    keptRows_ = std::min<qint64>(layout.height, kept.height());
    keptRowBytes_ = (keptWidth * layout.bitsPerPixel + 31) / 32 * 4;
    // Bottom-up rows keep the last ones stored, the top of the picture.
    firstRow_ = layout.topDown ? 0 : layout.height - keptRows_;

    // The fields that say how large the picture is all lie before this.
    constexpr qint64 kSizeFieldsEnd = 14 + 24;
    head_ = readAt(file, 0, std::min(layout.pixelsAt, kSizeFieldsEnd));
    putLittle32(head_, 2, size());
    if (layout.headerSize == 12) {
        putLittle16(head_, 18, keptWidth);
        putLittle16(head_, 20, keptRows_);
    } else {
        putLittle32(head_, 18, keptWidth);
        putLittle32(head_, 22, layout.topDown ? -keptRows_ : keptRows_);
        putLittle32(head_, 34, keptRows_ * keptRowBytes_);
    }
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 BitmapCrop::size() const {
    return layout_.pixelsAt + keptRows_ * keptRowBytes_;
}

qint64 BitmapCrop::readData(char* data, qint64 maxSize) {
    const qint64 start = pos();
    const qint64 count = std::clamp<qint64>(size() - start, 0, maxSize);
    for (qint64 done = 0; done < count;) {
        const qint64 at = start + done;
        qint64 piece = 0;
        if (at < head_.size()) {
            piece = std::min(count - done, head_.size() - at);
            std::memcpy(data + done, head_.constData() + at, piece);
        } else if (at < layout_.pixelsAt) {
            piece = std::min(count - done, layout_.pixelsAt - at);
            copyFromFile(at, data + done, piece);
        } else {
            const qint64 row = (at - layout_.pixelsAt) / keptRowBytes_;
            const qint64 inRow = (at - layout_.pixelsAt) % keptRowBytes_;
            piece = std::min(count - done, keptRowBytes_ - inRow);
            copyFromFile(layout_.pixelsAt + (firstRow_ + row) * layout_.rowBytes() + inRow,
                         data + done, piece);
        }
        done += piece;
    }
    return count;
}

void BitmapCrop::copyFromFile(qint64 at, char* data, qint64 count) {
    const qint64 got = file_.seek(at) ? std::max<qint64>(file_.read(data, count), 0) : 0;
    std::memset(data + got, 0, count - got);
}

}  // namespace platform
