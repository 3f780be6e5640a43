/*
 * Builds the conversions panel's widgets at their design positions and passes each click on to the
 * Conversions module, then hands the returned Outcome to ShowOutcome. Each calculation gets a
 * ConvView snapshot that View builds from the selected options and the texts of all value boxes,
 * so the module never reads widgets itself. Category options only set ConvType and call
 * ConvFormSetup, which brings the matching group's labels and boxes into view and parks and
 * disables every other control at ParkLeft, where the boxes keep their texts. Gravity and fraction
 * options go through the module for what to write.
 */
#include "conversions/ConversionsPanel.h"

#include "ui/Design.h"
#include "ui/Focus.h"
#include "ui/LocaleNumbers.h"
#include "ui/Look.h"
#include "ui/ShowOutcome.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace zelvo::conversions {

using namespace zelvo::ui;

namespace {

constexpr int kLabelLeft = 2400;
constexpr int kBoxLeft = 5000;
constexpr int kSVolBoxLeft = 5040;  // the Standard Volume boxes until ConvFormSetup first shows them
constexpr int kBoxWidth = ConvPlace::kWidth;
constexpr int kBoxHeight = 285;

// Every box has the same height in twips; the width falls back to kBoxWidth, and only the fraction
// caption and groups with their own unit width pass another.
constexpr Twips Box(int left, int top, int width = kBoxWidth)
{
    return {left, top, width, kBoxHeight};
}

}  // namespace

ConversionsPanel::ConversionsPanel(const PanelContext&, QWidget* parent) : Panel(parent)
{
    static const LabelDesign kTitle[] = {
        {.name = "lblConvTitle", .caption = "Conversions", .at = {360, 120, 1695, 375}, .points = 12,
         .style = Bold | Underline, .title = true},
    };
    MakeLabels(this, kTitle);

    // Created back to front: box 1 lies in front of the gravity frame.
    BuildCategories();
    BuildGravityFrame();
    BuildFractionFrame();
    BuildValueBoxes();
    BuildCaptionBoxes();

    Button* calculate = MakeButton(this, "cmdConvCalc", "Calculate", {240, 3840, 1815, 375});
    connect(calculate, &QPushButton::clicked, this, &ConversionsPanel::cmdConvCalc_Click);
    // Tab runs through the value boxes in index order, then to Calculate, then on through the
    // fraction options in the order findChildren returns them.
    QWidget::setTabOrder(txtConvText_[kConvBoxes - 1], calculate);
    QWidget* previous = calculate;
    for (QRadioButton* option : FrmConvLngthFrac_->findChildren<QRadioButton*>()) {
        QWidget::setTabOrder(previous, option);
        previous = option;
    }
}

void ConversionsPanel::BuildCategories()
{
    using P = ConversionsPanel;
    // Standard Volume starts selected, matching the one group that BuildValueBoxes places in view
    // and the default category of ConvView.
    static const OptionRow<P> kCategories[] = {
        {.name = "OptConvSVol", .caption = "Standard Volume", .at = {120, 360, 1095, 375}, .selected = true,
         .member = &P::OptConvSVol_, .click = &P::OptConvSVol_Click},
        {.name = "OptConvVol", .caption = "Volume", .at = {120, 840, 975, 255}, .member = &P::OptConvVol_,
         .click = &P::OptConvVol_Click},
        {.name = "OptConvWeight", .caption = "Weight", .at = {120, 1200, 975, 255}, .member = &P::OptConvWeight_,
         .click = &P::OptConvWeight_Click},
        {.name = "OptConvGrav", .caption = "Gravity", .at = {120, 1560, 975, 255}, .member = &P::OptConvGrav_,
         .click = &P::OptConvGrav_Click},
        {.name = "OptConvPress", .caption = "Pressure", .at = {120, 1920, 975, 255}, .member = &P::OptConvPress_,
         .click = &P::OptConvPress_Click},
        {.name = "OptConvLngth", .caption = "Length", .at = {120, 2280, 1095, 255}, .member = &P::OptConvLngth_,
         .click = &P::OptConvLngth_Click},
        {.name = "OptConvTemp", .caption = "Temperature", .at = {120, 2640, 1335, 195}, .member = &P::OptConvTemp_,
         .click = &P::OptConvTemp_Click},
    };
    MakeOptions<P>(this, MakeFrame(this, "frmConvType", "Conversion Category?", {240, 600, 1815, 3015}),
                   kCategories);
}

void ConversionsPanel::BuildGravityFrame()
{
    using P = ConversionsPanel;
    // Only the Density option keeps a member: View reports API as svolDensity being false.
    static const OptionRow<P> kGravity[] = {
        {.name = "OptConvSVolDens", .caption = "Density @ 15ºC (kg/m³)", .at = {120, 240, 2175, 255},
         .selected = true, .member = &P::OptConvSVolDens_, .click = &P::OptConvSVolDens_Click},
        {.name = "OptConvSVolAPI", .caption = "API", .at = {140, 600, 2175, 255}, .click = &P::OptConvSVolAPI_Click},
    };
    // Despite its caption this frame belongs to Standard Volume, and ConvFormSetup shows it only
    // when that category is selected, never with Gravity.
    frmConvGrav_ = MakeFrame(this, "frmConvGrav", "Gravity?", {kLabelLeft, 1440, 4335, 975});
    MakeOptions<P>(this, frmConvGrav_, kGravity);
}

void ConversionsPanel::BuildFractionFrame()
{
    using P = ConversionsPanel;
    // Only 1/4 keeps a member, for lengthQuarters in View; the other denominators reach the module
    // only through ChooseFraction. It starts selected to match the "/4" that BuildCaptionBoxes
    // writes.
    static const OptionRow<P> kFractions[] = {
        {.name = "optConvLngth2", .caption = "1/2", .at = {120, 240, 615, 195}, .click = &P::optConvLngth2_Click},
        {.name = "optConvLngth4", .caption = "1/4", .at = {120, 480, 615, 195}, .selected = true,
         .member = &P::optConvLngth4_, .click = &P::optConvLngth4_Click},
        {.name = "optConvLngth8", .caption = "1/8", .at = {120, 720, 615, 195}, .click = &P::optConvLngth8_Click},
        {.name = "optConvLngth10", .caption = "1/10", .at = {840, 240, 735, 195}, .click = &P::optConvLngth10_Click},
        {.name = "optConvLngth16", .caption = "1/16", .at = {840, 480, 735, 195}, .click = &P::optConvLngth16_Click},
    };
    // Parked at first; ConvFormSetup moves it to 5160 when Length is selected.
    FrmConvLngthFrac_ = MakeFrame(this, "FrmConvLngthFrac", "Inch Fraction?", {ParkLeft, 360, 1695, 975});
    MakeOptions<P>(this, FrmConvLngthFrac_, kFractions);
    // Unlike the category options, the fraction options are reached with Tab.
    for (QRadioButton* option : FrmConvLngthFrac_->findChildren<QRadioButton*>())
        option->setFocusPolicy(Qt::StrongFocus);
}

void ConversionsPanel::BuildValueBoxes()
{
    // Only the Standard Volume group is in view by design.
    auto designLeft = [](int i, int inView) {
        // Groups of other categories start parked at ParkLeft, so only Standard Volume is visible
        // until a category option is clicked.
        return GroupOfBox(i)->category == ConvCategory::SVol ? inView : ParkLeft;
    };
    // Labels first, so that every box lies in front of every label.
    for (int i = 0; i < kConvBoxes; ++i) {
        const ConvUnit& unit = UnitOf(i);
        const ConvPlace& at = unit.at;
        const bool row = GroupOfBox(i)->row;
        const QByteArray name = "lblConvLabel_" + QByteArray::number(i);
        lblConvLabel_[i] = MakeLabel(
            this, {.name = name.constData(), .caption = unit.label,
                   .at = {designLeft(i, kLabelLeft), at.labelTop ? at.labelTop : at.top, at.labelWidth, at.labelHeight},
                   .centred = row, .wrap = at.labelHeight > ConvPlace::kLabelHeight});
        // Row groups centre their captions above the boxes; column groups right-align them against
        // the boxes to their right.
        if (!row)
            lblConvLabel_[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        if (at.labelHidden)
            lblConvLabel_[i]->setVisible(false);
    }
    // In their tab order; a mouse click, never Tab, makes a box the source.
    QWidget* previous = nullptr;
    for (int i = 0; i < kConvBoxes; ++i) {
        const ConvPlace& at = UnitOf(i).at;
        TextBox* box = MakeInputBox(this, ConvBox(i).c_str(), Box(designLeft(i, kSVolBoxLeft), at.top, at.width));
        // For groups that are not rows, ConvFormSetup compares this Tag with ConvType to decide
        // whether the box and its label come into view.
        box->setProperty("Tag", QString::fromLatin1(TagOf(i)));
        if (at.rightAligned)
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // i is captured by value, so each box reports its own index to the module.
        connect(box, &TextBox::clicked, this, [this, i] { txtConvText_Click(i); });
        if (previous)
            QWidget::setTabOrder(previous, box);
        // Chaining each box after the one before gives a tab order by index, whatever the boxes'
        // positions.
        previous = txtConvText_[i] = box;
    }
}

void ConversionsPanel::BuildCaptionBoxes()
{
    // Captions written by the program only: read-only, not reached with Tab.
    auto caption = [this](const char* name, const Twips& at, std::uint32_t colour) {
        TextBox* box = MakeResultBox(this, name, at, colour);
        box->setFont(DesignFont("MS Sans Serif", 8.25));
        return box;
    };
    // Each stands 240 twips above its gravity box and names the table that box's value came from.
    const int firstGravityBox = GroupOf(ConvCategory::Gravity).first;
    for (int k = 0; k < 3; ++k) {
        // For example, a gravity box whose top is 2000 gets its caption at 1760.
        const int top = UnitOf(firstGravityBox + k).at.top - 240;
        GravTableText_[k] = caption(GravTableText(k).c_str(), Box(ParkLeft, top), kPanelGrey);
        // Frameless on the panel grey, so it reads as a caption; ConvFormSetup brings it into view
        // only with the Gravity category.
        GravTableText_[k]->setFrame(false);
    }
    txtConvLngthFrac_ = caption(kConvFracBox, Box(ParkLeft, 960, 495), kResultGrey);
    txtConvLngthFrac_->setText("/" + DesignNumber("4"));
}

ConvView ConversionsPanel::View() const
{
    // The chain tests six options and falls back to Length, so an unchecked Length option still
    // yields Length when no other option is checked.
    ConvView view;
    if (OptConvSVol_->isChecked())
        view.category = ConvCategory::SVol;
    else if (OptConvVol_->isChecked())
        view.category = ConvCategory::Vol;
    else if (OptConvWeight_->isChecked())
        view.category = ConvCategory::Weight;
    else if (OptConvGrav_->isChecked())
        view.category = ConvCategory::Gravity;
    else if (OptConvPress_->isChecked())
        view.category = ConvCategory::Press;
    else if (OptConvTemp_->isChecked())
        view.category = ConvCategory::Temp;
    else
        view.category = ConvCategory::Lngth;
    view.svolDensity = OptConvSVolDens_->isChecked();
    view.lengthQuarters = optConvLngth4_->isChecked();
    // Texts of parked groups are copied too, since a group's boxes keep their texts while out of
    // view.
    for (int i = 0; i < kConvBoxes; ++i)
        view.texts[static_cast<std::size_t>(i)] = ToStd(txtConvText_[i]->text());
    return view;
}

void ConversionsPanel::cmdConvCalc_Click()
{
    // The number format is read on each click, so a change of locale settings applies to the next
    // calculation.
    ShowOutcome(this, module_.cmdConvCalc_Click(View(), CurrentNumberFormat()));
}

void ConversionsPanel::txtConvText_Click(int Index)
{
    // The module gets only the box texts here: the source box and which boxes to empty do not
    // depend on the options.
    ShowOutcome(this, module_.txtConvText_Click(Index, View().texts, CurrentNumberFormat()));
}

void ConversionsPanel::ConvFormSetup()
{
    // Parked controls are also disabled, so neither Tab nor a click can reach a box that is out of
    // view.
    auto place = [](QWidget* control, bool inView, int left) {
        SetLeft(control, inView ? left : ParkLeft);
        control->setEnabled(inView);
    };
    // ConvType holds the Tag of the selected category's group, so this compares Tags, not
    // categories.
    auto shows = [this](ConvCategory category) { return ConvType == ConvTypeOf(category); };

    for (int i = 0; i < kConvBoxes; ++i) {
        const ConvGroup& group = *GroupOfBox(i);
        if (group.row) {
            // Its Tags name no category: it comes into view with its category, label above box.
            const int left = UnitOf(i).at.left;
            place(lblConvLabel_[i], shows(group.category), left);
            place(txtConvText_[i], shows(group.category), left);
        } else {
            // Column groups match each box's own Tag against ConvType, so every box and its label
            // come and go on their own.
            const bool inView = ConvType == TagOf(i);
            place(lblConvLabel_[i], inView, kLabelLeft);
            place(txtConvText_[i], inView, kBoxLeft);
        }
    }
    // Both frames and their captions follow their category, as the value boxes do.
    place(frmConvGrav_, shows(ConvCategory::SVol), kLabelLeft);
    place(FrmConvLngthFrac_, shows(ConvCategory::Lngth), 5160);
    place(txtConvLngthFrac_, shows(ConvCategory::Lngth), 4560);
    for (TextBox* caption : GravTableText_)
        place(caption, shows(ConvCategory::Gravity), kBoxLeft);
}

void ConversionsPanel::SelectCategory(ConvCategory category)
{
    // ConvType must be set before ConvFormSetup, which reads it to place every control.
    ConvType = ConvTypeOf(category);
    ConvFormSetup();
}

void ConversionsPanel::OptConvSVol_Click()
{
    SelectCategory(ConvCategory::SVol);
}

void ConversionsPanel::OptConvVol_Click()
{
    SelectCategory(ConvCategory::Vol);
}

void ConversionsPanel::OptConvWeight_Click()
{
    SelectCategory(ConvCategory::Weight);
}

void ConversionsPanel::OptConvGrav_Click()
{
    SelectCategory(ConvCategory::Gravity);
}

void ConversionsPanel::OptConvPress_Click()
{
    SelectCategory(ConvCategory::Press);
}

void ConversionsPanel::OptConvLngth_Click()
{
    SelectCategory(ConvCategory::Lngth);
}

void ConversionsPanel::OptConvTemp_Click()
{
    SelectCategory(ConvCategory::Temp);
}

void ConversionsPanel::OptConvSVolDens_Click()
{
    // Both gravity options make the same static call, which touches none of the module's lasting
    // state.
    ShowOutcome(this, Conversions::OptConvSVolGravity_Click());
}

void ConversionsPanel::OptConvSVolAPI_Click()
{
    ShowOutcome(this, Conversions::OptConvSVolGravity_Click());
}

void ConversionsPanel::ChooseFraction(int denominator)
{
    // Every fraction option comes through here, so the module gets the denominator directly rather
    // than from the view.
    ShowOutcome(this, module_.optConvLngth_Click(denominator, View(), CurrentNumberFormat()));
}

void ConversionsPanel::optConvLngth2_Click()
{
    ChooseFraction(2);
}

void ConversionsPanel::optConvLngth4_Click()
{
    ChooseFraction(4);
}

void ConversionsPanel::optConvLngth8_Click()
{
    ChooseFraction(8);
}

void ConversionsPanel::optConvLngth10_Click()
{
    ChooseFraction(10);
}

void ConversionsPanel::optConvLngth16_Click()
{
    ChooseFraction(16);
}

}  // namespace zelvo::conversions
