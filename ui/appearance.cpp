#include "ui/appearance.h"

#include "ui/readablecolour.h"

#include <QtWidgets/QApplication>

namespace zelk {

namespace {

// What high contrast asks of text against its background.
constexpr double kHighContrastText = 7.0;

Appearance shown;
bool applied = false;

// Fusion's dark colours, as Qt's own dark palettes use them.
QPalette darkPalette()
{
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(Qt::white);
    QPalette dark(window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, QColor(0xff, 0x55, 0x55));
    dark.setColor(QPalette::Light, QColor(0x5a, 0x5a, 0x5a));
    dark.setColor(QPalette::Midlight, QColor(0x4a, 0x4a, 0x4a));
    dark.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    dark.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::Link, QColor(0x7c, 0xb7, 0xff));
    dark.setColor(QPalette::LinkVisited, QColor(0xc0, 0x9c, 0xff));
    const QColor disabled(0x80, 0x80, 0x80);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabled);
    dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return dark;
}

// Pure black on white, or white on black; the edges of fields and buttons in the text's colour.
QPalette highContrastPalette(bool dark)
{
    const QColor background = dark ? Qt::black : Qt::white;
    const QColor text = dark ? Qt::white : Qt::black;
    QPalette contrast(background, background);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                                     QPalette::Button, QPalette::ToolTipBase})
        contrast.setColor(role, background);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
          QPalette::BrightText, QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
          QPalette::Shadow})
        contrast.setColor(role, text);
    contrast.setColor(QPalette::PlaceholderText, dark ? QColor(0xc0, 0xc0, 0xc0) : Qt::darkGray);
    contrast.setColor(QPalette::Highlight, dark ? QColor(0x7c, 0xb7, 0xff) : QColor(0, 0, 0xa0));
    contrast.setColor(QPalette::Link, dark ? QColor(0x7c, 0xb7, 0xff) : QColor(0, 0, 0xc0));
    contrast.setColor(QPalette::LinkVisited,
                      dark ? QColor(0xd0, 0xb0, 0xff) : QColor(0x60, 0, 0x90));
    // Still told apart from the enabled text, and still readable.
    const QColor disabled = dark ? QColor(0xa0, 0xa0, 0xa0) : QColor(0x5a, 0x5a, 0x5a);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        contrast.setColor(QPalette::Disabled, role, disabled);
    return contrast;
}

// The highlight and its text, black or white, whichever reads better on it; in high contrast the
// highlight is made dark or light enough for 7:1.
void setHighlight(QPalette &palette, QColor highlight, bool highContrast)
{
    const QColor text = contrastRatio(Qt::black, highlight) > contrastRatio(Qt::white, highlight)
            ? Qt::black
            : Qt::white;
    if (highContrast)
        highlight = withContrast(highlight, text, kHighContrastText);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        palette.setColor(group, QPalette::Accent, highlight);
#endif
    }
}

} // namespace

QPalette paletteFor(const Appearance &appearance, const QPalette &light)
{
    const bool dark = appearance.scheme == ColourScheme::Dark;
    QPalette palette =
            appearance.highContrast ? highContrastPalette(dark) : (dark ? darkPalette() : light);
    if (appearance.accent)
        setHighlight(palette, *appearance.accent, appearance.highContrast);
    else if (dark || appearance.highContrast)
        setHighlight(palette, palette.color(QPalette::Highlight), appearance.highContrast);
    return palette;
}

void applyAppearance(const Appearance &appearance)
{
    // Taken before the first change: what Qt shows without Zelk's colours.
    static const QPalette light = QApplication::palette();
    if (!applied && appearance == Appearance())
        return; // nothing to change, and Qt keeps the palette its own
    applied = true;
    shown = appearance;
    QApplication::setPalette(paletteFor(appearance, light));
}

const Appearance &appearanceShown()
{
    return shown;
}

int focusRingWidth()
{
    return shown.highContrast ? 4 : 2;
}

} // namespace zelk
