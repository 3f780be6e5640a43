#include "shell/Centring.h"

#include "runtime/Rounding.h"
#include "ui/Twips.h"

namespace zelvo::shell {

TwipsPosition CentreOnScreen(float screenWidth, float screenHeight, float windowWidth,
                             float windowHeight)
{
    TwipsPosition p;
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
    QPoint at = screen.topLeft() + QPoint(qRound(p.left / kTwips), qRound(p.top / kTwips));
    if (outer.width() > available.width())
        at.setX(available.left());
    if (outer.height() > available.height())
        at.setY(available.top());
    return at;
}

}  // namespace zelvo::shell
