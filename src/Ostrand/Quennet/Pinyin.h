#pragma once

#include <string>

#include <QString>

#include "VantrelExport.h"

namespace Quennet {

// True when keyword occurs in text as a contiguous run, character by
// character, where a keyword letter matches a Chinese character when it is
// one of the pinyin initials of any of the character's readings (polyphones
// match every reading: "ZGYH" and "ZGYX" both find 中国银行), ASCII letters
// match themselves case-insensitively, and every other character (digits
// included) matches itself. Full-width ASCII forms count as their ASCII
// counterparts. Surrogate pairs are one character. An empty keyword matches
// every text.
// Pure, thread-safe and allocation-free (no QString temporary, no heap): the
// row model calls it under its lock for every row of a filter.
VANTREL_EXPORT bool isInByPy(const QString& text, const QString& keyword);
// The same for UTF-8 texts (a malformed byte reads as U+FFFD).
VANTREL_EXPORT bool isInByPy(const std::string& text, const std::string& keyword);

// The set of possible pinyin initials of one code point as a bit mask
// (bit 0 = 'a' ... bit 25 = 'z'); 0 for a code point without a reading.
// Covers the CJK unified and compatibility ideograph blocks (BMP and
// supplementary planes); zh, ch and sh count as z, c and s. The table is
// generated from Unihan (tools/gen_pinyin_table.py, PinyinTable.cpp).
VANTREL_EXPORT unsigned int pinyinInitials(char32_t codePoint);

} // namespace Quennet
