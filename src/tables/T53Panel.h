#pragma once

#include <QObject>

namespace zelvo::tables {

class T53Panel : public QObject {
    Q_OBJECT
public:
    explicit T53Panel(QWidget* panel);
};

}  // namespace zelvo::tables
