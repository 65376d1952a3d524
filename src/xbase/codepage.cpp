#include "xbase/codepage.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace kovelmar::xbase {
namespace {

// Qt's own decoder is missing in builds without ICU. The code page is Latin-1 but for these 32 bytes.
constexpr unsigned first_special = 0x80;
constexpr std::u16string_view specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

constexpr bool is_special(unsigned code)
{
    return code - first_special < specials.size();
}

std::optional<char> byte_of(QChar character)
{
    const char16_t code = character.unicode();
    if (code <= 0xFF && !is_special(code))
        return static_cast<char>(code);
    if (const auto index = specials.find(code); index != specials.npos)
        return static_cast<char>(first_special + index);
    return std::nullopt;
}

} // namespace

QString from_windows_1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (is_special(character.unicode()))
            character = specials[character.unicode() - first_special];
    }
    return text;
}

QByteArray to_windows_1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::ranges::transform(text, bytes.data(), [](QChar character) { return byte_of(character).value_or('?'); });
    return bytes;
}

bool is_windows_1252(QStringView text)
{
    return std::ranges::all_of(text, [](QChar character) { return byte_of(character).has_value(); });
}

} // namespace kovelmar::xbase
