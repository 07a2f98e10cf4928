// Colours of text that must stay readable on whatever background the desktop's palette gives.
#pragma once

#include <QtGui/QColor>

namespace zelk {

// The contrast ratio of two colours, from 1:1 to 21:1, as WCAG defines it.
double contrastRatio(const QColor &a, const QColor &b);

// The colour with its lightness moved away from the background's, as little as gives `ratio`
// against it: lighter on a dark background, darker on a light one. Its hue stays.
QColor withContrast(const QColor &colour, const QColor &background, double ratio);

// The colour as text shows on the background: exactly as given on a light background; on a dark
// one the same hue made light enough that anti-aliased small text, which never reaches its
// nominal colour, still reads at 4.5:1 or more.
QColor readableOn(const QColor &colour, const QColor &background);

} // namespace zelk
