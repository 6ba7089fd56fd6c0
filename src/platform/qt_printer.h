#pragma once

#include <chrono>
#include <memory>

#include "platform/printer.h"

namespace platform {

// Prints on the print system's default printer through Qt Print Support, after asking CUPS
// whether that printer exists and accepts jobs, and reports a job the print system refuses.
// The print system is asked on a thread of its own: a print server that does not answer must
// not freeze the window, so the window's event loop keeps turning (without user input) while
// it waits, for at most kAnswerBound.
class QtPrinter : public Printer {
public:
    static constexpr std::chrono::seconds kAnswerBound{5};

    PrintResult print(const QImage& image) override;

    struct Run;  // one job on the print thread

private:
    // A job the print system has not answered yet: the next print waits for it instead of
    // starting a second one, so that a silent server never piles up threads.
    std::shared_ptr<Run> unanswered_;
};

}  // namespace platform
