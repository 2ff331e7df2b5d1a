#pragma once

#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "game/foundation/FormatError.h"

namespace game {

// An arbitrary-precision signed integer: every soft-currency amount, price and income.
// Division truncates toward zero, as the game's formulas expect.
class BigInteger final {
public:
    BigInteger() = default;
    BigInteger(std::int64_t value);  // NOLINT: implicit, amounts are written as plain numbers
    BigInteger(int value) : BigInteger(static_cast<std::int64_t>(value)) {}  // NOLINT
    // Every other integer type (long long, unsigned, std::size_t), so that none is ambiguous.
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) BigInteger(Integer number) {  // NOLINT
        if constexpr (std::is_signed_v<Integer>) {
            SetSigned(static_cast<std::int64_t>(number));
        } else {
            SetUnsigned(static_cast<std::uint64_t>(number));
        }
    }
    // Floats lose their fraction only on purpose, through FromFloat.
    template <std::floating_point Float>
    BigInteger(Float) = delete;
    explicit BigInteger(mpz_class value) : value(std::move(value)) {}

    // Drops the fraction (toward zero). Throws std::overflow_error for NaN or an infinity.
    static BigInteger FromFloat(double value);
    static BigInteger Pow10(unsigned exponent);
    // Accepts an optional sign and digits, with blanks around; anything else throws FormatError.
    static BigInteger Parse(std::string_view text);
    static bool TryParse(std::string_view text, BigInteger& result);

    std::string ToString() const;
    // Writes the decimal text into `out` (reusing its capacity) instead of returning a new string.
    void AppendTo(std::string& out) const;
    double ToDouble() const;
    bool FitsInt64() const;
    std::int64_t ToInt64() const;  // throws std::overflow_error when it does not fit
    int Sign() const { return sgn(value); }
    bool IsZero() const { return sgn(value) == 0; }
    // Number of decimal digits of the magnitude; 1 for zero.
    std::size_t DigitCount() const;
    BigInteger Abs() const { return BigInteger(mpz_class(abs(value))); }
    BigInteger Pow(unsigned exponent) const;
    const mpz_class& Raw() const { return value; }

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);  // throws std::domain_error on zero
    BigInteger& operator%=(const BigInteger& other);  // throws std::domain_error on zero
    BigInteger operator-() const { return BigInteger(mpz_class(-value)); }

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }
    friend bool operator==(const BigInteger& a, const BigInteger& b) {
        return cmp(a.value, b.value) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        const int order = cmp(a.value, b.value);
        return order < 0   ? std::strong_ordering::less
               : order > 0 ? std::strong_ordering::greater
                           : std::strong_ordering::equal;
    }
    friend std::ostream& operator<<(std::ostream& out, const BigInteger& number);

private:
    void SetSigned(std::int64_t number);
    void SetUnsigned(std::uint64_t number);

    mpz_class value;
};

}  // namespace game
