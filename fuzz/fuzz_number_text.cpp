// Feeds arbitrary bytes to the number readers: neither may crash, hang or hand back a value that
// is not finite, and a text that is wholly a number must read the same either way.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/number_text.h"

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "number text violation: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace platform::number_text;

    const double leading = leadingNumber(text);
    if (!std::isfinite(leading)) fail("leadingNumber is not finite");

    const std::optional<double> whole = wholeNumber(text);
    if (whole) {
        if (!std::isfinite(*whole)) fail("wholeNumber is not finite");
        if (*whole != leading) fail("wholeNumber and leadingNumber disagree");
        if (printedNumber(*whole).size() > 24) fail("printedNumber is too long");
    }
    return 0;
}
