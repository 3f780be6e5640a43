#pragma once

#include <QRect>
#include <QWidget>

namespace zelvo::ui {

// The design is laid out in twips; one conversion point: 15 twips to a device-independent pixel.
constexpr int kTwipsPerPixel = 15;

// Where a control waits off screen while not in use.
constexpr int ParkLeft = -10000;

constexpr int Px(int twips)
{
    // Round to nearest, halves away from zero, so parked controls stay far off screen.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect ToPixels(const Twips& t)
{
    return QRect(Px(t.left), Px(t.top), Px(t.width), Px(t.height));
}

inline void Place(QWidget* widget, const Twips& t)
{
    widget->setGeometry(ToPixels(t));
}

}  // namespace zelvo::ui
