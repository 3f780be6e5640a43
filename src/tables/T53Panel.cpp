#include "tables/T53Panel.h"

#include <QWidget>

namespace zelvo::tables {

T53Panel::T53Panel(QWidget* panel) : QObject(panel) {}

}  // namespace zelvo::tables
