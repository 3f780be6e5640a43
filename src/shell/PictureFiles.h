#pragma once

namespace zelvo::shell {

// The picture area's pictures: element k of the area shows file k. The window and the program
// that draws the pictures take the names from here; the resources hold every picture of the folder.
inline constexpr const char* kPictureFiles[] = {
    "meter-skid.jpg",        "refinery-column.bmp",     "hydrometer-cylinder.bmp", "tanker-at-berth.jpg",
    "pipeline-manifold.bmp", "road-tanker-loading.bmp", "tank-farm.gif",           "marine-loading-arm.jpg",
    "terminal-at-night.jpg", "laboratory-bench.jpg",
};

}  // namespace zelvo::shell
