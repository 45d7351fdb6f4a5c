#pragma once

namespace UW {

// The log centre switches of the header's debug lines.
namespace BaseTableHeaderLog {

const int kDragStart = 8;
const int kAnimationStart = 9;  // console; file 9 belongs to the cells
const int kCellEvents = 11;
const int kLayout = 12;
const int kDrag = 15;
const int kAnimation = 16;
const int kDragMove = 19;

} // namespace BaseTableHeaderLog

} // namespace UW
