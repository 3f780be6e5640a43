#include "ui/Controls.h"

#include "ui/Look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QPushButton>
#include <QRadioButton>

namespace zelvo::ui {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // The toolkit draws no caret in a read-only box, so an empty one that has the focus (a
    // result the Tab key stops on) would look just like one that has not.
    if (!isReadOnly() || !hasFocus())
        return;
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Drawn whatever way the focus came, not only after a key had moved it.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.backgroundColor = palette().color(QPalette::Base);
    focus.rect = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(1, 1, -1, -1);
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void Button::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

void Option::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    if (fontMetrics().horizontalAdvance(text()) <= area.width()) {
        QRadioButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

void Option::focusInEvent(QFocusEvent* event)
{
    // The toolkit makes the focused option its group's only Tab stop. The options keep their
    // designed Tab stops instead; the window's Tab key enters a group at its selected option.
    QList<QPair<QAbstractButton*, Qt::FocusPolicy>> designed;
    for (QAbstractButton* b : parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        designed.append({b, b->focusPolicy()});
    QRadioButton::focusInEvent(event);
    for (const auto& [button, policy] : designed)
        button->setFocusPolicy(policy);
}

void SetBackground(QWidget* widget, std::uint32_t colour)
{
    // Only the control's own face takes the colour: a container's colour must not reach the
    // white fields of its pickers and indicators, nor the face of its plain buttons.
    QPalette palette = widget->palette();
    const QColor c = DesignColour(colour);
    palette.setColor(QPalette::Window, c);
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget))
        palette.setColor(QPalette::Base, c);
    if (qobject_cast<QAbstractButton*>(widget))  // a button's face, an option's caption ground
        palette.setColor(QPalette::Button, c);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, std::uint32_t colour)
{
    QPalette palette = widget->palette();
    const QColor c = DesignColour(colour);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::ButtonText, c);
    widget->setPalette(palette);
}

void NoTabStop(QWidget* widget)
{
    widget->setFocusPolicy(Qt::ClickFocus);
}

namespace {

template <typename W>
W* Named(W* widget, const char* name, const Twips& at)
{
    widget->setObjectName(QString::fromLatin1(name));
    Place(widget, at);
    return widget;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const Twips& at)
{
    auto* label = Named(new QLabel(caption, parent), name, at);
    label->setFont(DesignFont("MS Sans Serif", 8.25));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const LabelDesign& design)
{
    QLabel* label = MakeLabel(parent, design.name, QString::fromUtf8(design.caption), design.at);
    label->setFont(DesignFont("MS Sans Serif", design.points, design.style));
    if (design.centred)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (design.wrap)
        label->setWordWrap(true);
    if (design.title) {
        label->setWordWrap(true);
        SetTextColour(label, kWindowText);
    } else {
        SetBackground(label, kPanelGrey);
    }
    return label;
}

TextBox* MakeInputBox(QWidget* parent, const char* name, const Twips& at, int maxLength)
{
    auto* box = Named(new TextBox(parent), name, at);
    box->setFont(DesignFont("MS Sans Serif", 9.75));
    box->setAlignment(Qt::AlignCenter);
    SetBackground(box, kInputYellow);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

TextBox* MakeResultBox(QWidget* parent, const char* name, const Twips& at, std::uint32_t background)
{
    auto* box = Named(new TextBox(parent), name, at);
    box->setFont(DesignFont("MS Sans Serif", 9.75, Bold));
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    SetBackground(box, background);
    NoTabStop(box);
    return box;
}

Button* MakeButton(QWidget* parent, const char* name, const QString& caption, const Twips& at)
{
    auto* button = Named(new Button(caption, parent), name, at);
    button->setFont(DesignFont("MS Sans Serif", 8.25));
    button->setAutoDefault(false);
    return button;
}

namespace {

class TightIndicatorStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing)
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The design's option and check captions were fitted to a narrower face than the installed one;
// an indicator closer to its caption keeps the last letters in view at the designed widths.
void TightenIndicator(QAbstractButton* button)
{
    // One style for the whole run; the application owns it, so it outlives every window.
    static QPointer<QStyle> style;
    if (!style) {
        style = new TightIndicatorStyle;
        style->setParent(qApp);
    }
    button->setStyle(style);
}

// Options and check boxes share their look: grey, tight indicator, no tab stop.
template <typename Indicator>
Indicator* MakeIndicatorButton(QWidget* parent, const char* name, const QString& caption, const Twips& at)
{
    auto* button = Named(new Indicator(caption, parent), name, at);
    button->setFont(DesignFont("MS Sans Serif", 8.25));
    SetBackground(button, kPanelGrey);
    TightenIndicator(button);
    NoTabStop(button);
    return button;
}

}  // namespace

QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption, const Twips& at)
{
    return MakeIndicatorButton<Option>(parent, name, caption, at);
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption, const Twips& at)
{
    return MakeIndicatorButton<QCheckBox>(parent, name, caption, at);
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, const Twips& at)
{
    auto* frame = Named(new QGroupBox(caption, parent), name, at);
    frame->setFont(DesignFont("MS Sans Serif", 8.25));
    SetBackground(frame, kPanelGrey);
    return frame;
}

QFrame* MakeLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    const bool vertical = x1 == x2;
    line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    if (vertical)
        line->setGeometry(Px(x1) - 1, Px(std::min(y1, y2)), 2, Px(std::abs(y2 - y1)));
    else
        line->setGeometry(Px(std::min(x1, x2)), Px(y1) - 1, Px(std::abs(x2 - x1)), 2);
    return line;
}

}  // namespace zelvo::ui
