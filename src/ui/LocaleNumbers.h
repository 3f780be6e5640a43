#pragma once

#include "runtime/NumericInput.h"

#include <QString>
#include <string>

namespace zelvo::ui {

// The separators of the running program's locale (QLocale()).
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
