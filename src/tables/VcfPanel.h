#pragma once

#include <QObject>

namespace zelvo::tables {

class VcfPanel : public QObject {
    Q_OBJECT
public:
    explicit VcfPanel(QWidget* panel);
};

}  // namespace zelvo::tables
