#pragma once

#include "runtime/NumericInput.h"

#include <QString>
#include <optional>
#include <string>

class QLineEdit;

namespace zelvo::ui {

// The separators of the running program's locale (QLocale()).
runtime::NumberFormat CurrentNumberFormat();

// A box's text as a number under the locale; nullopt when it holds none.
std::optional<runtime::Number> BoxNumber(const QLineEdit* box);

inline std::string ToStd(const QString& text)
{
    return text.toStdString();
}

inline QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace zelvo::ui
