/*
 * Parses a line edit's text as a number using the default locale's decimal point and group
 * separator.
 */
#include "shell/ui/LocaleNumbers.h"

#include <QLineEdit>
#include <QLocale>

namespace zelvo::ui {

runtime::NumberFormat CurrentNumberFormat()
{
    // The locale is read afresh on each call, so a changed default locale takes effect.
    const QLocale locale;
    runtime::NumberFormat format;
    format.decimalPoint = locale.decimalPoint().toStdString();
    format.groupSeparator = locale.groupSeparator().toStdString();
    return format;
}

std::optional<runtime::Number> BoxNumber(const QLineEdit* box)
{
    return runtime::ParseNumber(box->text().toStdString(), CurrentNumberFormat());
}

}  // namespace zelvo::ui
