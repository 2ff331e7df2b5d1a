#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// Floats as text, the same on every standard library: the shortest digits that read back as the
// same float, written plain or with an exponent, whichever is shorter (plain on a tie), exactly
// as std::to_chars writes them; and the nearest float to a decimal text. Standard libraries
// without floating-point to_chars/from_chars (the web build's) use the portable forms.
class FloatText final {
public:
    // Appends a finite value (the caller writes what JSON cannot hold).
    static void AppendShortest(std::string& out, float value);
    // The same text without std::to_chars, on every library (compared with it by the tests).
    static void AppendShortestPortable(std::string& out, float value);
    // The nearest float to the whole of `text` (a JSON number); nothing when the text is not one
    // or its value lies outside the range of floats.
    static std::optional<float> ParseNearest(std::string_view text);
    // The same without std::from_chars, on every library (compared with it by the tests).
    static std::optional<float> ParseNearestPortable(std::string_view text);
    // The decimal number at the start of `text` as a double (as std::from_chars reads it: no
    // spaces or plus sign before it); 0 when the text does not start with one.
    static double ParseLeadingDouble(std::string_view text);
};

}  // namespace game
