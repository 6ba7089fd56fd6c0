#pragma once

#include <QImage>
#include <QString>

namespace platform {

struct PrintResult {
    enum class Status { Printed, NoPrinter, Failed };
    Status status = Status::Printed;
    QString message;  // for NoPrinter and Failed: what to tell the user
};

// Prints one window image on the default printer.
class Printer {
public:
    virtual ~Printer() = default;
    virtual PrintResult print(const QImage& image) = 0;
};

}  // namespace platform
