#pragma once

// An exact rational number for the independent checks. It is always in lowest terms with a
// positive denominator, so equal values have equal parts. The parts are 128 bits wide; a
// result that does not fit throws std::overflow_error and a zero denominator throws
// std::domain_error, so that a check never judges a box by a wrapped or undefined number.

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace checkers {

class Fraction {
public:
    using Int = __int128;

    // n / d, reduced.
    Fraction(Int n = 0, Int d = 1) : num_(n), den_(d)
    {
        if (den_ == 0)
            throw std::domain_error("fraction with a zero denominator");
        if (den_ < 0) {
            num_ = Negated(num_);
            den_ = Negated(den_);
        }
        const Int g = Gcd(num_, den_);
        if (g > 1) {
            num_ /= g;
            den_ /= g;
        }
    }

    Int Num() const { return num_; }
    Int Den() const { return den_; }
    double ToDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }
    // "n" or "n/d".
    std::string Text() const
    {
        return den_ == 1 ? Digits(num_) : Digits(num_) + "/" + Digits(den_);
    }

    // Common factors are taken out before multiplying (as in Knuth's "Seminumerical
    // Algorithms", 4.5.1), which keeps the products small and the result in lowest terms.
    friend Fraction operator+(const Fraction& a, const Fraction& b)
    {
        const Int g = Gcd(a.den_, b.den_);
        const Int t = Sum(Product(a.num_, b.den_ / g), Product(b.num_, a.den_ / g));
        const Int h = g == 1 ? 1 : Gcd(t, g);
        return {t / h, Product(a.den_ / g, b.den_ / h), Reduced{}};
    }
    friend Fraction operator-(const Fraction& a) { return {Negated(a.num_), a.den_, Reduced{}}; }
    friend Fraction operator-(const Fraction& a, const Fraction& b) { return a + -b; }
    friend Fraction operator*(const Fraction& a, const Fraction& b)
    {
        if (a.num_ == 0 || b.num_ == 0)
            return {};
        const Int g1 = Gcd(a.num_, b.den_);
        const Int g2 = Gcd(b.num_, a.den_);
        return {Product(a.num_ / g1, b.num_ / g2), Product(a.den_ / g2, b.den_ / g1), Reduced{}};
    }
    friend Fraction operator/(const Fraction& a, const Fraction& b)
    {
        if (b.num_ == 0)
            throw std::domain_error("fraction divided by 0");
        return a * Fraction(b.den_, b.num_);
    }
    // -1, 0 or 1 as a is below, equal to or above b.
    friend int Compare(const Fraction& a, const Fraction& b);
    friend bool operator==(const Fraction& a, const Fraction& b) = default;
    friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b)
    {
        return Compare(a, b) <=> 0;
    }

private:
    // Parts already in lowest terms, the denominator positive.
    struct Reduced {};
    Fraction(Int n, Int d, Reduced) : num_(n), den_(d) {}

    [[noreturn]] static void TooLarge() { throw std::overflow_error("fraction out of range"); }
    static Int Sum(Int a, Int b)
    {
        Int r;
        if (__builtin_add_overflow(a, b, &r))
            TooLarge();
        return r;
    }
    static Int Product(Int a, Int b)
    {
        Int r;
        if (__builtin_mul_overflow(a, b, &r))
            TooLarge();
        return r;
    }
    static Int Negated(Int a)
    {
        Int r;
        if (__builtin_sub_overflow(Int(0), a, &r))
            TooLarge();
        return r;
    }
    // The greatest common divisor of the magnitudes; 0 only when both are 0.
    static Int Gcd(Int a, Int b)
    {
        using U = unsigned __int128;
        U x = a < 0 ? U(0) - U(a) : U(a);
        U y = b < 0 ? U(0) - U(b) : U(b);
        if (x <= UINT64_MAX && y <= UINT64_MAX) { // the common case, without 128-bit division
            std::uint64_t x64 = std::uint64_t(x), y64 = std::uint64_t(y);
            while (y64 != 0) {
                const std::uint64_t t = x64 % y64;
                x64 = y64;
                y64 = t;
            }
            return Int(x64);
        }
        while (y != 0) {
            const U t = x % y;
            x = y;
            y = t;
        }
        if (x >> 127 != 0)
            TooLarge(); // 2^127: the most negative value and itself or 0
        return Int(x);
    }
    static std::string Digits(Int n)
    {
        using U = unsigned __int128;
        U m = n < 0 ? U(0) - U(n) : U(n);
        std::string text;
        do {
            text.insert(text.begin(), static_cast<char>('0' + int(m % 10)));
            m /= 10;
        } while (m != 0);
        return n < 0 ? "-" + text : text;
    }

    Int num_ = 0;
    Int den_ = 1;
};

inline int Compare(const Fraction& a, const Fraction& b)
{
    const Fraction::Int left = Fraction::Product(a.num_, b.den_);
    const Fraction::Int right = Fraction::Product(b.num_, a.den_);
    return left < right ? -1 : left > right ? 1 : 0;
}

inline Fraction Abs(const Fraction& a) { return a.Num() < 0 ? -a : a; }

} // namespace checkers
