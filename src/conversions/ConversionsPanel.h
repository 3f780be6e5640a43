#pragma once

#include "conversions/Conversions.h"

#include "ui/Panel.h"

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace zelvo::ui {
class TextBox;
}

namespace zelvo::conversions {

// Panel picOptions_2: seven conversion categories, each a group of value boxes of which only the
// selected category's is in view; the others wait at ParkLeft with their texts. ConvType places
// the groups; the module holds the rest of the lasting state (ConvSrcIndex, ConvFracDenom, ...)
// and every calculation.
class ConversionsPanel : public ui::Panel {
    Q_OBJECT
public:
    explicit ConversionsPanel(const ui::PanelContext& context, QWidget* parent = nullptr);

    void cmdConvCalc_Click();
    void ConvFormSetup();
    void txtConvText_Click(int Index);

    void OptConvSVol_Click();
    void OptConvVol_Click();
    void OptConvWeight_Click();
    void OptConvGrav_Click();
    void OptConvPress_Click();
    void OptConvLngth_Click();
    void OptConvTemp_Click();

    void OptConvSVolDens_Click();
    void OptConvSVolAPI_Click();

    void optConvLngth2_Click();
    void optConvLngth4_Click();
    void optConvLngth8_Click();
    void optConvLngth10_Click();
    void optConvLngth16_Click();

    const Conversions& Module() const { return module_; }

    std::string ConvType;  // the Tag of the selected category's group; set by the category options

private:
    void BuildCategories();
    void BuildGravityFrame();
    void BuildFractionFrame();
    void BuildValueBoxes();
    void BuildCaptionBoxes();

    void SelectCategory(ConvCategory category);
    void ChooseFraction(int denominator);
    ConvView View() const;

    Conversions module_;

    QRadioButton* OptConvSVol_ = nullptr;
    QRadioButton* OptConvVol_ = nullptr;
    QRadioButton* OptConvWeight_ = nullptr;
    QRadioButton* OptConvGrav_ = nullptr;
    QRadioButton* OptConvPress_ = nullptr;
    QRadioButton* OptConvLngth_ = nullptr;
    QRadioButton* OptConvTemp_ = nullptr;
    QRadioButton* OptConvSVolDens_ = nullptr;
    QRadioButton* optConvLngth4_ = nullptr;

    QGroupBox* frmConvGrav_ = nullptr;
    QGroupBox* FrmConvLngthFrac_ = nullptr;
    ui::TextBox* txtConvLngthFrac_ = nullptr;
    std::array<ui::TextBox*, 3> GravTableText_{};
    std::array<ui::TextBox*, kConvBoxes> txtConvText_{};
    std::array<QLabel*, kConvBoxes> lblConvLabel_{};
};

}  // namespace zelvo::conversions
