#pragma once

#include <type_traits>

namespace tavvik {

// A set of bits of the enum E, combined with | & ^ like QFlags, but usable
// without Qt (the utility library depends on nothing but Boost and log4cxx).
template <class E>
class CFlags
{
public:
    using Int = unsigned int;

    constexpr CFlags() = default;
    constexpr CFlags(E flag) : m_value(static_cast<Int>(flag)) {}
    constexpr static CFlags fromInt(Int value) { CFlags f; f.m_value = value; return f; }

    constexpr Int toInt() const { return m_value; }
    constexpr bool testFlag(E flag) const
    {
        return static_cast<Int>(flag) != 0 && (m_value & static_cast<Int>(flag)) == static_cast<Int>(flag);
    }
    constexpr bool isEmpty() const { return m_value == 0; }
    constexpr CFlags& setFlag(E flag, bool on = true)
    {
        m_value = on ? (m_value | static_cast<Int>(flag)) : (m_value & ~static_cast<Int>(flag));
        return *this;
    }

    constexpr CFlags operator|(CFlags other) const { return fromInt(m_value | other.m_value); }
    constexpr CFlags operator&(CFlags other) const { return fromInt(m_value & other.m_value); }
    constexpr CFlags operator^(CFlags other) const { return fromInt(m_value ^ other.m_value); }
    constexpr CFlags operator~() const { return fromInt(~m_value); }
    constexpr CFlags& operator|=(CFlags other) { m_value |= other.m_value; return *this; }
    constexpr CFlags& operator&=(CFlags other) { m_value &= other.m_value; return *this; }
    constexpr CFlags& operator^=(CFlags other) { m_value ^= other.m_value; return *this; }
    constexpr bool operator==(CFlags other) const { return m_value == other.m_value; }
    constexpr bool operator!=(CFlags other) const { return m_value != other.m_value; }
    constexpr explicit operator bool() const { return m_value != 0; }

private:
    Int m_value = 0;
};

} // namespace tavvik
