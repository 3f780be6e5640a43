#include "conversions/ConversionsPanel.h"

#include "ui/Design.h"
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
constexpr int kBoxWidth = 1455;
constexpr int kBoxHeight = 285;
constexpr int kLabelWidth = 2055;
constexpr int kLabelHeight = 255;

// The Tag of each value box: the ConvType that brings it into view. The row 22 to 24 matches no
// category, so the common rule parks it and only the Length rule shows it.
constexpr const char* kTags[kConvBoxes] = {
    "SVol",   "SVol",   "SVol",   "Vol",    "Vol",    "Vol",    "Vol",    "Vol",    "Vol",    "Weight",
    "Weight", "Weight", "Weight", "Gravity", "Gravity", "Gravity", "Press", "Press", "Press",  "Press",
    "Press",  "Press",  "lngth1", "Lngth2", "Lngth2", "Lngth",  "Lngth",  "Lngth",  "Temp",   "Temp"};

constexpr Twips Box(int left, int top, int width = kBoxWidth)
{
    return {left, top, width, kBoxHeight};
}

constexpr Twips Label(int left, int top, int width = kLabelWidth, int height = kLabelHeight)
{
    return {left, top, width, height};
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
    static const OptionRow<P> kGravity[] = {
        {.name = "OptConvSVolDens", .caption = "Density @ 15ºC (kg/m³)", .at = {120, 240, 2175, 255},
         .selected = true, .member = &P::OptConvSVolDens_, .click = &P::OptConvSVolDens_Click},
        {.name = "OptConvSVolAPI", .caption = "API", .at = {140, 600, 2175, 255}, .click = &P::OptConvSVolAPI_Click},
    };
    frmConvGrav_ = MakeFrame(this, "frmConvGrav", "Gravity?", {kLabelLeft, 1440, 4335, 975});
    MakeOptions<P>(this, frmConvGrav_, kGravity);
}

void ConversionsPanel::BuildFractionFrame()
{
    using P = ConversionsPanel;
    static const OptionRow<P> kFractions[] = {
        {.name = "optConvLngth2", .caption = "1/2", .at = {120, 240, 615, 195}, .click = &P::optConvLngth2_Click},
        {.name = "optConvLngth4", .caption = "1/4", .at = {120, 480, 615, 195}, .selected = true,
         .member = &P::optConvLngth4_, .click = &P::optConvLngth4_Click},
        {.name = "optConvLngth8", .caption = "1/8", .at = {120, 720, 615, 195}, .click = &P::optConvLngth8_Click},
        {.name = "optConvLngth10", .caption = "1/10", .at = {840, 240, 735, 195}, .click = &P::optConvLngth10_Click},
        {.name = "optConvLngth16", .caption = "1/16", .at = {840, 480, 735, 195}, .click = &P::optConvLngth16_Click},
    };
    FrmConvLngthFrac_ = MakeFrame(this, "FrmConvLngthFrac", "Inch Fraction?", {ParkLeft, 360, 1695, 975});
    MakeOptions<P>(this, FrmConvLngthFrac_, kFractions);
    // Unlike the category options, the fraction options are reached with Tab.
    for (QRadioButton* option : FrmConvLngthFrac_->findChildren<QRadioButton*>())
        option->setFocusPolicy(Qt::StrongFocus);
}

void ConversionsPanel::BuildValueBoxes()
{
    // Label i names the unit of box i. In view a group's labels stand at 2400 and its boxes at
    // 5000; only the Standard Volume group is in view by design.
    static const LabelDesign kLabels[kConvBoxes] = {
        {.name = "lblConvLabel_0", .caption = "m3 @ 15ºC", .at = Label(kLabelLeft, 960)},
        {.name = "lblConvLabel_1", .caption = "Dummy index label", .at = Label(kLabelLeft, 120, 1575)},
        {.name = "lblConvLabel_2", .caption = "US Barrels @ 60ºF", .at = Label(kLabelLeft, 2760)},
        {.name = "lblConvLabel_3", .caption = "Litres", .at = Label(ParkLeft, 840)},
        {.name = "lblConvLabel_4", .caption = "Cubic Meters", .at = Label(ParkLeft, 1320)},
        {.name = "lblConvLabel_5", .caption = "US Barrels", .at = Label(ParkLeft, 1800)},
        {.name = "lblConvLabel_6", .caption = "US Gallons", .at = Label(ParkLeft, 2280)},
        {.name = "lblConvLabel_7", .caption = "Imperial Gallons", .at = Label(ParkLeft, 2760)},
        {.name = "lblConvLabel_8", .caption = "Cubic Feet", .at = Label(ParkLeft, 3240)},
        {.name = "lblConvLabel_9", .caption = "Metric Tons", .at = Label(ParkLeft, 1080)},
        {.name = "lblConvLabel_10", .caption = "Long Tons", .at = Label(ParkLeft, 1680)},
        {.name = "lblConvLabel_11", .caption = "Short Tons", .at = Label(ParkLeft, 2280)},
        {.name = "lblConvLabel_12", .caption = "Pounds (Avoirdupois)", .at = Label(ParkLeft, 2880)},
        {.name = "lblConvLabel_13", .caption = "Density @ 15ºC (kg/m³)", .at = Label(ParkLeft, 1200)},
        {.name = "lblConvLabel_14", .caption = "API Gravity", .at = Label(ParkLeft, 2040, 2295)},
        {.name = "lblConvLabel_15", .caption = "Pounds per US Gallon @ 60ºF", .at = Label(ParkLeft, 2880, 2415)},
        {.name = "lblConvLabel_16", .caption = "Kilopascal", .at = Label(ParkLeft, 600)},
        {.name = "lblConvLabel_17", .caption = "psi", .at = Label(ParkLeft, 1080)},
        {.name = "lblConvLabel_18", .caption = "Atmospheres", .at = Label(ParkLeft, 1680)},
        {.name = "lblConvLabel_19", .caption = "Bar", .at = Label(ParkLeft, 2280)},
        {.name = "lblConvLabel_20", .caption = "kg/cm²", .at = Label(ParkLeft, 2880)},
        {.name = "lblConvLabel_21", .caption = "mm mercury (torr)", .at = Label(ParkLeft, 3480)},
        {.name = "lblConvLabel_22", .caption = "Feet", .at = Label(ParkLeft, 600, 735), .centred = true},
        {.name = "lblConvLabel_23", .caption = "Inches", .at = Label(ParkLeft, 600, 735), .centred = true},
        {.name = "lblConvLabel_24", .caption = "Rounded Fraction", .at = Label(ParkLeft, 480, 735, 615),
         .centred = true, .wrap = true},
        {.name = "lblConvLabel_25", .caption = "Feet", .at = Label(ParkLeft, 2160)},
        {.name = "lblConvLabel_26", .caption = "Inches", .at = Label(ParkLeft, 2760)},
        {.name = "lblConvLabel_27", .caption = "Millimetres", .at = Label(ParkLeft, 3360)},
        {.name = "lblConvLabel_28", .caption = "Degrees Celsius", .at = Label(ParkLeft, 1440)},
        {.name = "lblConvLabel_29", .caption = "Degrees Fahrenheit", .at = Label(ParkLeft, 2280)},
    };
    using P = ConversionsPanel;
    // In their tab order; a mouse click, never Tab, makes a box the source.
    static const InputRow<P> kBoxes[kConvBoxes] = {
        {.name = "txtConvText_0", .at = Box(kSVolBoxLeft, 960), .index = 0, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_1", .at = Box(kSVolBoxLeft, 1800), .index = 1, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_2", .at = Box(kSVolBoxLeft, 2760), .index = 2, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_3", .at = Box(ParkLeft, 840), .index = 3, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_4", .at = Box(ParkLeft, 1320), .index = 4, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_5", .at = Box(ParkLeft, 1800), .index = 5, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_6", .at = Box(ParkLeft, 2280), .index = 6, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_7", .at = Box(ParkLeft, 2760), .index = 7, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_8", .at = Box(ParkLeft, 3240), .index = 8, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_9", .at = Box(ParkLeft, 1080), .index = 9, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_10", .at = Box(ParkLeft, 1680), .index = 10, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_11", .at = Box(ParkLeft, 2280), .index = 11, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_12", .at = Box(ParkLeft, 2880), .index = 12, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_13", .at = Box(ParkLeft, 1200), .index = 13, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_14", .at = Box(ParkLeft, 2040), .index = 14, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_15", .at = Box(ParkLeft, 2880), .index = 15, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_16", .at = Box(ParkLeft, 480), .index = 16, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_17", .at = Box(ParkLeft, 1080), .index = 17, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_18", .at = Box(ParkLeft, 1680), .index = 18, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_19", .at = Box(ParkLeft, 2280), .index = 19, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_20", .at = Box(ParkLeft, 2880), .index = 20, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_21", .at = Box(ParkLeft, 3480), .index = 21, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_22", .at = Box(ParkLeft, 960, 735), .index = 22, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_23", .at = Box(ParkLeft, 960, 735), .index = 23, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_24", .at = Box(ParkLeft, 960, 375), .index = 24, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_25", .at = Box(ParkLeft, 2160), .index = 25, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_26", .at = Box(ParkLeft, 2760), .index = 26, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_27", .at = Box(ParkLeft, 3360), .index = 27, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_28", .at = Box(ParkLeft, 1440), .index = 28, .clickAt = &P::txtConvText_Click},
        {.name = "txtConvText_29", .at = Box(ParkLeft, 2280), .index = 29, .clickAt = &P::txtConvText_Click},
    };
    MakeLabels(this, kLabels);
    MakeInputs<P>(this, this, kBoxes);

    for (int i = 0; i < kConvBoxes; ++i) {
        const QString suffix = QString::number(i);
        lblConvLabel_[i] = findChild<QLabel*>("lblConvLabel_" + suffix);
        txtConvText_[i] = findChild<TextBox*>("txtConvText_" + suffix);
        txtConvText_[i]->setProperty("Tag", QString::fromLatin1(kTags[i]));
        if (!kLabels[i].centred)
            lblConvLabel_[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    lblConvLabel_[1]->setVisible(false);
    txtConvText_[24]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void ConversionsPanel::BuildCaptionBoxes()
{
    // Captions written by the program only: read-only, not reached with Tab.
    auto caption = [this](const char* name, const Twips& at, std::uint32_t colour) {
        TextBox* box = MakeResultBox(this, name, at, colour);
        box->setFont(DesignFont("MS Sans Serif", 8.25));
        return box;
    };
    constexpr int kCaptionTops[] = {960, 1800, 2640};
    for (int k = 0; k < 3; ++k) {
        const QByteArray name = "GravTableText_" + QByteArray::number(k);
        GravTableText_[k] = caption(name.constData(), Box(ParkLeft, kCaptionTops[k]), kPanelGrey);
        GravTableText_[k]->setFrame(false);
    }
    txtConvLngthFrac_ = caption(kConvFracBox, Box(ParkLeft, 960, 495), kResultGrey);
    txtConvLngthFrac_->setText("/4");
}

ConvView ConversionsPanel::View() const
{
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
    for (int i = 0; i < kConvBoxes; ++i)
        view.texts[static_cast<std::size_t>(i)] = ToStd(txtConvText_[i]->text());
    return view;
}

void ConversionsPanel::cmdConvCalc_Click()
{
    ShowOutcome(this, module_.cmdConvCalc_Click(View(), CurrentNumberFormat()));
}

void ConversionsPanel::txtConvText_Click(int Index)
{
    ShowOutcome(this, module_.txtConvText_Click(Index, View().texts, CurrentNumberFormat()));
}

void ConversionsPanel::ConvFormSetup()
{
    const QString type = QString::fromStdString(module_.ConvType);
    auto place = [](QWidget* control, bool inView, int left) {
        SetLeft(control, inView ? left : ParkLeft);
        control->setEnabled(inView);
    };

    for (int i = 0; i < kConvBoxes; ++i) {
        const bool inView = txtConvText_[i]->property("Tag").toString() == type;
        place(lblConvLabel_[i], inView, kLabelLeft);
        place(txtConvText_[i], inView, kBoxLeft);
    }
    place(frmConvGrav_, type == "SVol", kLabelLeft);

    const bool length = type == "Lngth";
    if (length) {
        constexpr int kRowLefts[] = {2520, 3360, 4200};
        for (int k = 0; k < 3; ++k) {
            place(lblConvLabel_[22 + k], true, kRowLefts[k]);
            place(txtConvText_[22 + k], true, kRowLefts[k]);
        }
    }
    place(FrmConvLngthFrac_, length, 5160);
    place(txtConvLngthFrac_, length, 4560);

    for (TextBox* caption : GravTableText_)
        place(caption, type == "Gravity", kBoxLeft);
}

void ConversionsPanel::SelectCategory(const char* type)
{
    module_.ConvType = type;
    ConvFormSetup();
}

void ConversionsPanel::OptConvSVol_Click()
{
    SelectCategory("SVol");
}

void ConversionsPanel::OptConvVol_Click()
{
    SelectCategory("Vol");
}

void ConversionsPanel::OptConvWeight_Click()
{
    SelectCategory("Weight");
}

void ConversionsPanel::OptConvGrav_Click()
{
    SelectCategory("Gravity");
}

void ConversionsPanel::OptConvPress_Click()
{
    SelectCategory("Press");
}

void ConversionsPanel::OptConvLngth_Click()
{
    SelectCategory("Lngth");
}

void ConversionsPanel::OptConvTemp_Click()
{
    SelectCategory("Temp");
}

void ConversionsPanel::OptConvSVolDens_Click()
{
    ShowOutcome(this, Conversions::OptConvSVolGravity_Click());
}

void ConversionsPanel::OptConvSVolAPI_Click()
{
    ShowOutcome(this, Conversions::OptConvSVolGravity_Click());
}

void ConversionsPanel::ChooseFraction(int denominator)
{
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
