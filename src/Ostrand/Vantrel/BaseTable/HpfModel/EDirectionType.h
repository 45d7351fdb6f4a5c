#pragma once

namespace UW {

// The operator of one range-filter condition. Fixed to int, so a direction
// a host makes up is a valid value (its condition never holds).
enum EDirectionType : int
{
    DT_EQUAL = 0,
    DT_NOT_EQUAL = 1,
    DT_LESS = 2,
    DT_LESS_EQUAL = 3,
    DT_GREATER = 4,
    DT_GREATER_EQUAL = 5
};

} // namespace UW
