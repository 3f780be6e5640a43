#pragma once

#include "runtime/NumericInput.h"

#include <QString>
#include <string>
#include <string_view>

namespace zelvo::ui {

// How the running program's locale (QLocale()) writes numbers, with QLocale::toDouble installed
// as the reader, so ParseNumber takes exactly what Qt takes and FormatDisplay writes what it reads.
// Worked out once per locale; a change of the default locale is followed on the next call.
const runtime::NumberFormat& CurrentNumberFormat();

// A number of the window's design (a start text, a list item, a value a tool tip names) in the
// locale of the window being built, so it reads back as the value it stands for; under en_US
// it stays the design's own text ("840.0").
QString DesignNumber(std::string_view plain, const runtime::NumberFormat& format = CurrentNumberFormat());
// A design text that names such a number ("Gas oil = %1"): "%1" stands for it; a text without
// "%1" is returned as it stands.
QString WithDesignNumber(const char* text, std::string_view plain,
                         const runtime::NumberFormat& format = CurrentNumberFormat());

inline std::string ToStd(const QString& text)
{
    return text.toStdString();
}

inline QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace zelvo::ui
