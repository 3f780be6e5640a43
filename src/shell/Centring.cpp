#include "shell/Centring.h"

#include "runtime/Rounding.h"

namespace zelvo::shell {

TwipsPosition CentreOnScreen(float screenWidth, float screenHeight, float windowWidth,
                             float windowHeight)
{
    TwipsPosition p;
    p.top = runtime::StoreSingle((double(screenHeight) - double(windowHeight)) / 2);
    p.left = runtime::StoreSingle((double(screenWidth) - double(windowWidth)) / 2);
    return p;
}

}  // namespace zelvo::shell
