#pragma once

#include <string>

#include <QString>

#include "VantrelExport.h"

namespace Quennet {

// True when keyword occurs in text letter by letter, where a keyword letter
// matches a Chinese character when it is one of the pinyin initials of any of
// the character's readings (polyphones match every reading), and ASCII
// letters and digits match themselves case-insensitively. An empty keyword
// matches every text. Pure, thread-safe and allocation-free.
VANTREL_EXPORT bool isInByPy(const QString& text, const QString& keyword);
// The same for UTF-8 texts.
VANTREL_EXPORT bool isInByPy(const std::string& text, const std::string& keyword);

// The set of possible pinyin initials of one code point as a bit mask
// (bit 0 = 'a' ... bit 25 = 'z'); 0 for a code point without a reading.
VANTREL_EXPORT unsigned int pinyinInitials(char32_t codePoint);

} // namespace Quennet
