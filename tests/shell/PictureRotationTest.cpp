/*
 * Tests the widget that rotates a picture every 15 seconds, driving it through its timer slot and
 * a scripted random source instead of waiting on the clock. The fixture finds the rotation in the
 * window the base fixture builds. `Script` queues draws that the rotation consumes in order, and
 * `Tick` fires one timer step and reports the single picture left in view. The tests check the
 * designed start state, the resource formats, and the rule that a draw is retried for element 0 or
 * any of the last four shown. A last test checks the clock-seeded source's range.
 */
#include "shell/PictureRotation.h"
#include "support/GuiFixture.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTimer>
#include <deque>
#include <random>
#include <set>

namespace zelvo::test {
namespace {

using shell::PictureRotation;
using shell::RandomSource;

class PictureRotationTest : public GuiTest {
protected:
    void SetUp() override
    {
        // The base SetUp creates `window`, so it must run before the search below.
        GuiTest::SetUp();
        rotation = window->findChild<PictureRotation*>();
        // An ASSERT in SetUp stops the test, so no test body runs with a null rotation.
        ASSERT_NE(rotation, nullptr);
    }

    QLabel* Picture(int element) const { return Find<QLabel>(QStringLiteral("ImgGraphic_%1").arg(element)); }

    std::vector<int> Visible() const
    {
        std::vector<int> shown;
        for (int i = 0; i < PictureRotation::kCount; ++i)
            if (Picture(i)->isVisible())
                shown.push_back(i);
        return shown;
    }

    // Each tick draws from the values given, in order, and counts its reseeds.
    void Script(std::deque<float> draws)
    {
        scripted = std::move(draws);
        // The first callable counts reseeds and the second serves queued draws. Once the queue is
        // empty it records a failure but still returns 0.5, so the tick can finish.
        rotation->SetRandomSource({[this] { ++reseeds; }, [this] {
                                       EXPECT_FALSE(scripted.empty()) << "drew more than scripted";
                                       if (scripted.empty())
                                           return 0.5f;
                                       const float r = scripted.front();
                                       scripted.pop_front();
                                       return r;
                                   }});
    }

    // Ticks once and returns the one element then in view (-1 unless exactly one is).
    int Tick()
    {
        // Calls the slot directly, so no test waits out the 15000 ms interval.
        rotation->Timer1_Timer();
        const std::vector<int> shown = Visible();
        // Before any tick five pictures are visible at once, so this returns -1 then.
        return shown.size() == 1 ? shown[0] : -1;
    }

    PictureRotation* rotation = nullptr;
    std::deque<float> scripted;
    int reseeds = 0;
};

TEST_F(PictureRotationTest, StartsWithElementNineInFrontAndTheTimerRunning)
{
    for (int i = 0; i < PictureRotation::kCount; ++i) {
        SCOPED_TRACE(i);
        QLabel* picture = Picture(i);
        EXPECT_EQ(picture->parentWidget(), window.get());
        EXPECT_EQ(picture->geometry(), ui::ToPixels({8640, 960, 6135, 5175}));
        EXPECT_EQ(picture->frameShape(), QFrame::Box);
        EXPECT_TRUE(picture->hasScaledContents());
    }
    EXPECT_EQ(Visible(), (std::vector<int>{4, 6, 7, 8, 9}));
    // Of the five pictures visible at start, only element 9 lies on top at its centre.
    EXPECT_EQ(window->childAt(Picture(9)->geometry().center()), Picture(9));
    EXPECT_FALSE(Picture(9)->pixmap().isNull());

    auto* timer = window->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 15000);
}

TEST_F(PictureRotationTest, EveryPictureHasTheDesignsFormatAndSize)
{
    struct Row {
        QByteArray format;
        QSize size;
    };
    const Row rows[PictureRotation::kCount] = {
        {"jpeg", {471, 407}}, {"bmp", {677, 809}},  {"bmp", {688, 802}}, {"jpeg", {1152, 864}},
        {"bmp", {578, 376}},  {"bmp", {578, 382}},  {"gif", {718, 547}}, {"jpeg", {907, 621}},
        {"jpeg", {773, 569}}, {"jpeg", {1151, 1286}},
    };
    for (int i = 0; i < PictureRotation::kCount; ++i) {
        SCOPED_TRACE(i);
        QImageReader reader(PictureRotation::Resource(i));
        EXPECT_EQ(reader.format(), rows[i].format);
        EXPECT_EQ(reader.size(), rows[i].size);
        if (rows[i].format == "bmp") {
            QFile file(PictureRotation::Resource(i));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray header = file.read(30);
            // Bytes 28 and 29 of a BMP header form a little-endian bit count. For example, 0x18
            // and 0x00 give 24.
            EXPECT_EQ(quint8(header[28]) | quint8(header[29]) << 8, 24);  // bits per pixel
        }
    }
}

TEST_F(PictureRotationTest, DrawsAgainForElementZeroAndTheFourLastShown)
{
    Script({0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(Tick(), 1);
    EXPECT_EQ(Tick(), 2);
    EXPECT_EQ(Tick(), 3);
    EXPECT_EQ(Tick(), 4);
    // 0 is never shown; 1 to 4 are the history; 5 is the first value left.
    Script({0.05f, 0.1f, 0.25f, 0.3f, 0.49f, 0.0f, 0.59f});
    EXPECT_EQ(Tick(), 5);
    EXPECT_TRUE(scripted.empty());
    // 1 has left the history now: it may return on the fifth tick after it was shown.
    Script({0.19f});
    EXPECT_EQ(Tick(), 1);
    Script({0.99999994f});  // the largest draw below 1 is element 9
    EXPECT_EQ(Tick(), 9);
    EXPECT_EQ(reseeds, 7);  // once per tick, not per draw
}

TEST_F(PictureRotationTest, TheFirstTickMayShowNineAgain)
{
    Script({0.95f});
    EXPECT_EQ(Tick(), 9);
    EXPECT_EQ(Visible(), std::vector<int>{9});
}

TEST_F(PictureRotationTest, AnyFiveTicksInARowShowFiveDifferentPictures)
{
    std::mt19937 engine(12345);
    // Keeps the top 24 bits and scales them by 2^-24, giving a float exactly in [0, 1).
    rotation->SetRandomSource({[] {}, [&engine] { return float(engine() >> 8) * 0x1p-24f; }});
    std::vector<int> shown;
    for (int tick = 0; tick < 400; ++tick) {
        SCOPED_TRACE(tick);
        const int element = Tick();
        ASSERT_GE(element, 1);  // exactly one in view, never element 0
        EXPECT_FALSE(Picture(element)->pixmap().isNull());
        shown.push_back(element);
    }
    // Checks every window of five consecutive ticks, which overlap, so the no-repeat rule holds
    // across the whole run.
    for (size_t i = 0; i + 5 <= shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::set<int>(shown.begin() + i, shown.begin() + i + 5).size(), 5u);
    }
    // Over 400 ticks every element but 0 appears, so the history never starves any picture.
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ClockSeededRandom, DrawsOnlyFromZeroUpToOne)
{
    RandomSource random = shell::ClockSeededRandom();
    std::set<int> tenths;
    for (int i = 0; i < 2000; ++i) {
        if (i % 100 == 0)
            random.reseed();
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // Buckets draws by tenth; ten distinct buckets show the range is spread across [0, 1).
        tenths.insert(int(double(r) * 10));
    }
    EXPECT_EQ(tenths.size(), 10u);
}

}  // namespace
}  // namespace zelvo::test
