#pragma once

#include <QFont>
#include <QStringList>
#include <QString>

namespace zelvo::ui {

enum FontStyle { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// A font of the design by its family name there ("MS Sans Serif", "Arial", ...); the families
// are mapped to installed metric-compatible ones once, by InstallFontSubstitutions.
QFont DesignFont(const QString& family, qreal points, int style = Plain);

// Call once after the application object exists.
void InstallFontSubstitutions();

}  // namespace zelvo::ui
