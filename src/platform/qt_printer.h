#pragma once

#include "platform/printer.h"

namespace platform {

// Prints on the system's default printer through Qt Print Support.
class QtPrinter : public Printer {
public:
    PrintResult print(const QImage& image) override;
};

}  // namespace platform
