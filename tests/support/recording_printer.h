#pragma once

#include <QImage>
#include <vector>

#include "platform/printer.h"

namespace testing_support {

// Keeps every printed image; can pretend that no printer is installed.
class RecordingPrinter : public platform::Printer {
public:
    std::vector<QImage> printed;
    platform::PrintResult nextResult;

    platform::PrintResult print(const QImage& image) override {
        if (nextResult.status == platform::PrintResult::Status::Printed) printed.push_back(image);
        return nextResult;
    }
};

}  // namespace testing_support
