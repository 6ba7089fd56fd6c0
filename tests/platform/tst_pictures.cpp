#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <filesystem>

#include "platform/pictures.h"
#include "support/png_bytes.h"
#include "support/file_size_limit.h"
#include "support/test_main.h"

namespace {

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

long peakMemoryKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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

    void refusesWhatIsNoWholePicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray bitmap = encoded(sampleDrawing(), "BMP");
        const QByteArray jpeg = encoded(sampleDrawing(), "JPEG");
        const QString cut = "incomplete", alien = "not a picture", huge = "too large";
        QTest::newRow("bitmap cut in half") << "cut.JPEG" << bitmap.left(bitmap.size() / 2) << cut;
        QTest::newRow("bitmap short of one byte") << "cut.JPEG" << bitmap.chopped(1) << cut;
        QTest::newRow("bitmap header only") << "cut.JPEG" << bitmap.left(40) << cut;
        QTest::newRow("JPEG cut before its data")
            << "cut.jpeg" << jpeg.left(jpeg.size() * 6 / 10) << cut;
        QTest::newRow("JPEG cut inside its data") << "cut.jpeg" << jpeg.chopped(20) << cut;
        QTest::newRow("JPEG without its end") << "cut.jpeg" << jpeg.chopped(2) << cut;
        QTest::newRow("text named .JPEG")
            << "notes.JPEG" << QByteArray("Not a picture.\n") << alien;
        QTest::newRow("empty file") << "empty.JPEG" << QByteArray() << alien;
        QTest::newRow("PNG claiming 100000 x 100000")
            << "huge.png" << testing_support::pngClaiming(100000, 100000)
            << huge + " to be opened: 100000 x 100000 pixels";
        QTest::newRow("bitmap claiming 100000 x 100000")
            << "huge.JPEG" << bitmapClaiming(100000, 100000) << huge;
        QTest::newRow("bitmap claiming 9000 x 9000")
            << "huge.bmp" << bitmapClaiming(9000, 9000) << huge;
    }
    void refusesWhatIsNoWholePicture() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        writeFile(dir.filePath(name), bytes);
        const long before = peakMemoryKilobytes();
        const platform::PictureLoad load = platform::loadPicture(dir.filePath(name));
        QVERIFY(load.image.isNull());
        QVERIFY2(load.error.contains(name), qPrintable(load.error));
        QVERIFY2(load.error.contains(reason), qPrintable(load.error));
        QVERIFY2(peakMemoryKilobytes() - before < 64 * 1024,
                 qPrintable(QString::number(peakMemoryKilobytes() - before)));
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
