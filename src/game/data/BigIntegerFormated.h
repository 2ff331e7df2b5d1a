#pragma once

#include <string>

#include "game/foundation/BigInteger.h"

namespace game {

// An authored amount in short form ("250", "1.5K", "12M"), read on first use and cached.
// A value that reads as zero is read again on every use.
class BigIntegerFormated final {
public:
    explicit BigIntegerFormated(std::string text) : text(std::move(text)) {}

    const std::string& Text() const { return text; }
    // Throws FormatError("Incorrect format") when the text is not a short amount.
    const BigInteger& Value();

private:
    std::string text;
    BigInteger value;  // 0 until read
};

}  // namespace game
