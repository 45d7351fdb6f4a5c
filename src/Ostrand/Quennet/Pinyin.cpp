#include "Pinyin.h"

#include "PinyinTable_p.h"

#include <cstdint>

namespace Quennet {

namespace {

// pinyinInitials(), inlined into the matcher (no call through the PLT).
inline unsigned int initialsOf(char32_t codePoint)
{
    using namespace detail;
    const char32_t page = codePoint / kPinyinPageSize;
    if (page >= kPinyinPageCount || !kPinyinPages[page])
        return 0;
    const char* code = kPinyinPages[page] + 2 * (codePoint % kPinyinPageSize);
    const unsigned int index = (static_cast<unsigned char>(code[0]) - 0x20u) * kPinyinBase
                             + (static_cast<unsigned char>(code[1]) - 0x20u);
    return kPinyinMasks[index];
}

// Full-width ASCII forms (U+FF01-FF5E) and the ideographic space read as their
// ASCII counterparts, so "ＳＴ" and "ST" are the same letters.
inline char32_t foldWidth(char32_t c)
{
    if (c >= 0xFF01 && c <= 0xFF5E)
        return c - 0xFF01 + 0x21;
    if (c == 0x3000)
        return 0x20;
    return c;
}

inline bool isAsciiLetter(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Does text character t match keyword character k?
inline bool charMatches(char32_t t, char32_t k)
{
    t = foldWidth(t);
    k = foldWidth(k);
    if (isAsciiLetter(k)) {
        const char32_t lower = k | 0x20;
        if (isAsciiLetter(t))
            return (t | 0x20) == lower;
        return (initialsOf(t) >> (lower - 'a')) & 1u;
    }
    return t == k;
}

// Reads code points from UTF-16 without copying; a lone surrogate is read as
// itself (it then matches only the same lone surrogate).
struct CUtf16Reader
{
    const char16_t* p;
    const char16_t* end;

    bool atEnd() const { return p == end; }
    char32_t next()
    {
        const char32_t c = *p++;
        if (c >= 0xD800 && c <= 0xDBFF && p != end && *p >= 0xDC00 && *p <= 0xDFFF)
            return 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
        return c;
    }
};

// Reads code points from UTF-8 without copying; a byte that starts no valid
// sequence is read as U+FFFD on its own.
struct CUtf8Reader
{
    const unsigned char* p;
    const unsigned char* end;

    bool atEnd() const { return p == end; }
    char32_t next()
    {
        const unsigned char b = *p++;
        if (b < 0x80)
            return b;
        int more;
        char32_t c;
        char32_t min;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1; c = b & 0x1F; min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2; c = b & 0x0F; min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3; c = b & 0x07; min = 0x10000;
        } else {
            return 0xFFFD;
        }
        if (end - p < more)
            return 0xFFFD;
        for (int i = 0; i < more; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return 0xFFFD;
        for (int i = 0; i < more; ++i)
            c = (c << 6) | (p[i] & 0x3F);
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return 0xFFFD;
        p += more;
        return c;
    }
};

inline int lowestBit(unsigned int mask)
{
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctz(mask);
#else
    int i = 0;
    while (!(mask & 1u)) {
        mask >>= 1;
        ++i;
    }
    return i;
#endif
}

// The keyword matches the text from the reader's position on.
template <class Reader>
bool matchesHere(Reader text, Reader keyword)
{
    while (!keyword.atEnd()) {
        if (text.atEnd() || !charMatches(text.next(), keyword.next()))
            return false;
    }
    return true;
}

// Plain search, for keywords longer than the bit-parallel one takes.
template <class Reader>
bool findByPyLong(Reader text, Reader keyword)
{
    for (;;) {
        if (matchesHere(text, keyword))
            return true;
        if (text.atEnd())
            return false;
        text.next();
    }
}

constexpr int kMaxFastKeyword = 64;

// Bit-parallel search (Shift-And): bit j of `state` is set when the keyword's
// first j + 1 characters match the text ending at the current character. Each
// text character is decoded and looked up once; all on the stack.
template <class Reader>
bool findByPy(Reader text, Reader keyword)
{
    if (keyword.atEnd())
        return true;
    // Keyword positions by letter (an entry is set only for the letters in
    // `letters`, so nothing needs clearing), and the positions of the other
    // characters (digits, punctuation, Chinese characters), which match only
    // themselves.
    std::uint64_t letterPositions[26];
    unsigned int letters = 0;
    struct CLiteral
    {
        char32_t c;
        std::uint64_t positions;
    } literals[kMaxFastKeyword];
    int literalCount = 0;
    int length = 0;
    for (Reader k = keyword; !k.atEnd(); ++length) {
        if (length == kMaxFastKeyword)
            return findByPyLong(text, keyword);
        const char32_t c = foldWidth(k.next());
        const std::uint64_t bit = std::uint64_t(1) << length;
        if (isAsciiLetter(c)) {
            const unsigned int index = (c | 0x20) - 'a';
            if (letters & (1u << index)) {
                letterPositions[index] |= bit;
            } else {
                letters |= 1u << index;
                letterPositions[index] = bit;
            }
            continue;
        }
        int i = 0;
        while (i < literalCount && literals[i].c != c)
            ++i;
        if (i == literalCount)
            literals[literalCount++] = CLiteral{c, 0};
        literals[i].positions |= bit;
    }
    const std::uint64_t accept = std::uint64_t(1) << (length - 1);
    std::uint64_t state = 0;
    while (!text.atEnd()) {
        const char32_t c = foldWidth(text.next());
        std::uint64_t positions = 0;
        if (isAsciiLetter(c)) {
            const unsigned int index = (c | 0x20) - 'a';
            if (letters & (1u << index))
                positions = letterPositions[index];
        } else {
            for (unsigned int mask = initialsOf(c) & letters; mask; mask &= mask - 1)
                positions |= letterPositions[lowestBit(mask)];
            for (int i = 0; i < literalCount; ++i)
                if (literals[i].c == c)
                    positions |= literals[i].positions;
        }
        state = ((state << 1) | 1u) & positions;
        if (state & accept)
            return true;
    }
    return false;
}

} // namespace

unsigned int pinyinInitials(char32_t codePoint)
{
    return initialsOf(codePoint);
}

bool isInByPy(const QString& text, const QString& keyword)
{
    // constData() reads the string in place: no detach, no copy, no
    // null-termination (utf16() would reallocate a raw-data string).
    static_assert(sizeof(QChar) == sizeof(char16_t), "QChar is one UTF-16 code unit");
    const auto* t = reinterpret_cast<const char16_t*>(text.constData());
    const auto* k = reinterpret_cast<const char16_t*>(keyword.constData());
    return findByPy(CUtf16Reader{t, t + text.size()}, CUtf16Reader{k, k + keyword.size()});
}

bool isInByPy(const std::string& text, const std::string& keyword)
{
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const auto* k = reinterpret_cast<const unsigned char*>(keyword.data());
    return findByPy(CUtf8Reader{t, t + text.size()}, CUtf8Reader{k, k + keyword.size()});
}

} // namespace Quennet
