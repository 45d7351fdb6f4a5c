#pragma once

#include "CFlags.h"

namespace tavvik {

// Number-format bits. They start at 0x10000 so that a table cell can keep its
// decimal count in the low 16 bits of the same word.
enum EFormatNumberFlag : unsigned int
{
    FNF_NONE = 0,
    FNF_PERCENT = 0x10000,        // value shown as a percentage ("12.34%")
    FNF_THOUSANDS = 0x20000,      // groups of three digits joined by ","
    FNF_GROUP4_SPACE = 0x80000,   // groups of four digits joined by " "
};

using CFormatNumberFlags = CFlags<EFormatNumberFlag>;

constexpr CFormatNumberFlags operator|(EFormatNumberFlag a, EFormatNumberFlag b)
{
    return CFormatNumberFlags(a) | CFormatNumberFlags(b);
}

} // namespace tavvik
