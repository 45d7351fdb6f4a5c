#pragma once

namespace UW {

// What a binary search over the row lists answers when it finds no equal row.
enum EBinarySearchBlurMode
{
    BSBM_EXACT = 0,        // -1
    BSBM_INSERT_INDEX = 1  // the index at which the row would be inserted
};

} // namespace UW
