#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace platform::number_text {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digitValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Walks over the text one character of the number at a time. The leading-number reading skips
// blanks anywhere in the number ("1 2" reads 12), so a value typed with a stray blank such as
// "1 000" still reads whole; the whole-text conversion allows blanks only around the number.
class Scanner {
public:
    Scanner(std::string_view text, bool blanksInside) : text_(text), blanksInside_(blanksInside) {
        skipBlanks();
    }

    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void advance() {
        ++pos_;
        if (blanksInside_) skipBlanks();
    }
    // Takes the letter in either case.
    bool take(char lower) {
        if (peek() != lower && peek() != lower - 'a' + 'A') return false;
        advance();
        return true;
    }
    std::size_t position() const { return pos_; }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    bool blanksInside_;
    std::size_t pos_ = 0;
};

struct Reading {
    bool found = false;     // the text begins with a number
    bool tooLarge = false;  // ... but it is beyond what a double holds
    double value = 0;
    std::size_t end = 0;  // one past the number's last character
};

Reading finished(const Scanner& scan, double value) {
    if (!std::isfinite(value)) return {.found = true, .tooLarge = true, .end = scan.position()};
    // A negative zero would print as "-0".
    return {.found = true, .value = value == 0 ? 0.0 : value, .end = scan.position()};
}

// &H1F, &O17: a non-negative whole number in base 16 or 8.
Reading readPrefixed(Scanner& scan, int base) {
    double value = 0;
    bool any = false;
    for (int digit = digitValue(scan.peek()); digit < base; digit = digitValue(scan.peek())) {
        value = value * base + digit;
        any = true;
        scan.advance();
    }
    return any ? finished(scan, value) : Reading{};
}

std::string digitsAt(Scanner& scan) {
    std::string digits;
    for (; isDigit(scan.peek()); scan.advance()) digits += scan.peek();
    return digits;
}

// The power of ten of the first significant digit: above 0 for a number out of range, the number
// is too large; otherwise too small.
std::int64_t magnitude(const std::string& whole, const std::string& fraction,
                       std::int64_t exponent) {
    const std::size_t wholeZeros = whole.find_first_not_of('0');
    if (wholeZeros != std::string::npos)
        return exponent + static_cast<std::int64_t>(whole.size() - wholeZeros) - 1;
    return exponent - static_cast<std::int64_t>(fraction.find_first_not_of('0')) - 1;
}

Reading readDecimal(Scanner& scan) {
    bool negative = false;
    if (scan.peek() == '+' || scan.peek() == '-') {
        negative = scan.peek() == '-';
        scan.advance();
    }
    const std::string whole = digitsAt(scan);
    std::string fraction;
    if (scan.peek() == '.') {
        scan.advance();
        fraction = digitsAt(scan);
    }
    if (whole.empty() && fraction.empty()) return {};

    // The exponent counts only when digits follow its letter: "12E" and "12E+" are 12.
    std::int64_t exponent = 0;
    if (const char letter = scan.peek();
        std::string_view("eEdD").find(letter) != std::string_view::npos) {
        Scanner probe = scan;
        probe.advance();
        const bool negativeExponent = probe.peek() == '-';
        if (probe.peek() == '+' || probe.peek() == '-') probe.advance();
        if (isDigit(probe.peek())) {
            scan = probe;
            // Saturates far beyond the range of a double, so any length of digits is harmless.
            for (; isDigit(scan.peek()); scan.advance())
                exponent =
                    std::min<std::int64_t>(exponent * 10 + (scan.peek() - '0'), 1'000'000'000);
            if (negativeExponent) exponent = -exponent;
        }
    }

    const std::string number = (negative ? "-" : "") + (whole.empty() ? "0" : whole) +
                               (fraction.empty() ? "" : "." + fraction) + 'e' +
                               std::to_string(exponent);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude(whole, fraction, exponent) > 0)
            return {.found = true, .tooLarge = true, .end = scan.position()};
        value = 0;  // too small to hold: as near to 0 as a double gets
    }
    return finished(scan, value);
}

Reading read(std::string_view text, bool blanksInside) {
    Scanner scan(text, blanksInside);
    if (scan.peek() == '&') {
        scan.advance();
        if (scan.take('h')) return readPrefixed(scan, 16);
        if (scan.take('o')) return readPrefixed(scan, 8);
        return {};
    }
    return readDecimal(scan);
}

}  // namespace

double leadingNumber(std::string_view text) {
    const Reading reading = read(text, true);
    // A number too large to hold reads as no number at all.
    return reading.found && !reading.tooLarge ? reading.value : 0.0;
}

bool beginsWithTooLargeNumber(std::string_view text) {
    return read(text, true).tooLarge;
}

std::optional<double> wholeNumber(std::string_view text) {
    const Reading reading = read(text, false);
    if (!reading.found || reading.tooLarge) return std::nullopt;
    const std::string_view rest = text.substr(reading.end);
    if (!std::all_of(rest.begin(), rest.end(), isBlank)) return std::nullopt;
    return reading.value;
}

std::string generalFormat(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string printedNumber(double value) {
    const std::string number = generalFormat(value);
    return (number.front() == '-' ? "" : " ") + number + " ";
}

}  // namespace platform::number_text
