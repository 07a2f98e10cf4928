// The desktop's appearance as Zelk shows it: a light or dark scheme, high contrast and an accent
// colour, turned into the application's palette. Where the desktop's settings come from is
// desktop/appearance.h's business.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QPalette>

#include <optional>

namespace zelk {

enum class ColourScheme { NoPreference, Dark, Light };

struct Appearance
{
    ColourScheme scheme = ColourScheme::NoPreference;
    bool highContrast = false;
    std::optional<QColor> accent; // none: the palette's own highlight

    friend bool operator==(const Appearance &, const Appearance &) = default;
};

// The palette for `appearance`, made from `light`, the palette Qt gave the program: unchanged
// for the default appearance; Fusion's dark colours for a dark scheme; black on white, or white
// on black, for high contrast. The accent, where there is one, is the highlight, with its text
// black or white, whichever reads better on it.
QPalette paletteFor(const Appearance &appearance, const QPalette &light);

// Shows `appearance` in every window, open or still to come, through the application's palette.
// The first call remembers the palette Qt gave as the light one; the default appearance before
// any other changes nothing.
void applyAppearance(const Appearance &appearance);

// The appearance shown, as last applied.
const Appearance &appearanceShown();

// How wide a focus ring is drawn, in pixels: wider in high contrast.
int focusRingWidth();

} // namespace zelk
