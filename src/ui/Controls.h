#pragma once

#include "ui/Colours.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;

namespace zelvo::ui {

// A text box whose Click is a mouse click only: entering it with Tab or typing raises nothing.
// A read-only one shows a focus frame while it has the focus.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A command button whose caption wraps onto more lines when it does not fit, as the design's
// buttons do; text() stays the caption as designed.
class Button : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An option button as the design has them: a click anywhere on it selects it, and its caption
// wraps onto a second line when one line is too narrow for it; text() stays the caption as designed.
class Option : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;
    // Keeps the Tab stops of its group as designed when it takes the focus.
    void focusInEvent(QFocusEvent* event) override;
};

// Factories for the design's controls. Each sets the objectName to the design's name, places the
// control in its container at the twips given, and applies the shared look of its kind.

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const Twips& at);

// A panel label as the design gives it: MS Sans Serif at a size and style; a title is transparent,
// wrapped and in the window-text colour, any other label has the panel's grey.
struct LabelDesign {
    const char* name;
    const char* caption;  // UTF-8
    Twips at;
    qreal points = 8.25;
    int style = 0;        // FontStyle flags
    bool title = false;
    bool centred = false;
    bool wrap = false;    // a caption longer than the label goes on to further lines
};
QLabel* MakeLabel(QWidget* parent, const LabelDesign& design);

// Input box: light yellow, centred, MS Sans Serif 9.75 pt; maxLength 0 means no limit.
TextBox* MakeInputBox(QWidget* parent, const char* name, const Twips& at, int maxLength = 0);

// Result box: grey, read-only, centred, MS Sans Serif 9.75 pt bold, not a tab stop.
TextBox* MakeResultBox(QWidget* parent, const char* name, const Twips& at,
                       std::uint32_t background = kResultGrey);

Button* MakeButton(QWidget* parent, const char* name, const QString& caption, const Twips& at);

// Option and check boxes: the panel's grey, not tab stops unless the caller says otherwise.
QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption, const Twips& at);
QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption, const Twips& at);

// Runs handler when the user selects the option or ticks/clears the box, by mouse or key. Connect
// after the designed state is set, so that state raises nothing.
template <typename Handler>
void OnUserClick(QRadioButton* option, QObject* receiver, Handler handler)
{
    QObject::connect(option, &QAbstractButton::toggled, receiver, [handler](bool on) {
        if (on)
            handler();
    });
}

// A frame with a caption, in the panel's grey; its children are placed relative to it.
QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, const Twips& at);

// A thin vertical or horizontal line between two points (twips).
QFrame* MakeLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2);

void SetBackground(QWidget* widget, std::uint32_t colour);
void SetTextColour(QWidget* widget, std::uint32_t colour);
// Reached by mouse and by code, never by the Tab key.
void NoTabStop(QWidget* widget);

}  // namespace zelvo::ui
