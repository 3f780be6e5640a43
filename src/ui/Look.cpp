#include "ui/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QStyleFactory>

#include <initializer_list>

namespace zelvo::ui {

namespace {

// The design's font families and the metric-compatible ones that stand in where they are not
// installed, best first.
struct DesignFamily {
    const char* family;
    std::initializer_list<const char*> standIns;
};

const DesignFamily kDesignFamilies[] = {
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    {"Arial Narrow", {"Liberation Sans Narrow", "DejaVu Sans Condensed"}},
    {"Georgia", {"DejaVu Serif", "Liberation Serif"}},
    {"Terminal", {"DejaVu Sans Mono", "Liberation Mono"}},
};

// The design family of that name, if it is one.
const DesignFamily* FindDesignFamily(const QString& family)
{
    for (const DesignFamily& design : kDesignFamilies)
        if (family.compare(QLatin1String(design.family), Qt::CaseInsensitive) == 0)
            return &design;
    return nullptr;
}

// The installed family a design family is drawn in: itself, else its first stand-in that is
// installed. Qt would reach the same one through the substitutions, but only after asking the
// system for a sorted list of fallbacks at every size and style, which made the first paint
// noticeably slower.
QString InstalledFamily(const QString& family)
{
    static QHash<QString, QString> resolved;
    if (const auto found = resolved.constFind(family); found != resolved.cend())
        return *found;
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&](const QString& name) { return installed.contains(name, Qt::CaseInsensitive); };
    QString result = family;
    if (const DesignFamily* design = FindDesignFamily(family); design && !isInstalled(family)) {
        for (const char* standIn : design->standIns)
            if (isInstalled(QLatin1String(standIn))) {
                result = QLatin1String(standIn);
                break;
            }
    }
    resolved.insert(family, result);
    return result;
}

}  // namespace

QFont DesignFont(const QString& family, qreal points, int style)
{
    QFont font(InstalledFamily(family));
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
    // For text that names the design's families itself (the reference document's markup).
    for (const DesignFamily& design : kDesignFamilies) {
        QStringList standIns;
        for (const char* standIn : design.standIns)
            standIns << QLatin1String(standIn);
        QFont::insertSubstitutions(QLatin1String(design.family), standIns);
    }
}

}  // namespace zelvo::ui
