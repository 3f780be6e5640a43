#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zelvo::shell {

// A window position in twips, held in single precision as the window's load step computes it:
// a half twip stays until the toolkit places the window on whole pixels.
struct TwipsPosition {
    float left = 0;
    float top = 0;
};

// Centres a window of the given outer size on the whole screen (not its work area). A window
// larger than the screen gets a negative position and is left there.
TwipsPosition CentreOnScreen(float screenWidth, float screenHeight, float windowWidth,
                             float windowHeight);

// Where the window's frame goes, in pixels, so that the whole window (client area and frame)
// is centred on the screen. In an axis where the window fits the screen's available area, it
// then lies wholly inside that area: moved in, off a panel or task bar, as far as needed. In an
// axis where it does not fit, its frame's left or top edge goes to that area's edge instead, so
// the title bar and the left-hand boxes stay reachable. The frame is known only once the window
// is on the screen; until then it counts as none.
QPoint CentredFramePosition(const QRect& screen, const QRect& available, const QSize& client,
                            const QMargins& frame);

}  // namespace zelvo::shell
