#include "ui/Look.h"

#include <QApplication>
#include <QStyleFactory>

namespace zelvo::ui {

QFont DesignFont(const QString& family, qreal points, int style)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

void InstallDesignLook()
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial", QStringList{"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial Narrow", QStringList{"Liberation Sans Narrow", "DejaVu Sans Condensed"});
    QFont::insertSubstitutions("Georgia", QStringList{"DejaVu Serif", "Liberation Serif"});
    QFont::insertSubstitutions("Terminal", QStringList{"DejaVu Sans Mono", "Liberation Mono"});
}

}  // namespace zelvo::ui
