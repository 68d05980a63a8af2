#pragma once
// Number texts with '.' as the decimal mark whatever the C or C++ locale says.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The shortest text that reads back to the same value: plain decimal for decimal
// exponents -4 to 14 ("0.0001", "100"), else "1E-05", "1.5E+15", "NaN",
// "Infinity", "-Infinity". The float overload is shortest for float precision.
std::string formatFloat(float v);
std::string formatFloat(double v);
// Fixed number of decimals ("1.50" for 1.5 with 2), correctly rounded from the binary value.
std::string formatFixed(double v, int decimals);

// A decimal number: optional ASCII white space around, optional sign, digits with an
// optional '.' fraction and exponent, or "NaN" / "Infinity". None on anything else
// (a ',' mark, trailing text, hexadecimal) and on values outside the type's range.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
// A decimal integer: optional ASCII white space around, optional sign, digits only.
// None on anything else (a fraction, a second sign, a group mark, an exponent) and on
// values outside the type's range.
std::optional<std::int32_t> parseInt32(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);

}  // namespace engine
