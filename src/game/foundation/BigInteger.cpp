/*
 * Implements a signed integer of any size on top of GMP's mpz_class. Native integers enter through
 * SetSigned and SetUnsigned, which also handle platforms whose long has only 32 bits. Text enters
 * through TryParse, and Parse turns its failure into an exception. The compound operators work in
 * place, and the header's binary operators are built on them. Conversion to 64 bits checks the
 * range before it reads the value.
 */
#include "game/foundation/BigInteger.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace game {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

BigInteger::BigInteger(std::int64_t number) { SetSigned(number); }

void BigInteger::SetSigned(std::int64_t number) {
    if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
        value = static_cast<long>(number);
    } else {
        const bool negative = number < 0;
        // Negating in unsigned arithmetic avoids signed overflow: the minimum, -2^63, becomes the
        // magnitude 2^63, which std::int64_t cannot hold.
        SetUnsigned(negative ? ~static_cast<std::uint64_t>(number) + 1
                             : static_cast<std::uint64_t>(number));
        if (negative) value = -value;
    }
}

void BigInteger::SetUnsigned(std::uint64_t number) {
    if constexpr (sizeof(unsigned long) >= sizeof(std::uint64_t)) {
        value = static_cast<unsigned long>(number);
    } else {
        // Imports one 8-byte word in native byte order. GMP reads it as a magnitude without a
        // sign, so SetSigned has to negate afterwards.
        mpz_import(value.get_mpz_t(), 1, 1, sizeof(number), 0, 0, &number);
    }
}

BigInteger BigInteger::FromFloat(double number) {
    // mpz_set_d has no defined result for NaN or an infinity, so these must be stopped here.
    if (!std::isfinite(number)) throw std::overflow_error("BigInteger from a non-finite float");
    mpz_class result;
    mpz_set_d(result.get_mpz_t(), std::trunc(number));
    return BigInteger(std::move(result));
}

BigInteger BigInteger::Pow10(unsigned exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return BigInteger(std::move(result));
}

// On failure result keeps its old value, because it is assigned only after the whole text has been
// accepted. Blanks are allowed around the number but not between sign and digits: " -42 " gives
// -42, "- 42" fails.
bool BigInteger::TryParse(std::string_view text, BigInteger& result) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // Rejects empty or blank text and a lone sign.
    if (begin == end) return false;
    // Checked here because GMP's own parser would also accept white space between the digits.
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    const std::string digits(text.substr(begin, end - begin));
    mpz_class parsed;
    if (parsed.set_str(digits, 10) != 0) return false;
    result.value = negative ? mpz_class(-parsed) : parsed;
    return true;
}

BigInteger BigInteger::Parse(std::string_view text) {
    BigInteger result;
    if (!TryParse(text, result)) {
        throw FormatError("Not a decimal integer: \"" + std::string(text) + "\"");
    }
    return result;
}

std::string BigInteger::ToString() const {
    std::string out;
    AppendTo(out);
    return out;
}

void BigInteger::AppendTo(std::string& out) const {
    // Text already in out stays, and the number is written after it.
    const std::size_t start = out.size();
    // mpz_sizeinbase may overshoot by one; room for the sign and the terminating zero.
    out.resize(start + mpz_sizeinbase(value.get_mpz_t(), 10) + 2);
    mpz_get_str(out.data() + start, 10, value.get_mpz_t());
    // Cuts the string back to the digits really written, dropping the spare room and the
    // terminating zero.
    out.resize(start + std::char_traits<char>::length(out.data() + start));
}

double BigInteger::ToDouble() const { return value.get_d(); }

bool BigInteger::FitsInt64() const {
    // The bounds are built once, on the first call.
    static const BigInteger min(std::numeric_limits<std::int64_t>::min());
    static const BigInteger max(std::numeric_limits<std::int64_t>::max());
    return *this >= min && *this <= max;
}

std::int64_t BigInteger::ToInt64() const {
    if (!FitsInt64()) throw std::overflow_error("BigInteger does not fit 64 bits: " + ToString());
    if constexpr (sizeof(long) >= sizeof(std::int64_t)) {
        return value.get_si();
    } else {
        // Must start at zero, as mpz_export writes no word for a zero value. It exports the
        // magnitude only, so the sign is put back below.
        std::uint64_t magnitude = 0;
        mpz_export(&magnitude, nullptr, 1, sizeof(magnitude), 0, 0, value.get_mpz_t());
        return Sign() < 0 ? static_cast<std::int64_t>(~magnitude + 1)
                          : static_cast<std::int64_t>(magnitude);
    }
}

std::size_t BigInteger::DigitCount() const {
    // Zero needs its own answer: the correction below would find 0 < 10^0 and return 0 digits.
    if (IsZero()) return 1;
    std::size_t digits = mpz_sizeinbase(value.get_mpz_t(), 10);
    // The size may be one too big; compare with the power of ten it claims.
    mpz_class magnitude = abs(value);
    mpz_class bound;
    mpz_ui_pow_ui(bound.get_mpz_t(), 10, digits - 1);
    // For 999 an estimate of 4 claims at least 1000, so it drops to 3; for 1000 the estimate of 4
    // stands.
    if (magnitude < bound) --digits;
    return digits;
}

BigInteger BigInteger::Pow(unsigned exponent) const {
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), value.get_mpz_t(), exponent);
    return BigInteger(std::move(result));
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    value += other.value;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    value -= other.value;
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    value *= other.value;
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    // GMP would abort the process on a zero divisor, so an exception is thrown first.
    if (other.IsZero()) throw std::domain_error("BigInteger division by zero");
    mpz_tdiv_q(value.get_mpz_t(), value.get_mpz_t(), other.value.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.IsZero()) throw std::domain_error("BigInteger division by zero");
    // The remainder takes the sign of the dividend, matching the truncating division: -7 / 3 is -2
    // and -7 % 3 is -1.
    mpz_tdiv_r(value.get_mpz_t(), value.get_mpz_t(), other.value.get_mpz_t());
    return *this;
}

std::ostream& operator<<(std::ostream& out, const BigInteger& number) {
    return out << number.ToString();
}

}  // namespace game
