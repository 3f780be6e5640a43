#include "shell/PictureRotation.h"

#include "shell/PictureFiles.h"

#include "ui/Twips.h"

#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <random>
#include <system_error>

namespace zelvo::shell {

using namespace zelvo::ui;

namespace {

constexpr Twips kPictureBox{8640, 960, 6135, 5175};

// Which elements show at start-up, element k showing kPictureFiles[k].
constexpr bool kVisibleAtStart[] = {false, false, false, false, true, false, true, true, true, true};
static_assert(std::size(kVisibleAtStart) == PictureRotation::kCount);
static_assert(std::size(kPictureFiles) == PictureRotation::kCount);

// Back to front; element 9 is the front one of those visible at start-up.
constexpr int kStackBackToFront[] = {4, 1, 2, 3, 5, 6, 7, 8, 9, 0};

// Decodes a picture straight to the size it is shown at, which for the large JPEGs also lets
// the decoder skip most of the work. Safe off the user-interface thread.
QImage DecodeImage(const QString& resource, QSize size)
{
    QImageReader reader(resource);
    reader.setScaledSize(size);
    return reader.read();
}

QSize ShownSize(const QLabel* box)
{
    return box->contentsRect().size() * box->devicePixelRatioF();
}

void SetPicture(QLabel* box, QImage image)
{
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(box->devicePixelRatioF());
    box->setPixmap(pixmap);
}

}  // namespace

RandomSource ClockSeededRandom()
{
    auto engine = std::make_shared<std::mt19937>();
    return {
        [engine] { engine->seed(std::mt19937::result_type(
                       std::chrono::system_clock::now().time_since_epoch().count())); },
        // 24 random bits: every value a float holds exactly, 1 never reached.
        [engine] { return float((*engine)() >> 8) * 0x1p-24f; },
    };
}

PictureRotation::PictureRotation(QWidget* window, RandomSource random)
    : QObject(window), random_(std::move(random))
{
    setObjectName("PictureRotation");
    for (int element : kStackBackToFront) {
        auto* box = new QLabel(window);
        box->setObjectName(QStringLiteral("ImgGraphic_%1").arg(element));
        box->setFrameShape(QFrame::Box);
        box->setScaledContents(true);
        Place(box, kPictureBox);
        box->setVisible(kVisibleAtStart[element]);
        ImgGraphic_[element] = box;
    }
    // Only the front picture is seen until the first tick; it is decoded while the rest of the
    // window is built and taken when it is first shown. The others are decoded when first shown.
    const auto decode = [resource = Resource(9), size = ShownSize(ImgGraphic_[9])] {
        return DecodeImage(resource, size);
    };
    try {
        front_ = std::async(std::launch::async, decode);
    } catch (const std::system_error&) {
        // No thread to spare: it is decoded when first shown, which only takes longer.
        front_ = std::async(std::launch::deferred, decode);
    }
    ImgGraphic_[9]->installEventFilter(this);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName("Timer1");
    connect(Timer1_, &QTimer::timeout, this, &PictureRotation::Timer1_Timer);
    Timer1_->start(kIntervalMs);
}

void PictureRotation::SetRandomSource(RandomSource random)
{
    random_ = std::move(random);
}

QString PictureRotation::Resource(int element)
{
    return QStringLiteral(":/pictures/") + QString::fromLatin1(kPictureFiles[element]);
}

bool PictureRotation::Recent(int element) const
{
    return std::find(history_.begin(), history_.end(), element) != history_.end();
}

void PictureRotation::Timer1_Timer()
{
    random_.reseed();
    int x = 0;
    do {
        x = int(double(random_.next()) * 10);
    } while (x < 1 || x >= kCount || Recent(x));

    for (QLabel* box : ImgGraphic_)
        box->setVisible(false);
    Show(x);

    std::copy_backward(history_.begin(), history_.end() - 1, history_.end());
    history_[0] = x;
}

PictureRotation::~PictureRotation() = default;

bool PictureRotation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched == ImgGraphic_[9])
        TakeFrontPicture();
    return false;
}

void PictureRotation::TakeFrontPicture()
{
    if (!front_.valid())
        return;
    SetPicture(ImgGraphic_[9], front_.get());
    ImgGraphic_[9]->removeEventFilter(this);
}

void PictureRotation::Show(int element)
{
    if (element == 9)
        TakeFrontPicture();
    QLabel* box = ImgGraphic_[element];
    if (box->pixmap().isNull())
        SetPicture(box, DecodeImage(Resource(element), ShownSize(box)));
    box->setVisible(true);
}

}  // namespace zelvo::shell
