#include "ui/readablecolour.h"

#include <algorithm>
#include <cmath>

namespace zelk {

namespace {

// Asked of the nominal colour: small anti-aliased text drawn in a 7:1 colour reaches about 4.5:1
// in its strongest pixels (an 8-point link lightened to 4.5:1 was measured at 4.2:1 on screen).
constexpr double kSmallTextContrast = 7.0;

double luminance(const QColor &colour)
{
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
            + 0.0722 * channel(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    // By value: minmax of two temporaries would hand back references to them.
    const auto [dark, light] = std::minmax({luminance(a), luminance(b)});
    return (light + 0.05) / (dark + 0.05);
}

QColor withContrast(const QColor &colour, const QColor &background, double ratio)
{
    // Lighter on a dark background, darker on a light one.
    const double step = background.lightnessF() < 0.5 ? 0.01 : -0.01;
    QColor moved = colour.toHsl();
    while (contrastRatio(moved, background) < ratio && moved.lightnessF() > 0.0
           && moved.lightnessF() < 1.0)
        moved.setHslF(colour.hslHueF(), colour.hslSaturationF(),
                      std::clamp(moved.lightnessF() + step, 0.0, 1.0));
    return moved.toRgb();
}

QColor readableOn(const QColor &colour, const QColor &background)
{
    if (background.lightnessF() >= 0.5)
        return colour;
    return withContrast(colour, background, kSmallTextContrast);
}

} // namespace zelk
