#pragma once

#include <QPair>
#include <QSet>
#include <QString>

namespace UW {

// Kind of a column's value filter (the first member of the filter pair).
// Fixed to int, so a kind a host makes up is a valid value (it lets every row pass).
enum EFilterType : int
{
    FT_EQUAL = 0,       // the cell text is one of the set
    FT_CONTAIN = 1,     // the cell text contains one of the set (case ignored, or by pinyin initials)
    FT_NOT_CONTAIN = 2  // the cell text contains none of the set
};

// A column's value filter: the kind and the chosen texts.
typedef QPair<EFilterType, QSet<QString>> CColumnValueFilter;

} // namespace UW
