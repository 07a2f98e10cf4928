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

std::optional<QString> pastedDigits(Base base, const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace() && c != u'_')
            digits.append(c);
    }

    const QString prefix = basePrefix(base);
    if (!prefix.isEmpty() && digits.startsWith(prefix, Qt::CaseInsensitive))
        digits.remove(0, prefix.size());

    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (!isDigitOf(base, c.unicode()))
            return std::nullopt;
    }
    return digits;
}

} // namespace zelk
