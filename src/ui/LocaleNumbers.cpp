#include "ui/LocaleNumbers.h"

#include <QLocale>

namespace zelvo::ui {

runtime::NumberFormat CurrentNumberFormat()
{
    const QLocale locale;
    runtime::NumberFormat format;
    format.decimalPoint = locale.decimalPoint().toStdString();
    format.groupSeparator = locale.groupSeparator().toStdString();
    return format;
}

}  // namespace zelvo::ui
