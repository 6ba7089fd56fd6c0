#pragma once

#include <QImage>
#include <QString>

namespace platform {

struct PrintResult {
    enum class Status { Printed, NoPrinter, NotAccepting, Refused, NoAnswer, Failed };
    Status status = Status::Printed;
    QString message;  // for every status but Printed: what to tell the user
};

// Prints one window image on the default printer.
class Printer {
public:
    virtual ~Printer() = default;
    virtual PrintResult print(const QImage& image) = 0;
};

}  // namespace platform
