// Host text crosses as UTF-16; what the game sees is plain UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/JniHelper.h"

namespace {

using engine::JniHelper;

std::string fromUnits(const std::u16string& units) { return JniHelper::utf16ToUtf8(units.data(), units.size()); }

TEST(HostText, Utf16BecomesUtf8WithLoneSurrogatesReplaced) {
    const struct {
        std::u16string in;
        std::string out;
    } cases[] = {
        {u"pizza.png", "pizza.png"},
        {u"caf\u00e9 \u20ac", "caf\xc3\xa9 \xe2\x82\xac"},
        // An emoji is one four-byte character, not two three-byte halves.
        {u"\U0001F355.png", "\xf0\x9f\x8d\x95.png"},
        // U+0000 is the zero byte, not the VM's two-byte form.
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {std::u16string(1, char16_t(0xD83C)) + u"x", "\xef\xbf\xbdx"},   // high half alone
        {u"x" + std::u16string(1, char16_t(0xDF55)), "x\xef\xbf\xbd"},   // low half alone
        {std::u16string{char16_t(0xDF55), char16_t(0xD83C)}, "\xef\xbf\xbd\xef\xbf\xbd"},  // reversed pair
        {std::u16string(1, char16_t(0xD83C)), "\xef\xbf\xbd"},           // high half at the end
        {u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(fromUnits(c.in), c.out);
    }
}

TEST(HostText, Utf8BecomesUtf16AndMalformedBytesAreReplaced) {
    const struct {
        std::string in;
        std::u16string out;
    } cases[] = {
        {"\xf0\x9f\x8d\x95", u"\U0001F355"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"\xc0\x80", u"\uFFFD\uFFFD"},                  // overlong zero
        {"\xed\xa0\xbc", u"\uFFFD\uFFFD\uFFFD"},        // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"ab\xe2\x82", u"ab\uFFFD\uFFFD"},              // cut short
        {"\xff", u"\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(JniHelper::utf8ToUtf16(c.in), c.out);
    }
    // Valid text survives the round trip unchanged.
    const std::string text = "Caf\xc3\xa9 \xf0\x9f\x8d\x95 \xe2\x82\xac/menu.png";
    const std::u16string units = JniHelper::utf8ToUtf16(text);
    EXPECT_EQ(fromUnits(units), text);
}

}  // namespace
