#include "converter/fieldrules.h"

namespace zelk {

QString basePrefix(Field field)
{
    if (field == NoField)
        return {};
    const std::string_view prefix = prefixOf(baseOf(field));
    return QString::fromLatin1(prefix.data(), qsizetype(prefix.size()));
}

bool acceptsKey(Field field, int code)
{
    return code == kBackspace || (field != NoField && isDigitOf(baseOf(field), code));
}

std::optional<QString> pastedDigits(Field field, const QString &text)
{
    if (field == NoField)
        return std::nullopt;
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace() && c != u'_')
            digits.append(c);
    }

    const QString prefix = basePrefix(field);
    if (!prefix.isEmpty() && digits.startsWith(prefix, Qt::CaseInsensitive))
        digits.remove(0, prefix.size());

    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (!isDigitOf(baseOf(field), c.unicode()))
            return std::nullopt;
    }
    return digits;
}

} // namespace zelk
