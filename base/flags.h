#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace zazodi {

// A set of enumerators. Each enumerator is a bit position (0, 1, 2, ...), not a mask.
template <typename Enum, typename Word = std::uint32_t>
    requires std::is_enum_v<Enum>
class TFlags {
public:
    constexpr TFlags() = default;
    constexpr TFlags(Enum member) : bits_(Bit(member)) {}
    constexpr TFlags(std::initializer_list<Enum> members) {
        for (const Enum member : members)
            bits_ |= Bit(member);
    }

    static constexpr TFlags FromBits(Word bits) {
        TFlags flags;
        flags.bits_ = bits;
        return flags;
    }

    constexpr Word Bits() const { return bits_; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool Has(Enum member) const { return (bits_ & Bit(member)) != 0; }
    constexpr bool HasAny(TFlags other) const { return (bits_ & other.bits_) != 0; }
    constexpr bool HasAll(TFlags other) const { return (bits_ & other.bits_) == other.bits_; }

    constexpr void Include(TFlags other) { bits_ |= other.bits_; }
    constexpr void Exclude(TFlags other) { bits_ &= ~other.bits_; }
    constexpr void Set(TFlags other, bool on) { on ? Include(other) : Exclude(other); }

    constexpr TFlags With(TFlags other, bool on = true) const { return on ? *this + other : *this - other; }

    // Union, difference and intersection.
    friend constexpr TFlags operator+(TFlags a, TFlags b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr TFlags operator-(TFlags a, TFlags b) { return FromBits(a.bits_ & ~b.bits_); }
    friend constexpr TFlags operator&(TFlags a, TFlags b) { return FromBits(a.bits_ & b.bits_); }
    friend constexpr bool operator==(TFlags, TFlags) = default;

private:
    static constexpr Word Bit(Enum member) { return Word{1} << static_cast<unsigned>(member); }

    Word bits_ = 0;
};

}  // namespace zazodi
