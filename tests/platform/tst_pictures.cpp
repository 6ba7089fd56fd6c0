#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/pictures.h"
#include "support/file_size_limit.h"
#include "support/png_bytes.h"
#include "support/test_main.h"

namespace {

using testing_support::bigEndian32;
using testing_support::pngChunk;
using testing_support::pngClaiming;

// A small drawing with something in every corner, so a picture read back can be told apart.
QImage sampleDrawing() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < 40; ++x) image.setPixel(x, 3, qRgb(255, 0, 0));
    for (int y = 0; y < 30; ++y) image.setPixel(37, y, qRgb(0, 0, 255));
    image.setPixel(0, 29, qRgb(0, 128, 0));
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray littleEndian16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray littleEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray bitmapClaiming(quint32 width, quint32 height) {
    QByteArray info = littleEndian32(40) + littleEndian32(width) + littleEndian32(height);
    info += QByteArray("\x01\0\x18\0", 4) + QByteArray(24, '\0');
    return "BM" + littleEndian32(14 + 40 + 16) + littleEndian32(0) + littleEndian32(54) + info +
           QByteArray(16, '\x7f');
}

// An 8-bit colour PNG of the given rows, each a filter byte and the row's pixels.
QByteArray pngOfRows(quint32 width, quint32 height, const QByteArray& rows,
                     bool interlaced = false) {
    const QByteArray header = bigEndian32(width) + bigEndian32(height) +
                              QByteArray("\x08\x02\0\0", 4) + char(interlaced ? 1 : 0);
    const QByteArray data = qCompress(rows, 9).mid(4);  // zlib without Qt's prefix
    return QByteArray("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header) + pngChunk("IDAT", data) +
           pngChunk("IEND", {});
}

// A picture Qt would take 81 MB for before it finds that its data fails, in a file of a few
// kilobytes: the rows end early, a row's filter is unknown, or a checksum is wrong.
QByteArray largePngFailingLate(const char* how) {
    const quint32 side = 4500;
    const qsizetype rowBytes = 1 + side * 3;
    QByteArray rows(rowBytes * side, '\0');
    if (qstrcmp(how, "short") == 0) rows.chop(rowBytes);
    if (qstrcmp(how, "filter") == 0) rows[rowBytes * (side - 1)] = 5;
    QByteArray png = pngOfRows(side, side, rows);
    if (qstrcmp(how, "checksum") == 0) png[png.size() - 12 - 5] ^= 1;  // IDAT's last byte
    return png;
}

// A text chunk whose length field claims far more than the file holds.
QByteArray pngWithTextClaiming(quint32 length) {
    const QByteArray header = bigEndian32(1) + bigEndian32(1) + QByteArray("\x08\x02\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header) + bigEndian32(length) +
           "tEXt" + "Comment" + '\0' + QByteArray(80, 'x');
}

QByteArray svgCircles() {
    QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4000" height="4000">)";
    for (int i = 1; i <= 300; ++i)
        svg += QString(R"(<circle cx="2000" cy="2000" r="%1" fill="none" stroke="black" )"
                       R"(stroke-dasharray="1 1"/>)")
                   .arg(i * 6)
                   .toLatin1();
    return svg + "</svg>\n";
}

// Four colours, coded without compression: a clear code after every two pixels keeps the codes
// at three bits. The screen the picture lies on may be larger than the picture.
QByteArray gifBytes(QSize screen = {40, 30}) {
    const int width = 40, height = 30;
    QByteArray gif = "GIF89a" + littleEndian16(screen.width()) + littleEndian16(screen.height()) +
                     QByteArray("\x81\0\0", 3);
    gif += QByteArray("\xff\xff\xff\xff\0\0\0\0\xff\0\0\0", 12);
    gif += "," + littleEndian16(0) + littleEndian16(0) + littleEndian16(width) +
           littleEndian16(height) + '\0' + '\x02';
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](quint32 code) {
        bits |= code << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8) codes += char(bits & 0xff);
    };
    constexpr quint32 kClear = 4, kEnd = 5;
    for (int i = 0; i < width * height; ++i) {
        if (i % 2 == 0) put(kClear);
        const int x = i % width, y = i / width;
        put(x == y ? 2 : (x / 8 + y / 6) % 2 == 0 ? 0 : x > 30 ? 3 : 1);
    }
    put(kEnd);
    if (count > 0) codes += char(bits & 0xff);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size()) + block;
    }
    return gif + '\0' + ';';
}

// An uncompressed true-colour picture, rows from the top, with the footer Qt's reader asks for.
QByteArray tgaBytes() {
    const QImage image = sampleDrawing();
    QByteArray tga = QByteArray("\0\0\x02", 3) + QByteArray(9, '\0') +
                     littleEndian16(image.width()) + littleEndian16(image.height()) + "\x18\x20";
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            tga += char(qBlue(pixel));
            tga += char(qGreen(pixel));
            tga += char(qRed(pixel));
        }
    return tga + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.\0", 18);
}

// One frame: the chunks of a PNG between the animation's header and end.
QByteArray mngBytes() {
    const QImage image = sampleDrawing();
    const QByteArray header = bigEndian32(image.width()) + bigEndian32(image.height()) +
                              bigEndian32(1) + QByteArray(12, '\0') + bigEndian32(1);
    return QByteArray("\x8aMNG\r\n\x1a\n") + pngChunk("MHDR", header) +
           encoded(image, "PNG").mid(8) + pngChunk("MEND", {});
}

// One whole file of every raster format: Qt's writers where it has one, written bytes otherwise.
// The rows of an interlaced PNG of the picture: its seven passes one after the other, each row
// a filter byte and the pass's pixels of that row.
QByteArray interlacedRows(const QImage& image) {
    constexpr int kAdam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    QByteArray rows;
    for (const auto& [x0, y0, dx, dy] : kAdam7)
        for (int y = y0; y < image.height(); y += dy) {
            if (x0 >= image.width()) break;
            rows += '\0';
            for (int x = x0; x < image.width(); x += dx) {
                const QRgb pixel = image.pixel(x, y);
                rows += char(qRed(pixel));
                rows += char(qGreen(pixel));
                rows += char(qBlue(pixel));
            }
        }
    return rows;
}

struct WholePicture {
    QByteArray kind;
    QByteArray format;
    QByteArray bytes;
};

// One whole file of every raster format: Qt's writers where it has one, written bytes otherwise;
// and the kinds of PNG whose rows differ in size.
std::vector<WholePicture> wholePictures() {
    std::vector<WholePicture> pictures;
    for (const QByteArray format :
         {"bmp", "jpeg", "png", "ppm", "pgm", "pbm", "xbm", "xpm", "tiff", "webp", "wbmp"})
        pictures.push_back({format, format, encoded(sampleDrawing(), format)});
    // Icons hold squares of a few fixed sizes.
    const QImage icon = sampleDrawing().scaled(32, 32);
    for (const QByteArray format : {"ico", "cur", "icns"})
        pictures.push_back({format, format, encoded(icon, format)});
    pictures.push_back({"gif", "gif", gifBytes()});
    pictures.push_back({"tga", "tga", tgaBytes()});
    pictures.push_back({"mng", "mng", mngBytes()});
    const QImage drawing = sampleDrawing();
    pictures.push_back(
        {"interlaced png", "png",
         pngOfRows(drawing.width(), drawing.height(), interlacedRows(drawing), true)});
    pictures.push_back(
        {"two-colour png", "png", encoded(drawing.convertToFormat(QImage::Format_Mono), "PNG")});
    pictures.push_back(
        {"16-bit png", "png", encoded(drawing.convertToFormat(QImage::Format_RGBA64), "PNG")});
    return pictures;
}

// No two pixels alike, so that a row or column out of place shows.
QImage everyPixelDifferent(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y, (x >> 8) * 64 + y % 7));
    return image;
}

// The same bitmap with its rows stored from the top down, as a negative height says.
QByteArray storedFromTheTop(const QByteArray& bitmap) {
    const qint32 height = qFromLittleEndian<qint32>(bitmap.constData() + 22);
    const quint32 pixelsAt = qFromLittleEndian<quint32>(bitmap.constData() + 10);
    const qsizetype rowBytes = (bitmap.size() - pixelsAt) / height;
    QByteArray flipped = bitmap.left(pixelsAt);
    qToLittleEndian<qint32>(-height, flipped.data() + 22);
    for (qint32 row = height - 1; row >= 0; --row)
        flipped += bitmap.mid(pixelsAt + row * rowBytes, rowBytes);
    return flipped;
}

QRgb largePixel(int x, int y) {
    return qRgb(x & 0xff, y & 0xff, (x >> 8) + (y >> 8) * 16);
}

// Written row by row, so that the test itself never holds the whole picture.
void writeLargeBitmap(const QString& path, QSize size) {
    const qint64 rowBytes = (size.width() * 3 + 3) / 4 * 4;
    const qint64 pixelBytes = rowBytes * size.height();
    QByteArray header = "BM" + littleEndian32(54 + pixelBytes) + littleEndian32(0) +
                        littleEndian32(54) + littleEndian32(40) + littleEndian32(size.width()) +
                        littleEndian32(size.height()) + littleEndian16(1) + littleEndian16(24) +
                        littleEndian32(0) + littleEndian32(pixelBytes) + QByteArray(16, '\0');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(header), qint64(54));
    QByteArray row(rowBytes, '\0');
    for (int y = size.height() - 1; y >= 0; --y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb pixel = largePixel(x, y);
            row[3 * x] = char(qBlue(pixel));
            row[3 * x + 1] = char(qGreen(pixel));
            row[3 * x + 2] = char(qRed(pixel));
        }
        QCOMPARE(file.write(row), rowBytes);
    }
}

constexpr QImage::Format kFormat = QImage::Format_ARGB32;

struct Memory {
    long long sizeKb = 0;
    long long peakKb = 0;
    long long residentKb = 0;
    long long residentPeakKb = 0;
};

Memory memoryNow() {
    QFile status("/proc/self/status");
    Memory memory;
    if (!status.open(QIODevice::ReadOnly)) return memory;
    const auto field = [](const QByteArray& line) { return line.mid(7).trimmed().split(' ')[0]; };
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmSize:")) memory.sizeKb = field(line).toLongLong();
        if (line.startsWith("VmPeak:")) memory.peakKb = field(line).toLongLong();
        if (line.startsWith("VmRSS:")) memory.residentKb = field(line).toLongLong();
        if (line.startsWith("VmHWM:")) memory.residentPeakKb = field(line).toLongLong();
    }
    return memory;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

struct Outcome {
    bool finished = false;
    QImage image;
    QString error;
    long long addressKb = 0;   // the most address space taken beyond what the process had
    long long residentKb = 0;  // the most memory in use beyond what the process had
    double ms = 0;
};

// Loads the picture in a child process, so that the memory it takes is its own and a loader gone
// wild cannot take the test with it. A hard cap near the bound would turn a runaway allocation
// into an orderly refusal and hide it, so the cap only stops the child from taking the machine
// and the address space it reached is what is checked. The sanitizer reserves its shadow memory
// up front, which no cap leaves room for.
Outcome loadInChild(const QString& path, QSize kept) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        alarm(60);
        const Memory before = memoryNow();
        if (!kAddressSanitizer) {
            const rlim_t cap = rlim_t(before.sizeKb) * 1024 + (rlim_t(3) << 30);
            const rlimit limit{.rlim_cur = cap, .rlim_max = cap};
            setrlimit(RLIMIT_AS, &limit);
        }
        QElapsedTimer timer;
        timer.start();
        const platform::PictureLoad load = platform::loadPicture(path, kept);
        const double ms = timer.nsecsElapsed() / 1e6;
        const Memory after = memoryNow();
        QByteArray report;
        QDataStream out(&report, QIODevice::WriteOnly);
        out << after.peakKb - before.sizeKb << after.residentPeakKb - before.residentKb << ms
            << load.error << load.image.convertToFormat(kFormat);
        for (qsizetype at = 0; at < report.size();) {
            const ssize_t written = write(pipeEnds[1], report.constData() + at, report.size() - at);
            if (written <= 0) _exit(1);
            at += written;
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    QByteArray report;
    char chunk[65536];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
        report.append(chunk, got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Outcome outcome;
    QDataStream in(report);
    in >> outcome.addressKb >> outcome.residentKb >> outcome.ms >> outcome.error >> outcome.image;
    outcome.finished =
        WIFEXITED(status) && WEXITSTATUS(status) == 0 && in.status() == QDataStream::Ok;
    return outcome;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void opensByContentWhateverTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("bitmap under .JPEG") << "drawing.JPEG" << QByteArray("BMP");
        QTest::newRow("bitmap without extension") << "drawing" << QByteArray("BMP");
        QTest::newRow("PNG under .bmp") << "picture.bmp" << QByteArray("PNG");
        QTest::newRow("JPEG under .png") << "photo.png" << QByteArray("JPEG");
    }
    void opensByContentWhateverTheName() {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        const QImage drawing = sampleDrawing();
        writeFile(dir.filePath(name), encoded(drawing, format));
        const platform::PictureLoad load = platform::loadPicture(dir.filePath(name));
        QVERIFY2(!load.image.isNull(), qPrintable(load.error));
        QVERIFY(load.error.isEmpty());
        QCOMPARE(load.image.size(), drawing.size());
        if (format != "JPEG") QCOMPARE(load.image.convertToFormat(QImage::Format_RGB32), drawing);
    }

    // Every accepted format whole, and cut at 10, 50 and 90 %, beside files built to exhaust
    // memory or time: each gives its picture or a refusal, within bounded memory.
    void opensOnlyWholeRasterPictures_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");  // the picture a whole file must give; else none
        QTest::addColumn<QString>("refusal");    // what the message must say when it is refused
        const QString cut = "incomplete or damaged|not a picture that can be opened";
        for (const auto& [kind, format, bytes] : wholePictures()) {
            const QString name = "picture." + format;
            QTest::addRow("%s whole", kind.constData()) << name << bytes << format << QString();
            for (const int percent : {10, 50, 90})
                QTest::addRow("%s cut at %d %%", kind.constData(), percent)
                    << name << bytes.left(bytes.size() * percent / 100) << QByteArray() << cut;
        }
        const QByteArray bitmap = encoded(sampleDrawing(), "BMP");
        const QByteArray jpeg = encoded(sampleDrawing(), "JPEG");
        const QString damaged = "incomplete or damaged", alien = "not a picture",
                      huge = "too large";
        QTest::newRow("bitmap short of one byte")
            << "cut.JPEG" << bitmap.chopped(1) << QByteArray() << damaged;
        QTest::newRow("bitmap header only")
            << "cut.JPEG" << bitmap.left(40) << QByteArray() << damaged;
        QTest::newRow("JPEG cut inside its data")
            << "cut.jpeg" << jpeg.chopped(20) << QByteArray() << damaged;
        QTest::newRow("JPEG without its end")
            << "cut.jpeg" << jpeg.chopped(2) << QByteArray() << damaged;
        QTest::newRow("PNG whose text claims 2 GiB")
            << "bomb.png" << pngWithTextClaiming(0x7FFFFFFF) << QByteArray() << damaged;
        QTest::newRow("PNG without its end chunk")
            << "cut.png" << encoded(sampleDrawing(), "PNG").chopped(12) << QByteArray() << damaged;
        for (const char* how : {"short", "filter", "checksum"})
            QTest::addRow("PNG of 4500 x 4500 failing late: %s", how)
                << "late.png" << largePngFailingLate(how) << QByteArray() << damaged;
        QTest::newRow("SVG") << "circles.svg" << svgCircles() << QByteArray() << alien;
        QTest::newRow("text named .JPEG")
            << "notes.JPEG" << QByteArray("Not a picture.\n") << QByteArray() << alien;
        QTest::newRow("empty file") << "empty.JPEG" << QByteArray() << QByteArray() << alien;
        QTest::newRow("PNG claiming 100000 x 100000")
            << "huge.png" << pngClaiming(100000, 100000) << QByteArray()
            << huge + " to be opened: 100000 x 100000 pixels";
        QTest::newRow("bitmap claiming 100000 x 100000")
            << "huge.JPEG" << bitmapClaiming(100000, 100000) << QByteArray() << huge;
        QTest::newRow("bitmap claiming 9000 x 9000")
            << "huge.bmp" << bitmapClaiming(9000, 9000) << QByteArray() << huge;
        // Reports its size as 0 and reads on far beyond any limit.
        QTest::newRow("endless file")
            << "/proc/self/pagemap" << QByteArray() << QByteArray() << QString("too large");
    }
    void opensOnlyWholeRasterPictures() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QFETCH(QString, refusal);
        if (!format.isEmpty() && !QImageReader::supportedImageFormats().contains(format))
            QSKIP("no plug-in for this format is installed");
        QTemporaryDir dir;
        const QString path = name.startsWith('/') ? name : dir.filePath(name);
        if (!name.startsWith('/')) writeFile(path, bytes);

        const Outcome outcome = loadInChild(path, QSize());
        qInfo("%s: peak +%lld KB resident, +%lld KB address space, %.0f ms",
              QTest::currentDataTag(), outcome.residentKb, outcome.addressKb, outcome.ms);
        QVERIFY2(outcome.finished, "the loader did not come back");
        // Refused or opened, none of these small files may cost more than this.
        QVERIFY2(outcome.addressKb < 64 * 1024, qPrintable(QString::number(outcome.addressKb)));
        if (format.isEmpty()) {
            QVERIFY(outcome.image.isNull());
            QVERIFY2(outcome.error.contains(name), qPrintable(outcome.error));
            QVERIFY2(outcome.error.contains(QRegularExpression(refusal)),
                     qPrintable(outcome.error));
        } else {
            QVERIFY2(!outcome.image.isNull(), qPrintable(outcome.error));
            QCOMPARE(outcome.image, QImage::fromData(bytes, format).convertToFormat(kFormat));
        }
    }

    // The surface shows only the picture's top-left part, so only that is decoded and kept.
    void keepsOnlyTheTopLeftPart_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("kept");
        const QImage picture = everyPixelDifferent(300, 200);
        const QByteArray bitmap = encoded(picture, "BMP");
        const QList<std::pair<const char*, QByteArray>> pictures = {
            {"bitmap", bitmap},
            {"bitmap stored from the top", storedFromTheTop(bitmap)},
            {"bitmap of 256 colours",
             encoded(picture.convertToFormat(QImage::Format_Indexed8), "BMP")},
            {"bitmap of two colours", encoded(picture.convertToFormat(QImage::Format_Mono), "BMP")},
            {"bitmap with alpha", encoded(picture.convertToFormat(QImage::Format_ARGB32), "BMP")},
            {"PNG", encoded(picture, "PNG")},
            {"JPEG", encoded(picture, "JPEG")},
            {"GIF", gifBytes()},
            // Qt's reader tells a smaller size than that of the screen it then gives.
            {"GIF on a taller screen", gifBytes({300, 3000})}};
        for (const auto& [kind, bytes] : pictures) {
            QTest::addRow("%s, narrower and lower", kind) << bytes << QSize(101, 23);
            QTest::addRow("%s, lower only", kind) << bytes << QSize(1000, 17);
            QTest::addRow("%s, narrower only", kind) << bytes << QSize(13, 1000);
            QTest::addRow("%s, a small part", kind) << bytes << QSize(60, 40);
            QTest::addRow("%s, all of it", kind) << bytes << QSize(300, 200);
        }
    }
    void keepsOnlyTheTopLeftPart() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, kept);
        QTemporaryDir dir;
        writeFile(dir.filePath("picture"), bytes);
        const platform::PictureLoad load = platform::loadPicture(dir.filePath("picture"), kept);
        QVERIFY2(!load.image.isNull(), qPrintable(load.error));
        const QImage whole = QImage::fromData(bytes);
        QCOMPARE(
            load.image.convertToFormat(kFormat),
            whole.copy(QRect(QPoint(0, 0), whole.size().boundedTo(kept))).convertToFormat(kFormat));
    }

    // A bitmap far larger than the screen costs about what is kept, not what the file holds.
    void aLargeBitmapCostsWhatIsKept() {
        QTemporaryDir dir;
        const QString path = dir.filePath("large.bmp");
        const QSize large(4000, 3000), kept(800, 600);
        writeLargeBitmap(path, large);
        const Outcome outcome = loadInChild(path, kept);
        qInfo(
            "4000 x 3000 bitmap, 800 x 600 kept: peak +%lld KB resident, +%lld KB address space, "
            "%.0f ms",
            outcome.residentKb, outcome.addressKb, outcome.ms);
        QVERIFY2(outcome.finished, "the loader did not come back");
        QVERIFY2(!outcome.image.isNull(), qPrintable(outcome.error));
        QCOMPARE(outcome.image.size(), kept);
        for (int y = 0; y < kept.height(); ++y)
            for (int x = 0; x < kept.width(); ++x)
                QCOMPARE(outcome.image.pixel(x, y), largePixel(x, y));
        // The whole picture would take 48 MB; what is kept, 2 MB.
        QVERIFY2(outcome.addressKb < 12 * 1024, qPrintable(QString::number(outcome.addressKb)));
    }

    void refusesWhatIsNoFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "nothing here.JPEG";
        QTest::newRow("a folder") << "folder.JPEG";
    }
    void refusesWhatIsNoFile() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.JPEG"));
        const platform::PictureLoad load = platform::loadPicture(dir.filePath(name));
        QVERIFY(load.image.isNull());
        QVERIFY2(load.error.contains(name), qPrintable(load.error));
    }

    void writesABitmapWhateverTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow(".JPEG") << "drawing.JPEG";
        QTest::newRow(".png") << "drawing.png";
        QTest::newRow("no extension") << "drawing";
    }
    void writesABitmapWhateverTheName() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QString error;
        QVERIFY(platform::writeBitmap(path, sampleDrawing(), &error));
        QVERIFY(error.isEmpty());
        QVERIFY(contentOf(path).startsWith("BM"));
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        QCOMPARE(reader.read().convertToFormat(QImage::Format_RGB32), sampleDrawing());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    }

    void replacesAnExistingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("drawing.JPEG");
        writeFile(path, "an older drawing");
        QVERIFY(platform::writeBitmap(path, sampleDrawing(), nullptr));
        QCOMPARE(platform::loadPicture(path).image.convertToFormat(QImage::Format_RGB32),
                 sampleDrawing());
    }

    // The reason is the system's own where the system refused.
    void reportsAFailedSave_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder")
            << "missing folder/drawing.JPEG" << true << "No such file or directory";
        QTest::newRow("device without room") << "/dev/full" << true << "Not an ordinary file";
        QTest::newRow("a folder") << "." << true << "Not an ordinary file";
        QTest::newRow("no picture") << "drawing.JPEG" << false << "There is no picture to save";
    }
    void reportsAFailedSave() {
        QFETCH(QString, path);
        QFETCH(bool, withPicture);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString target = path.startsWith('/') ? path : dir.filePath(path);
        QString error;
        QVERIFY(!platform::writeBitmap(target, withPicture ? sampleDrawing() : QImage(), &error));
        QCOMPARE(error, reason);
        QVERIFY(std::filesystem::is_character_file("/dev/full"));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // A save that breaks off while writing leaves the file that was there as it was: a picture
    // larger than Qt's write buffer, and a small one that would sit in the buffer until commit.
    void existingFileSurvivesAFailedSave_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("limit");
        QTest::newRow("larger than the buffer") << 300 << 16 * 1024;
        QTest::newRow("small, within the buffer") << 20 << 100;
    }
    void existingFileSurvivesAFailedSave() {
        QFETCH(int, side);
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString path = dir.filePath("drawing.JPEG");
        const QByteArray older = encoded(sampleDrawing(), "BMP");
        writeFile(path, older);

        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(encoded(picture, "BMP").size() > limit);
        QString error;
        bool written = false;
        {
            const testing_support::FileSizeLimit small(limit);
            QVERIFY(small.active());
            written = platform::writeBitmap(path, picture, &error);
        }

        QVERIFY(!written);
        QCOMPARE(error, QString("File too large"));
        QCOMPARE(contentOf(path), older);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"drawing.JPEG"});

        QVERIFY(!platform::writeBitmap(path, QImage(), &error));
        QCOMPARE(contentOf(path), older);
    }
};

TRELLWICK_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
