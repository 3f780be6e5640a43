// Draws the maker's pictures (the logo, the quality mark and the window icon) and writes them as
// PNG files into the folder given:
//   make-artwork resources/artwork
// They hold text, so they are drawn with the window's fonts: the design's families mapped as the
// window maps them. Drawing them here once keeps font lookups out of the window's start-up.
#include "shell/Artwork.h"
#include "ui/Look.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

using zelvo::ui::DesignFont;

// A drop of oil: the maker's device, used by the logo and the icon.
QPainterPath Drop(const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.center().x(), r.top());
    path.cubicTo(r.center().x() + r.width() * 0.15, r.top() + r.height() * 0.35, r.right(),
                 r.top() + r.height() * 0.5, r.right(), r.top() + r.height() * 0.68);
    path.arcTo(QRectF(r.left(), r.bottom() - r.width(), r.width(), r.width()), 0, -180);
    path.cubicTo(r.left(), r.top() + r.height() * 0.5, r.center().x() - r.width() * 0.15,
                 r.top() + r.height() * 0.35, r.center().x(), r.top());
    return path;
}

void PaintDrop(QPainter& p, const QRectF& r)
{
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, QColor(40, 90, 160));
    fill.setColorAt(1, QColor(10, 30, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(Drop(r));
}

// A picture of the given size on its ground, painted with antialiasing.
template <typename Paint>
QPixmap Drawn(QSize size, const QColor& ground, Paint paint)
{
    QPixmap pixmap(size);
    pixmap.fill(ground);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return pixmap;
}

// On the window's colour, where the header shows it.
QPixmap Logo()
{
    return Drawn(zelvo::shell::kLogoSize, QColor(255, 192, 128), [](QPainter& p) {
        PaintDrop(p, QRectF(6, 3, 24, 36));
        p.setPen(QColor(10, 30, 70));
        p.setFont(DesignFont("Georgia", 20, zelvo::ui::Bold | zelvo::ui::Italic));
        p.drawText(QRectF(38, 0, 120, 42), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zelvo"));
        p.setFont(DesignFont("Arial", 8));
        p.drawText(QRectF(140, 4, 132, 36), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   QStringLiteral("Petroleum Measurement\nand Inspection"));
    });
}

QPixmap Mark()
{
    return Drawn(zelvo::shell::kMarkSize, Qt::white, [](QPainter& p) {
        // A hexagonal seal: the maker's own quality mark.
        QPolygonF hexagon;
        for (int i = 0; i < 6; ++i) {
            const double a = (60.0 * i - 90.0) * 3.14159265358979 / 180.0;
            hexagon << QPointF(59.5 + 52 * std::cos(a), 62 + 52 * std::sin(a));
        }
        p.setPen(QPen(QColor(0, 110, 80), 5));
        p.setBrush(QColor(225, 245, 235));
        p.drawPolygon(hexagon);
        p.setPen(QPen(QColor(0, 110, 80), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(36, 62), QPointF(53, 80), QPointF(84, 44)}));
        p.setPen(QColor(0, 80, 60));
        p.setFont(DesignFont("Arial", 9, zelvo::ui::Bold));
        p.drawText(QRectF(0, 118, 119, 22), Qt::AlignCenter, QStringLiteral("QUALITY CHECKED"));
    });
}

QPixmap Icon()
{
    return Drawn(zelvo::shell::kIconSize, Qt::transparent, [](QPainter& p) {
        PaintDrop(p, QRectF(6, 1, 20, 30));
        p.setPen(Qt::white);
        p.setFont(DesignFont("Arial", 10, zelvo::ui::Bold));
        p.drawText(QRectF(6, 10, 20, 20), Qt::AlignCenter, QStringLiteral("Z"));
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-artwork FOLDER\n");
        return 2;
    }
    zelvo::ui::InstallDesignLook();
    using namespace zelvo::shell;
    const struct {
        const char* file;
        QPixmap pixmap;
    } artwork[] = {
        {kLogoFile, Logo()},
        {kMarkFile, Mark()},
        {kIconFile, Icon()},
    };
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    for (const auto& [file, pixmap] : artwork) {
        const QString path = folder + '/' + QString::fromLatin1(file);
        const QImage image = pixmap.toImage();
        const bool ok = image.save(path, "PNG") && QImage(path).convertToFormat(image.format()) == image;
        std::printf("%-24s %s %d x %d\n", file, ok ? "ok  " : "FAIL", image.width(), image.height());
        failures += ok ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
