#pragma once

#include "ui/Controls.h"

#include <QLabel>
#include <span>

class QGroupBox;

namespace zelvo::ui {

// A panel's design as tables: one row per control, written with designated initializers
// ({.name = "OptVCFTableA", .caption = "54A - Crude Oils", .at = {...}, .selected = true}),
// and one call that builds the rows in order. P is the panel class whose members and
// handlers the rows name. Handlers are connected after the designed state is set, so building
// raises none of them.

// Labels: see LabelDesign in Controls.h.
inline void MakeLabels(QWidget* container, std::span<const LabelDesign> rows)
{
    for (const LabelDesign& row : rows)
        MakeLabel(container, row);
}

template <typename P>
struct OptionRow {
    const char* name;
    const char* caption;  // UTF-8
    Twips at;
    bool selected = false;
    QRadioButton* P::*member = nullptr;
    void (P::*click)() = nullptr;       // the user selects it
    int index = -1;                     // element of a control array: the handler below gets it
    void (P::*clickAt)(int) = nullptr;
};

template <typename P>
void MakeOptions(P* panel, QWidget* container, std::span<const OptionRow<P>> rows)
{
    for (const OptionRow<P>& row : rows) {
        QRadioButton* option = MakeOption(container, row.name, QString::fromUtf8(row.caption), row.at);
        option->setChecked(row.selected);
        if (row.member)
            panel->*row.member = option;
        if (row.click)
            OnUserClick(option, panel, [panel, click = row.click] { (panel->*click)(); });
        if (row.clickAt)
            OnUserClick(option, panel, [panel, click = row.clickAt, i = row.index] { (panel->*click)(i); });
    }
}

// Input boxes, built in their tab order.
template <typename P>
struct InputRow {
    const char* name;
    Twips at;
    int maxLength = 0;                  // typed characters at most; 0 for no limit
    TextBox* P::*member = nullptr;
    void (P::*change)() = nullptr;      // every text change, typed or by the program
    void (P::*click)() = nullptr;       // a mouse click only
    int index = -1;                     // element of a control array: the handlers below get it
    void (P::*changeAt)(int) = nullptr;
    void (P::*clickAt)(int) = nullptr;
};

template <typename P>
void MakeInputs(P* panel, QWidget* container, std::span<const InputRow<P>> rows)
{
    QWidget* previous = nullptr;
    for (const InputRow<P>& row : rows) {
        TextBox* box = MakeInputBox(container, row.name, row.at, row.maxLength);
        if (row.member)
            panel->*row.member = box;
        if (row.change)
            QObject::connect(box, &QLineEdit::textChanged, panel, [panel, f = row.change] { (panel->*f)(); });
        if (row.changeAt)
            QObject::connect(box, &QLineEdit::textChanged, panel,
                             [panel, f = row.changeAt, i = row.index] { (panel->*f)(i); });
        if (row.click)
            QObject::connect(box, &TextBox::clicked, panel, [panel, f = row.click] { (panel->*f)(); });
        if (row.clickAt)
            QObject::connect(box, &TextBox::clicked, panel, [panel, f = row.clickAt, i = row.index] { (panel->*f)(i); });
        if (previous)
            QWidget::setTabOrder(previous, box);
        previous = box;
    }
}

// Result boxes: grey, read-only, no maximum length (it would cut what the program writes).
template <typename P>
struct ResultRow {
    const char* name;
    Twips at;
    TextBox* P::*member = nullptr;
    std::uint32_t background = kResultGrey;
    void (P::*click)() = nullptr;  // a mouse click only
};

template <typename P>
void MakeResults(P* panel, QWidget* container, std::span<const ResultRow<P>> rows)
{
    for (const ResultRow<P>& row : rows) {
        TextBox* box = MakeResultBox(container, row.name, row.at, row.background);
        if (row.member)
            panel->*row.member = box;
        if (row.click)
            QObject::connect(box, &TextBox::clicked, panel, [panel, f = row.click] { (panel->*f)(); });
    }
}

}  // namespace zelvo::ui
