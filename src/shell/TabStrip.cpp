#include "shell/TabStrip.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace zelvo::shell {

namespace {

constexpr int kPadding = 11;

}  // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent)
{
    // It holds the focus after a switch and is a Tab stop, showing the focus on the selected tab.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
}

void TabStrip::setHeaderHeight(int pixels)
{
    headerHeight_ = pixels;
    Layout();
}

int TabStrip::addTab(const QString& caption, const QString& toolTip)
{
    captions_ << caption;
    toolTips_ << toolTip;
    widths_ << TabWidth(caption);
    if (current_ < 0)
        current_ = 0;
    Layout();
    return captions_.size() - 1;
}

int TabStrip::TabWidth(const QString& caption) const
{
    return fontMetrics().horizontalAdvance(caption) + 2 * kPadding;
}

int TabStrip::rowHeight() const
{
    return fontMetrics().height() + 8;
}

QRect TabStrip::tabRect(int index) const
{
    return rects_.value(index);
}

void TabStrip::setCurrentIndex(int index)
{
    if (index < 0 || index >= captions_.size() || index == current_)
        return;
    current_ = index;
    Layout();
    emit currentChanged(index);
}

void TabStrip::Layout()
{
    // Fill rows left to right; each full row is stretched to the strip's width.
    rects_.clear();
    const int available = std::max(1, width());
    QList<QList<int>> rows(1);
    int used = 0;
    for (int i = 0; i < captions_.size(); ++i) {
        const int w = widths_[i];
        if (used > 0 && used + w > available) {
            rows.append(QList<int>());
            used = 0;
        }
        rows.last().append(i);
        used += w;
    }
    // As on the desktop's own multi-row tabs, the selected tab's row lies next to the panels.
    for (int r = 0; r + 1 < rows.size(); ++r) {
        if (rows[r].contains(current_)) {
            std::rotate(rows.begin(), rows.begin() + r + 1, rows.end());
            break;
        }
    }
    QList<QRect> rects(captions_.size());
    const int h = rowHeight();
    const int top = headerHeight_ - rows.size() * h;
    for (int r = 0; r < rows.size(); ++r) {
        int natural = 0;
        for (int i : rows[r])
            natural += widths_[i];
        const bool stretch = rows.size() > 1;
        int x = 0;
        for (int n = 0; n < rows[r].size(); ++n) {
            const int i = rows[r][n];
            int w = widths_[i];
            if (stretch)
                w = n + 1 == rows[r].size() ? available - x : w * available / std::max(1, natural);
            rects[i] = QRect(x, top + r * h, w, h);
            x += w;
        }
    }
    rects_ = rects;
    update();
}

int TabStrip::TabAt(const QPoint& pos) const
{
    for (int i = 0; i < rects_.size(); ++i)
        if (rects_[i].contains(pos))
            return i;
    return -1;
}

bool TabStrip::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int i = TabAt(help->pos());
        if (i >= 0 && !toolTips_[i].isEmpty())
            QToolTip::showText(help->globalPos(), toolTips_[i], this, rects_[i]);
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::FontChange) {
        for (int i = 0; i < captions_.size(); ++i)
            widths_[i] = TabWidth(captions_[i]);
        Layout();
    }
    return QWidget::event(event);
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    // The body's frame runs under the tabs; the selected tab covers its top line.
    QStyleOptionTabWidgetFrame body;
    body.initFrom(this);
    body.shape = QTabBar::RoundedNorth;
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    body.rect = rect().adjusted(0, headerHeight_ - overlap, 0, 0);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, body);

    // The selected tab last, so it lies over its neighbours' edges.
    QList<int> order;
    for (int i = 0; i < captions_.size(); ++i)
        if (i != current_)
            order << i;
    if (current_ >= 0)
        order << current_;
    for (int i : order) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.rect = rects_[i];
        option.shape = QTabBar::RoundedNorth;
        option.position = QStyleOptionTab::Middle;
        option.state &= ~QStyle::State_HasFocus;
        if (i == current_) {
            option.state |= QStyle::State_Selected;
        } else {
            // A shade darker than the selected tab and the body, so the one in use stands out.
            option.rect.adjust(0, 2, 0, 0);
            painter.fillRect(option.rect.adjusted(1, 1, -1, 0), palette().color(QPalette::Window).darker(112));
        }
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        // The caption over the tab's whole width, never clipped by the style's inner margins.
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(option.rect, Qt::AlignCenter, captions_[i]);
        if (i == current_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            const QRect text = painter.boundingRect(option.rect, Qt::AlignCenter, captions_[i]);
            focus.rect = text.adjusted(-3, 0, 3, 0) & option.rect.adjusted(2, 2, -2, -1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setCurrentIndex(TabAt(event->position().toPoint()));
}

// Left and Right select the tab before or after in tab order, whichever row it lies in; there is
// none before the first or after the last.
void TabStrip::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0 || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    setCurrentIndex(current_ + step);
}

void TabStrip::focusInEvent(QFocusEvent*)
{
    update();
}

void TabStrip::focusOutEvent(QFocusEvent*)
{
    update();
}

void TabStrip::resizeEvent(QResizeEvent*)
{
    Layout();
}

}  // namespace zelvo::shell
