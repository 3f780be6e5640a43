#pragma once

#include <QFont>
#include <QStringList>
#include <QString>

namespace zelvo::ui {

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// A font of the design by its family name there ("MS Sans Serif", "Arial", ...), in that family
// where it is installed and otherwise in an installed metric-compatible one.
QFont DesignFont(const QString& family, qreal points, int style = Plain);

// Call once after the application object exists: maps the design's font families and sets the
// classic desktop style the layout was drawn for (frame captions on the frame's line, bevelled
// buttons in their own colours).
void InstallDesignLook();

}  // namespace zelvo::ui
