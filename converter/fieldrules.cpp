#include "fieldrules.h"

namespace zelk {

namespace {

bool isDigitOf(Field field, int code)
{
    switch (field) {
    case Hexadecimal:
        return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F')
                || (code >= 'a' && code <= 'f');
    case Decimal:
        return code >= '0' && code <= '9';
    case Octal:
        return code >= '0' && code <= '7';
    case Binary:
        return code == '0' || code == '1';
    case NoField:
        break;
    }
    return false;
}

QChar prefixLetter(Field field)
{
    switch (field) {
    case Hexadecimal:
        return u'x';
    case Octal:
        return u'o';
    case Binary:
        return u'b';
    default:
        return {};
    }
}

} // namespace

QString basePrefix(Field field)
{
    const QChar letter = prefixLetter(field);
    return letter.isNull() ? QString() : QStringLiteral("0") + letter;
}

bool acceptsKey(Field field, int code)
{
    return code == kBackspace || isDigitOf(field, code);
}

std::optional<QString> pastedDigits(Field field, const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace() && c != u'_')
            digits.append(c);
    }

    const QChar letter = prefixLetter(field);
    if (!letter.isNull() && digits.size() >= 2 && digits[0] == u'0'
        && digits[1].toLower() == letter)
        digits.remove(0, 2);

    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (!isDigitOf(field, c.unicode()))
            return std::nullopt;
    }
    return digits;
}

} // namespace zelk
