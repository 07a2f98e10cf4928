/*
 * Decides what a field of a base keeps: typed codes are kept if the base's digit test passes or
 * they are Backspace; pasted text loses its spaces, underscores and one prefix, then every
 * remaining character is checked.
 */
#include "converter/fieldrules.h"

namespace zelk {

QString basePrefix(Base base)
{
    const std::string_view prefix = prefixOf(base);
    return QString::fromLatin1(prefix.data(), qsizetype(prefix.size()));
}

bool acceptsKey(Base base, int code)
{
    return code == kBackspace || isDigitOf(base, code);
}

std::variant<QString, Refusal> pastedDigits(Base base, const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace() && c != u'_')
            digits.append(c);
    }

    const QString prefix = basePrefix(base);
    // Only one leading prefix goes, in either case: "0X ff_ff" becomes "0Xffff", then "ffff".
    if (!prefix.isEmpty() && digits.startsWith(prefix, Qt::CaseInsensitive))
        digits.remove(0, prefix.size());

    if (digits.isEmpty())
        return Refusal{Refusal::NoDigits, {}};
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (isDigitOf(base, digits[i].unicode()))
            continue;
        // A character beyond the BMP is refused whole, with both of its code units.
        const bool pair = digits[i].isHighSurrogate() && i + 1 < digits.size()
                && digits[i + 1].isLowSurrogate();
        return Refusal{Refusal::NotADigit, digits.mid(i, pair ? 2 : 1)};
    }
    return digits;
}

} // namespace zelk
