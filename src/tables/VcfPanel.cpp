#include "tables/VcfPanel.h"

#include <QWidget>

namespace zelvo::tables {

VcfPanel::VcfPanel(QWidget* panel) : QObject(panel) {}

}  // namespace zelvo::tables
