#include "ui/dialogfont.h"

#include <QtCore/QLocale>

namespace zelk {

QFont dialogFont()
{
    QFont font;
#ifdef Q_OS_WIN
    // The dialog font the layout was measured in, as every Windows has it; else Tahoma, the later
    // dialog font, which is wider: the captions' boxes reach into the window's margin for it, and
    // every text fits in it (the tests under Wine, which has no Microsoft Sans Serif, measure
    // them in Tahoma). Not "MS Sans Serif": on Windows that is a bitmap font, which Qt's
    // DirectWrite fonts never use, and Wine's outline font of that name is wider still and has
    // no dash.
    font.setFamilies({QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")});
#else
    // Elsewhere a narrow font of the same measure.
    font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                      QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Tahoma")});
#endif
    font.setPointSize(8);
    // In the languages written in Latin or Cyrillic letters, and in English under any locale, C
    // included, every text the window shows is in scripts this one font has: it needs neither
    // shaping nor fallback fonts. Laying out the text of each rewritten field is most of a
    // keystroke's cost, and shaping was most of that; looking up fallback fonts was a tenth of
    // start-up. Chinese, Japanese and Korean take their characters from the system's fonts for
    // them, unshaped. Arabic and Persian letters join, and brackets in right-to-left text turn
    // round, only when shaped.
    switch (QLocale().script()) {
    case QLocale::ArabicScript:
    case QLocale::HebrewScript:
        // Said outright: a strategy left unset is taken from whatever font this one is merged
        // with, the application's among them.
        font.setStyleStrategy(QFont::PreferDefault);
        break;
    case QLocale::SimplifiedHanScript:
    case QLocale::TraditionalHanScript:
    case QLocale::JapaneseScript:
    case QLocale::KoreanScript:
        font.setStyleStrategy(QFont::PreferNoShaping);
        break;
    default:
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoFontMerging));
    }
    return font;
}

} // namespace zelk
