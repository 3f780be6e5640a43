#pragma once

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

}  // namespace zelvo::shell
