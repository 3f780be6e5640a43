/*
 * Builds the pipeline calculation panel. It has three pipe sections in columns, each with a
 * diameter combo and boxes for length, branches, bends and rise, plus common liquid rows, two
 * frames of result pairs with their own Calculate buttons, a horsepower box, a regime note and a
 * reference document that slides into view. Every box lives in txtPipeHText_ by index: 0–11 the
 * section grid, 12–16 the common rows, 17–20 the frame pairs, 21–23 the Reynolds numbers and 24
 * the horsepower. Texts() copies these and the combos for module_, which runs the flow or the
 * pressure calculation. Clicking a box or editing a combo empties results, and the document loads
 * its HTML only on first opening.
 */
#include "pipeline/PipeFlowPanel.h"

#include "ui/Controls.h"
#include "ui/Design.h"
#include "ui/Focus.h"
#include "ui/Look.h"
#include "ui/LocaleNumbers.h"
#include "ui/ShowOutcome.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextBrowser>

namespace zelvo::pipeline {

using namespace zelvo::ui;

namespace {

// These are the left edges of the three section columns. Section s's combo and boxes all share
// kSectionLefts[s].
constexpr int kSectionLefts[] = {2400, 3360, 4320};
constexpr int kCellWidth = 855;
constexpr int kCellHeight = 285;
constexpr int kComboHeight = 315;
// This is the note's fixed line height. Five lines take 5 × 135 = 675, which fits inside the
// note's height of 975.
constexpr int kNoteLineTwips = 135;

// The reference document's place on the window when open; parked it keeps its top.
constexpr int kReferenceLeft = 5760;
constexpr int kCloseLeft = 6240;

// These are the diameters offered in each combo, as design text. DesignNumber localises each one
// before it is added.
constexpr const char* kDiameters[] = {"20.9",  "26.6",  "52.5",  "62.7",  "77.9",  "102.3", "154.1", "202.7",
                                      "254.5", "304.8", "336.6", "387.4", "438.2", "489.0", "590.6", "895.4"};

// The regime note, every line ended by a line break, blanks as they stand.
constexpr const char* kRegimeNote = "Re<2000: Hagen-Poiseuille\n"
                                    "Re>2000: Darcy-Weisbach\n"
                                    "         f  2000<Re<4000: Chue \n"
                                    "            Re>4000: \n"
                                    "            Colebrooke-White\n";

QString BoxName(int index)
{
    return ToQt(PipeHBox(index));
}

// Boxes of this panel show the window's own font, centred.
void UseWindowFont(QWidget* box)
{
    box->setFont(DesignFont("MS Sans Serif", 8.25));
}

}  // namespace

// BuildOthers walks every entry of txtPipeHText_, and SetTabOrder reads the combos and boxes. Both
// must therefore run after BuildSections and BuildFrames have filled them.
PipeFlowPanel::PipeFlowPanel(const PanelContext& context, QWidget* parent) : Panel(parent)
{
    // Created back to front: the horsepower box lies in front of its frame.
    BuildLabels();
    BuildSections();
    BuildFrames();
    BuildOthers();
    SetTabOrder();
    // Without an overlay surface, the document and its Close button become children of the panel
    // itself, and OverlayControls then reports none.
    BuildReference(context.overlay ? context.overlay : this);
}

void PipeFlowPanel::BuildLabels()
{
    static const LabelDesign kLabels[] = {
        {.name = "Label5", .caption = "Pipeline Calculations", .at = {0, 0, 2895, 375}, .points = 12,
         .style = Bold | Underline, .title = true},
        {.name = "lblPipeHLabel_15", .caption = "Inlet", .at = {2640, 120, 495, 255}, .centred = true},
        {.name = "lblPipeHLabel_16", .caption = "2nd section", .at = {3360, 120, 855, 375}, .wrap = true},
        {.name = "lblPipeHLabel_18", .caption = "3rd section (in series)", .at = {4320, 120, 1575, 255}, .wrap = true},
        {.name = "lblPipeHLabel_0", .caption = "Pipe ID (mm)", .at = {120, 360, 1575, 255}},
        {.name = "lblPipeHLabel_2", .caption = "Pipe Length (m)", .at = {120, 720, 1575, 255}},
        {.name = "lblPipeHLabel_12", .caption = "Number of \"T\" Branches and Lift Check Valves",
         .at = {120, 960, 2295, 495}, .wrap = true},
        {.name = "lblPipeHLabel_7", .caption = "Number of 90° Bends (R/D=3)", .at = {120, 1440, 2295, 255}},
        {.name = "lblPipeHLabel_14", .caption = "Section Outlet Above Inlet (m)", .at = {120, 1800, 2295, 375}, .wrap = true},
        {.name = "lblPipeHLabel_13", .caption = "Reynold number (Re)", .at = {120, 2160, 2055, 255}},
        {.name = "lblPipeHLabel_5", .caption = "Liquid Head at Outlet (m)", .at = {120, 2520, 2295, 375}},
        {.name = "lblPipeHLabel_3", .caption = "Pipe Abs Roughness  (mm)", .at = {120, 2880, 2175, 255}},
        {.name = "lblPipeHLabel_1", .caption = "Liquid Kinematic Viscosity (cS)", .at = {120, 3240, 2295, 255}},
        {.name = "lblPipeHLabel_4", .caption = "Liquid Density (kg/m3)", .at = {120, 3600, 2295, 255}},
        {.name = "lblPipeHLabel_6", .caption = "Number of Pipelines (parallel)", .at = {120, 3960, 2295, 255}},
    };
    MakeLabels(this, kLabels);
}

void PipeFlowPanel::BuildSections()
{
    const runtime::NumberFormat format = CurrentNumberFormat();
    for (int s = 0; s < 3; ++s) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(ToQt(PipeHCombo(s)));
        combo->setEditable(true);
        // Typed text is taken as it stands: no completion from the list, nothing added to it.
        combo->setCompleter(nullptr);
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const char* d : kDiameters)
            combo->addItem(DesignNumber(d, format));
        // The prompt is edit text, not a list item. Because it is set before the connections
        // below, neither it nor the items fire the change handler during construction.
        combo->setEditText("Select or Input");
        combo->lineEdit()->setCursorPosition(0);  // the start of the text in view, as designed
        UseWindowFont(combo);
        SetBackground(combo, kInputYellow);
        Place(combo, {kSectionLefts[s], 360, kCellWidth, kComboHeight});
        // editTextChanged fires for typing and for picks alike. activated also fires when the user
        // picks the item already shown, so a repeat pick still empties the results.
        connect(combo, &QComboBox::editTextChanged, this, [this, s] { ComPipeHText_Change(s); });
        connect(combo, &QComboBox::activated, this, [this, s] { ComPipeHText_Click(s); });
        ComPipeHText_[static_cast<std::size_t>(s)] = combo;
    }

    // Rows of the grid: box s + 3 × row of section s; then the common rows, one box each. A tip's
    // "%1" is the box's design number, written as the box shows it.
    struct Row {
        int first;
        int top;
        const char* text;
        const char* tip;
        bool tipOnFirstOnly;
    };
    // A row with no design text, which is the length row, starts empty instead of going through
    // DesignNumber.
    const auto designText = [&format](const Row& row) { return *row.text ? DesignNumber(row.text, format) : QString(); };
    static const Row kGrid[] = {
        {0, 720, "", nullptr, false},
        {3, 1080, "0", "items in each pipe", true},
        {6, 1440, "0", "bends in each pipe", false},
        {9, 1800, "0", "Pipe incline: -ve if the inlet is above the outlet", false},
    };
    for (const Row& row : kGrid) {
        for (int s = 0; s < 3; ++s) {
            const int i = row.first + s;
            TextBox* box = MakeInputBox(this, ToStd(BoxName(i)).c_str(), {kSectionLefts[s], row.top, kCellWidth, kCellHeight});
            box->setText(designText(row));
            // tipOnFirstOnly puts the branches tip on the inlet box only; the other rows give a
            // tip to every section.
            if (row.tip && (s == 0 || !row.tipOnFirstOnly))
                box->setToolTip(row.tip);
            // The calculate handler counts a box by its section's Tag.
            if (s > 0)
                box->setProperty("Tag", QString::number(s + 1));
            txtPipeHText_[static_cast<std::size_t>(i)] = box;
        }
    }
    static const Row kCommon[] = {
        {12, 2520, "0", "Include height of liquid in tank", false},
        {13, 2880, "0.15", "%1 = galvanised/corroded steel pipe", false},
        {14, 3240, "10", "Viscosity at liquid observed temperture (Gas oil = %1)", false},
        {15, 3600, "840.0", "Density at liquid observed temperature (Gas oil = %1)", false},
        {16, 3960, "1", "No of pipelines with common inlet", false},
    };
    for (const Row& row : kCommon) {
        TextBox* box = MakeInputBox(this, ToStd(BoxName(row.first)).c_str(), {2400, row.top, kCellWidth, kCellHeight});
        box->setText(designText(row));
        // WithDesignNumber fills the tip's %1 with the row's design number in the locale's form,
        // so the roughness tip shows 0.15 as the box does.
        box->setToolTip(WithDesignNumber(row.tip, row.text, format));
        txtPipeHText_[static_cast<std::size_t>(row.first)] = box;
    }
    // Boxes 21–23 are result boxes on the Reynolds row at top 2160, one per section.
    for (int s = 0; s < 3; ++s)
        txtPipeHText_[static_cast<std::size_t>(21 + s)] = MakeResultBox(
            this, ToStd(BoxName(21 + s)).c_str(), {kSectionLefts[s], 2160, kCellWidth, kCellHeight}, kPanelGrey);
}

void PipeFlowPanel::BuildFrames()
{
    struct Pair {
        int index;  // of the frame, and of the calculate button under it
        const char* caption;
        int top;
        int firstBox;
        const char* units[2];
        int unitWidths[2];
        const char* tips[2];
    };
    static const Pair kPairs[] = {
        {1, "Inlet Pressure", 360, 17, {"mtrs head", "kPa"}, {735, 495}, {nullptr, nullptr}},
        {0, "Outlet Rates", 1800, 19, {"mtrs/sec", "kl/hour"}, {735, 615},
         {"Outlet velocity for each pipeline", "Total for all pipelines"}},
    };
    // kUnitLabels[frame][k] is the design number of a unit label: frame 1, inlet pressure, uses 10
    // and 11; frame 0, outlet rates, uses 8 and 9.
    static constexpr int kUnitLabels[2][2] = {{10, 11}, {8, 9}};
    for (const Pair& pair : kPairs) {
        QGroupBox* frame = MakeFrame(this, ToStd(QStringLiteral("Frame1_%1").arg(pair.index)).c_str(), pair.caption,
                                     {5280, pair.top, 2055, 975});
        frame->setFont(DesignFont("MS Sans Serif", 8.25, Bold));
        for (int k = 0; k < 2; ++k) {
            const int i = pair.firstBox + k;
            const int top = k == 0 ? 240 : 600;
            TextBox* box = MakeInputBox(frame, ToStd(BoxName(i)).c_str(), {240, top, kCellWidth, kCellHeight});
            if (pair.tips[k])
                box->setToolTip(pair.tips[k]);
            txtPipeHText_[static_cast<std::size_t>(i)] = box;
            const QString unit = QStringLiteral("lblPipeHLabel_%1").arg(kUnitLabels[pair.index][k]);
            QLabel* label = MakeLabel(frame, ToStd(unit).c_str(), pair.units[k], {1200, top, pair.unitWidths[k], 255});
            label->setFont(DesignFont("MS Sans Serif", 8.25));
        }

        // Each button shares its frame's index, so CmdPipeHCalc_[0] sits under Outlet Rates and
        // CmdPipeHCalc_[1] under Inlet Pressure.
        Button* calculate = MakeButton(this, ToStd(QStringLiteral("CmdPipeHCalc_%1").arg(pair.index)).c_str(),
                                       "Calculate", {5280, pair.top + 960, 1455, 375});
        NoTabStop(calculate);
        connect(calculate, &QPushButton::clicked, this, [this, i = pair.index] { CmdPipeHCalc_Click(i); });
        CmdPipeHCalc_[static_cast<std::size_t>(pair.index)] = calculate;
    }
}

void PipeFlowPanel::BuildOthers()
{
    MakeFrame(this, "FrmPipeH", "Hydraulic Horsepower", {3360, 2760, 1815, 615});
    txtPipeHText_[24] = MakeResultBox(this, "txtPipeHText_24", {3720, 3000, 1095, 285}, kPanelGrey);

    // Every box, results included, gets the window font and a click handler that carries its
    // index. This loop needs every entry set by now.
    for (int i = 0; i < static_cast<int>(txtPipeHText_.size()); ++i) {
        TextBox* box = txtPipeHText_[static_cast<std::size_t>(i)];
        UseWindowFont(box);
        connect(box, &TextBox::clicked, this, [this, i] { txtPipeHText_Click(i); });
    }

    Command1_2_ = MakeButton(this, "Command1_2", "Typical Values", {3360, 3600, 975, 495});
    // The shared handler ignores the index it is given.
    connect(Command1_2_, &QPushButton::clicked, this, [this] { Command1_Click(2); });

    // A rich-text box rather than a plain one: only it keeps lines to a fixed height.
    auto* note = new QTextEdit(this);
    note->setObjectName("Text3");
    note->setReadOnly(true);
    note->setFrameShape(QFrame::NoFrame);
    note->setLineWrapMode(QTextEdit::NoWrap);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setFont(DesignFont("Terminal", 6, Bold));
    note->document()->setDocumentMargin(0);
    note->setPlainText(QString::fromLatin1(kRegimeNote));
    // Lines no taller than the design's small raster face, so all five lie above the panel's lower edge.
    QTextCursor all(note->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat lines;
    lines.setLineHeight(Px(kNoteLineTwips), QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(lines);
    SetBackground(note, kPanelGrey);
    SetTextColour(note, kWindowText);
    NoTabStop(note);
    Place(note, {4560, 3600, 2775, 975});
}

void PipeFlowPanel::SetTabOrder()
{
    const auto box = [this](int i) -> QWidget* { return txtPipeHText_[static_cast<std::size_t>(i)]; };
    const std::vector<QWidget*> order = {
        ComPipeHText_[0], box(0),  box(3),  box(6),  box(9),        box(12),          box(13),  box(14), box(15),
        box(16),          ComPipeHText_[1], box(1), box(4), box(7), box(2), box(5), box(8), box(17), box(18), box(19),
        box(20),          Command1_2_,      ComPipeHText_[2], box(10), box(11),
    };
    // Each call puts one widget after the one before it, so the list order is the tab order.
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

void PipeFlowPanel::BuildReference(QWidget* surface)
{
    RtfPipeH_ = new QTextBrowser(surface);
    RtfPipeH_->setObjectName("RtfPipeH");
    RtfPipeH_->setOpenLinks(false);
    RtfPipeH_->document()->setDefaultFont(DesignFont("Arial", 8));
    SetBackground(RtfPipeH_, kInputYellow);
    NoTabStop(RtfPipeH_);
    // The document is created parked. Only its left edge ever moves between ParkLeft and
    // kReferenceLeft; its top and size stay as set here.
    Place(RtfPipeH_, {ParkLeft, 360, 7215, 7815});
    // The panel watches the document's focus so it can park the document when the user moves to
    // another control.
    RtfPipeH_->installEventFilter(this);

    CmdrtfPipeHclose_ = MakeButton(surface, "CmdrtfPipeHclose", "Close", {ParkLeft, 7200, 1095, 495});
    NoTabStop(CmdrtfPipeHclose_);
    connect(CmdrtfPipeHclose_, &QPushButton::clicked, this, &PipeFlowPanel::CmdrtfPipeHclose_Click);
}

bool PipeFlowPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the document for another control parks it; a menu of its own or a trip to another
    // window does not.
    if (watched == RtfPipeH_ && event->type() == QEvent::FocusOut) {
        // A FocusOut event is a QFocusEvent, which is why the cast can read its reason.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            RtfPipeHFocusClose();
    }
    // The event is never consumed here; the base filter still sees it.
    return Panel::eventFilter(watched, event);
}

QList<QWidget*> PipeFlowPanel::OverlayControls() const
{
    // Built alone, the panel keeps them itself.
    if (!RtfPipeH_ || !CmdrtfPipeHclose_ || RtfPipeH_->parentWidget() == this)
        return {};
    return {RtfPipeH_.data(), CmdrtfPipeHclose_.data()};
}

PipeHTexts PipeFlowPanel::Texts() const
{
    PipeHTexts texts;
    for (std::size_t s = 0; s < ComPipeHText_.size(); ++s)
        texts.ComPipeHText[s] = ToStd(ComPipeHText_[s]->currentText());
    for (std::size_t i = 0; i < txtPipeHText_.size(); ++i)
        texts.txtPipeHText[i] = ToStd(txtPipeHText_[i]->text());
    return texts;
}

void PipeFlowPanel::CmdPipeHCalc_Click(int Index)
{
    const runtime::NumberFormat& format = CurrentNumberFormat();
    // Button 0 runs the flow calculation and button 1 the pressure calculation. Texts() is read
    // afresh each time, so the module sees every box as it is now.
    if (Index == 0)
        ShowOutcome(this, module_.PipeHFlowCalc(Texts(), format));
    if (Index == 1)
        ShowOutcome(this, module_.PipeHPressCalc(Texts(), format));
}

void PipeFlowPanel::EmptyResults(int keep)
{
    // Boxes 17 to 24 are the results: both frame pairs, the Reynolds numbers and the horsepower. A
    // keep of -1 matches none of them. For example, a click on box 19 empties 17, 18 and 20–24 and
    // keeps 19.
    for (int i = 17; i <= 24; ++i)
        if (i != keep)
            txtPipeHText_[static_cast<std::size_t>(i)]->clear();
}

void PipeFlowPanel::txtPipeHText_Click(int Index)
{
    // A click in an input box, 0–16, empties every result. A click in a result box keeps the box
    // that was clicked.
    EmptyResults(Index >= 17 ? Index : -1);
    CmdPipeHCalc_[0]->setEnabled(true);
    CmdPipeHCalc_[1]->setEnabled(true);
    // The button under the clicked pair's own frame is disabled: 17 or 18 disables button 1 (Inlet
    // Pressure), and 19 or 20 disables button 0 (Outlet Rates). A click in any other box leaves
    // both enabled.
    if (Index == 17 || Index == 18)
        CmdPipeHCalc_[1]->setEnabled(false);
    if (Index == 19 || Index == 20)
        CmdPipeHCalc_[0]->setEnabled(false);
}

void PipeFlowPanel::ComPipeHText_Change(int)
{
    EmptyResults();
}

void PipeFlowPanel::ComPipeHText_Click(int)
{
    EmptyResults();
}

void PipeFlowPanel::LoadReference()
{
    // Parsing and laying out the document is most of what building the window would cost, so
    // it waits until it is first asked for; after that it stays as the user left it.
    if (referenceLoaded_)
        return;
    referenceLoaded_ = true;
    // The file comes from the Qt resources. If it cannot be opened, the document stays empty and,
    // since the flag is already set, it is not tried again.
    QFile file(":/pipeline/RtfPipeH.html");
    if (file.open(QIODevice::ReadOnly))
        RtfPipeH_->setHtml(QString::fromUtf8(file.readAll()));
}

void PipeFlowPanel::Command1_Click(int)
{
    LoadReference();
    // Opening only moves the two widgets into view; their top and size were set once in
    // BuildReference.
    SetLeft(RtfPipeH_, kReferenceLeft);
    SetLeft(CmdrtfPipeHclose_, kCloseLeft);
    // The focus goes to Close rather than the document. The document gets the focus only when
    // clicked, and from then on losing it parks both widgets.
    CmdrtfPipeHclose_->setFocus(Qt::OtherFocusReason);
}

void PipeFlowPanel::CmdrtfPipeHclose_Click()
{
    // Parking only moves the widgets; the loaded text stays, so reopening does not load it again.
    SetLeft(RtfPipeH_, ParkLeft);
    SetLeft(CmdrtfPipeHclose_, ParkLeft);
}

void PipeFlowPanel::RtfPipeHFocusClose()
{
    // The document may lose the focus as the window deletes it, its Close button perhaps gone.
    if (RtfPipeH_)
        SetLeft(RtfPipeH_, ParkLeft);
    if (CmdrtfPipeHclose_)
        SetLeft(CmdrtfPipeHclose_, ParkLeft);
}

}  // namespace zelvo::pipeline
