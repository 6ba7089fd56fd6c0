#pragma once

#include <optional>
#include <string>
#include <string_view>

// Number reading and writing the way the drawing's texts need it: independent of the locale.
namespace platform::number_text {

// The number at the start of the text: blanks skipped, '.' as decimal separator, an optional
// exponent, &H and &O for hexadecimal and octal; stops at the first character that cannot
// continue the number; 0 when the text does not begin with one. Always finite.
double leadingNumber(std::string_view text);

// Whether the text begins with a number too large for a double ("1e999"), which leadingNumber
// reads as 0 like a text that holds no number.
bool beginsWithTooLargeNumber(std::string_view text);

// The whole text as a number (surrounding blanks allowed), or nothing when it is not one or
// would not be finite.
std::optional<double> wholeNumber(std::string_view text);

// Shortest general form with up to 15 significant digits: 0, 320, 0.5, 1.4142135623731, 1E+20.
std::string generalFormat(double value);

// A number as printed on the drawing: a blank (or the minus sign) before it and a blank after.
std::string printedNumber(double value);

}  // namespace platform::number_text
