#include "game/foundation/FloatText.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace game {

void FloatText::AppendShortest(std::string& out, float value) {
#if defined(__cpp_lib_to_chars)
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
#else
    AppendShortestPortable(out, value);
#endif
}

void FloatText::AppendShortestPortable(std::string& out, float value) {
    if (value == 0) {
        out += std::signbit(value) ? "-0" : "0";
        return;
    }
    if (value < 0) out += '-';
    const float magnitude = std::fabs(value);
    // The fewest significant digits that read back as the same float. printf gives the nearest
    // text of each length; next to a power of two, where the floats below lie closer together
    // than those above, a neighbour of it may read back when it does not.
    std::string digits;
    int exponent = 0;  // of the first digit
    for (int count = 1; count <= 9 && digits.empty(); ++count) {
        char nearest[32];
        std::snprintf(nearest, sizeof nearest, "%.*e", count - 1, static_cast<double>(magnitude));
        std::string mantissa;
        const char* at = nearest;
        for (; *at != 'e'; ++at) {
            if (*at != '.') mantissa += *at;
        }
        const int scale = std::atoi(at + 1) - (count - 1);
        const long long whole = std::atoll(mantissa.c_str());
        double bestDistance = 0;
        for (const long long candidate : {whole, whole - 1, whole + 1}) {
            if (candidate <= 0) continue;
            const std::string text = std::to_string(candidate) + 'e' + std::to_string(scale);
            if (std::strtof(text.c_str(), nullptr) != magnitude) continue;
            const double distance =
                std::fabs(std::strtod(text.c_str(), nullptr) - static_cast<double>(magnitude));
            if (!digits.empty() && distance >= bestDistance) continue;
            digits = std::to_string(candidate);
            exponent = scale + static_cast<int>(digits.size()) - 1;
            bestDistance = distance;
            if (candidate == whole) break;  // the nearest one is the closest
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int count = static_cast<int>(digits.size());

    // Plain or with an exponent, whichever is shorter; plain on a tie.
    const int exponentDigits = std::abs(exponent) >= 100 ? 3 : 2;
    const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
    const int plainLength = exponent >= count - 1 ? exponent + 1
                            : exponent >= 0       ? count + 1
                                                  : count + 1 - exponent;
    if (plainLength <= scientificLength) {
        if (exponent >= count - 1) {
            // A whole number: all its digits, as exact as the float holds them.
            char whole[64];
            std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(magnitude));
            out += whole;
        } else if (exponent >= 0) {
            out.append(digits, 0, static_cast<std::size_t>(exponent) + 1);
            out += '.';
            out.append(digits, static_cast<std::size_t>(exponent) + 1);
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return;
    }
    out += digits[0];
    if (count > 1) {
        out += '.';
        out.append(digits, 1);
    }
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "e%c%0*d", exponent < 0 ? '-' : '+', exponentDigits,
                  std::abs(exponent));
    out += suffix;
}

std::optional<float> FloatText::ParseNearest(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
#else
    return ParseNearestPortable(text);
#endif
}

std::optional<float> FloatText::ParseNearestPortable(std::string_view text) {
    // A JSON number has no spaces, no plus sign, no hexadecimal digits and no names, so strtof
    // (in the "C" locale the game runs in) reads it as from_chars would.
    if (text.empty() || (text.front() != '-' && (text.front() < '0' || text.front() > '9'))) {
        return std::nullopt;
    }
    const std::string terminated(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(terminated.c_str(), &end);
    if (errno == ERANGE || end != terminated.c_str() + terminated.size()) return std::nullopt;
    return value;
}

double FloatText::ParseLeadingDouble(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
#else
    if (text.empty() || text.front() == '+' ||
        std::isspace(static_cast<unsigned char>(text.front())))
        return 0;
    const std::string terminated(text);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    return end == terminated.c_str() ? 0 : value;
#endif
}

}  // namespace game
