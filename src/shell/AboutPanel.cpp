/*
 * Builds the About panel's children once, in its constructor: a frameless title box, a centred
 * description, an empty boxed disclaimer label, three italic foot lines from a table, and an Exit
 * button. Each child is named, given a font and placed in twips. The panel is created parked at
 * ParkLeft. Exit parks it there again and changes nothing else, so the panel and its children last
 * as long as the window.
 */
#include "shell/AboutPanel.h"

#include "ui/Controls.h"
#include "ui/Focus.h"
#include "ui/Look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>

namespace zelvo::shell {

using namespace zelvo::ui;

namespace {

// The panel's background, also used behind the title, the description and the foot lines.
constexpr std::uint32_t kAboutColour = 0x00C0E0FF;
// The text colour of every foot line.
constexpr std::uint32_t kCreditColour = 0x00400000;

// The small italic lines at the foot of the panel.
struct FootLine {
    const char* name;
    const char* caption;
    Twips at;
    qreal points;
    bool centred;
};

// Read by the constructor's loop, one label per entry, in this order.
const FootLine kFootLines[] = {
    {"lblVERSION", "Version 2.06 09/09/11", {3120, 3720, 1935, 255}, 9.75, false},
    {"Label3", "Written by Zelvo Measurement", {120, 4080, 1935, 255}, 8.25, false},
    {"lblDISTRIBUTE", "Free to copy and share; not for resale", {2400, 4080, 3255, 255}, 8.25, true},
};

}  // namespace

AboutPanel::AboutPanel(QWidget* window) : QWidget(window)
{
    setObjectName("PicAbout");
    SetBackground(this, kAboutColour);
    // Starts parked off the window's left edge, so the panel is hidden until something moves it.
    Place(this, {ParkLeft, 1800, 7935, 4575});

    // The title is a read-only-looking line edit, not a label; with no frame and no tab stop it
    // reads as a caption.
    auto* title = new QLineEdit("ORVISTANE CALCULATOR", this);
    title->setObjectName("Text1");
    title->setFrame(false);
    // Keeps the start of the title in view should the text be wider than the box.
    title->setCursorPosition(0);
    title->setFont(DesignFont("Arial", 14.25, Bold | Underline));
    SetBackground(title, kAboutColour);
    NoTabStop(title);
    Place(title, {1560, 240, 4935, 495});

    auto* description = new QPlainTextEdit(this);
    description->setObjectName("TxtAboutDesc");
    // QPlainTextEdit has no alignment setter of its own, so the centring goes through its
    // document's default text option, set before the text.
    QTextOption centred = description->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    description->document()->setDefaultTextOption(centred);
    description->setPlainText("For the common calculations associated \n"
                              "with the handling and quantification of petroleum \n"
                              "liquids.\n");
    description->setFrameShape(QFrame::NoFrame);
    // Both scroll bars stay off, so the text keeps its place within the fixed box.
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description->setFont(DesignFont("Arial", 11.25));
    SetBackground(description, kAboutColour);
    NoTabStop(description);
    Place(description, {1080, 960, 5535, 855});

    // The disclaimer label starts with no caption.
    auto* disclaimer = MakeLabel(this, "lblDISCLAIMER", QString(), {1080, 2280, 5415, 855});
    disclaimer->setFont(DesignFont("Arial", 9));
    disclaimer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    disclaimer->setWordWrap(true);
    disclaimer->setFrameShape(QFrame::Box);
    SetTextColour(disclaimer, 0x000000FF);

    for (const FootLine& line : kFootLines) {
        QLabel* label = MakeLabel(this, line.name, QString::fromUtf8(line.caption), line.at);
        label->setFont(DesignFont("Arial Narrow", line.points, Italic));
        // Lines not marked centred keep the label's default alignment.
        if (line.centred)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetBackground(label, kAboutColour);
        SetTextColour(label, kCreditColour);
    }

    auto* exit = MakeButton(this, "CmdAboutExit", "Exit", {5880, 3960, 1695, 375});
    connect(exit, &QPushButton::clicked, this, &AboutPanel::CmdAboutExit_Click);
}

void AboutPanel::CmdAboutExit_Click()
{
    // Closing only moves the panel back to its parked position.
    SetLeft(this, ParkLeft);
}

}  // namespace zelvo::shell
