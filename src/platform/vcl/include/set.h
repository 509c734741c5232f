#pragma once

// A set of enumeration members, written the way the class library writes its sets:
//
//   SetAnchors(TAnchors() << akLeft << akTop << akRight << akBottom);
//   SetControlStyle(ControlStyle() << csOpaque);
//   if (Anchors().Contains(akRight)) ...
//
// On a variable, << and >> change the set in place and return it; on a constant or a temporary
// they give a new set. Members must be enumerators with values from 0 to 63.

#include <cassert>
#include <cstdint>
#include <type_traits>

template<class E>
class Set {
    static_assert(std::is_enum_v<E>, "a Set holds members of an enumeration");

public:
    constexpr Set() = default;

    constexpr Set& operator<<(E member) &
    {
        FBits |= Bit(member);
        return *this;
    }
    constexpr Set operator<<(E member) const& { return FromBits(FBits | Bit(member)); }
    constexpr Set& operator>>(E member) &
    {
        FBits &= ~Bit(member);
        return *this;
    }
    constexpr Set operator>>(E member) const& { return FromBits(FBits & ~Bit(member)); }
    constexpr bool Contains(E member) const { return (FBits & Bit(member)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }

    constexpr Set operator+(Set other) const { return FromBits(FBits | other.FBits); }
    constexpr Set operator*(Set other) const { return FromBits(FBits & other.FBits); }
    constexpr Set operator-(Set other) const { return FromBits(FBits & ~other.FBits); }
    constexpr bool operator==(const Set&) const = default;

private:
    static constexpr std::uint64_t Bit(E member)
    {
        auto index = static_cast<std::underlying_type_t<E>>(member);
        assert(index >= 0 && index < 64);
        return std::uint64_t(1) << unsigned(index);
    }
    static constexpr Set FromBits(std::uint64_t bits)
    {
        Set set;
        set.FBits = bits;
        return set;
    }

    std::uint64_t FBits = 0;
};
