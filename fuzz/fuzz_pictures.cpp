// Feeds arbitrary files to the picture loader: it must neither crash nor hang, and must always
// hand back either a picture no larger than what is kept or a refusal naming the file.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/pictures.h"

namespace {

const QSize kKept(1920, 1080);

void fail(const char* what) {
    std::fprintf(stderr, "picture loader violation: %s\n", what);
    std::abort();
}

QString inputPath() {
    return QString("/tmp/fuzz_pictures.%1").arg(getpid());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = inputPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write the input");
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const platform::PictureLoad load = platform::loadPicture(path, kKept);
    if (load.image.isNull() == load.error.isEmpty()) fail("neither or both of picture and error");
    if (!load.image.isNull() && load.image.size() != load.image.size().boundedTo(kKept))
        fail("more kept than asked for");
    if (load.image.isNull() && !load.error.contains(path))
        fail("the refusal does not name the file");
    return 0;
}
