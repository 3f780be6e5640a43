#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <future>

class QLabel;
class QTimer;
class QWidget;

namespace zelvo::shell {

// Where the picture area's chance comes from: reseeded at every tick, then drawn uniformly on
// [0, 1) in single precision. The window's own is seeded from the clock; tests bring theirs.
struct RandomSource {
    std::function<void()> reseed;
    std::function<float()> next;
};
RandomSource ClockSeededRandom();

// The picture area: ten pictures on one spot (ImgGraphic_0.._9), one of them in view, and Timer1,
// which every 15 seconds brings another one, never element 0 nor one of the four shown last.
class PictureRotation : public QObject {
    Q_OBJECT
public:
    static constexpr int kCount = 10;
    static constexpr int kIntervalMs = 15000;

    // Puts the pictures on the window; the caller decides what lies in front of them.
    explicit PictureRotation(QWidget* window, RandomSource random = ClockSeededRandom());
    ~PictureRotation() override;

    void SetRandomSource(RandomSource random);

    // The resource an element shows.
    static QString Resource(int element);

    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeFrontPicture();
    void Show(int element);
    bool Recent(int element) const;

    std::array<QLabel*, kCount> ImgGraphic_{};
    QTimer* Timer1_ = nullptr;
    RandomSource random_;
    // The elements the latest ticks showed, most recent first; -1 where no tick has been yet.
    std::array<int, 4> history_{-1, -1, -1, -1};
    std::future<QImage> front_;
};

}  // namespace zelvo::shell
