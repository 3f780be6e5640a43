#pragma once

#include <QStringList>
#include <QWidget>

namespace zelvo::shell {

// The window's tab strip: tabs in as many rows as their captions need within the strip's width,
// so all eight are in view at once (a one-row bar would hide half of them behind scroll arrows),
// above the body the panels lie in. The strip paints its whole area, headers and body, in its
// own face colour.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    int addTab(const QString& caption, const QString& toolTip = {});
    int count() const { return captions_.size(); }
    int currentIndex() const { return current_; }
    QString tabText(int index) const { return captions_.value(index); }
    QString tabToolTip(int index) const { return toolTips_.value(index); }
    QRect tabRect(int index) const;
    int rowHeight() const;
    // The tab rows end this far below the strip's top, where the body begins.
    void setHeaderHeight(int pixels);

    // Selecting a tab by code notifies exactly as a click does.
    void setCurrentIndex(int index);

signals:
    void currentChanged(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    int TabAt(const QPoint& pos) const;
    int TabWidth(const QString& caption) const;  // the caption's natural tab width

    QStringList captions_;
    QList<int> widths_;  // each caption's natural tab width, measured once per font
    QStringList toolTips_;
    QList<QRect> rects_;
    int current_ = -1;
    int headerHeight_ = 0;
};

}  // namespace zelvo::shell
