#pragma once

// Internal to Quennet: the generated pinyin-initial table (PinyinTable.cpp,
// written by tools/gen_pinyin_table.py). Use pinyinInitials() of Pinyin.h.

namespace Quennet {
namespace detail {

// Code points are looked up in pages of kPinyinPageSize: kPinyinPages[cp /
// size] is null for a page without readings, else two characters c1 c2 per
// code point, and kPinyinMasks[(c1 - 0x20) * kPinyinBase + (c2 - 0x20)] is
// its mask of initials (index 0: no reading).
constexpr unsigned int kPinyinPageSize = 4096;
constexpr unsigned int kPinyinBase = 95;

extern const unsigned int kPinyinMasks[];
extern const char* const kPinyinPages[];
extern const unsigned int kPinyinPageCount;

} // namespace detail
} // namespace Quennet
