#pragma once

#include "runtime/NumericInput.h"

#include <QString>
#include <string>

namespace zelvo::ui {

// How the running program's locale (QLocale()) writes numbers, with QLocale::toDouble installed
// as the reader, so ParseNumber takes exactly what Qt takes and FormatDisplay writes what it reads.
runtime::NumberFormat CurrentNumberFormat();

inline std::string ToStd(const QString& text)
{
    return text.toStdString();
}

inline QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace zelvo::ui
