/*
 * Centres the window in two stages. CentreOnScreen halves the free space in twips, held as floats.
 * CentredFramePosition converts the client size plus frame to twips, centres it, rounds back to
 * pixels from the screen's top-left, and then pulls each axis into the available area where the
 * window fits.
 */
#include "shell/Centring.h"

#include "runtime/Rounding.h"
#include "ui/Twips.h"

#include <algorithm>

namespace zelvo::shell {

TwipsPosition CentreOnScreen(float screenWidth, float screenHeight, float windowWidth,
                             float windowHeight)
{
    TwipsPosition p;
    // Computed in double, then stored as a float: screen 16200, window 7201 gives 4499.5, and the
    // half twip is kept.
    p.top = runtime::StoreSingle((double(screenHeight) - double(windowHeight)) / 2);
    p.left = runtime::StoreSingle((double(screenWidth) - double(windowWidth)) / 2);
    return p;
}

QPoint CentredFramePosition(const QRect& screen, const QRect& available, const QSize& client,
                            const QMargins& frame)
{
    constexpr float kTwips = ui::kTwipsPerPixel;
    const QSize outer = client.grownBy(frame);
    const TwipsPosition p = CentreOnScreen(float(screen.width()) * kTwips, float(screen.height()) * kTwips,
                                           float(outer.width()) * kTwips, float(outer.height()) * kTwips);
    // Adding the screen's top-left keeps the position right on a screen that does not start at the
    // origin.
    const QPoint centred = screen.topLeft() + QPoint(qRound(p.left / kTwips), qRound(p.top / kTwips));
    // Inside the available area where the frame fits it, else from the area's left or top edge.
    const auto within = [](int at, int size, int areaStart, int areaSize) {
        // Area from 0 with size 1040: a 1100-high window goes to 0; a 500-high window centred at
        // 600 is clamped to 540.
        return size > areaSize ? areaStart : std::clamp(at, areaStart, areaStart + areaSize - size);
    };
    return {within(centred.x(), outer.width(), available.left(), available.width()),
            within(centred.y(), outer.height(), available.top(), available.height())};
}

}  // namespace zelvo::shell
