#include "shell/frmOptions.h"

#include "shell/AboutPanel.h"
#include "shell/Artwork.h"
#include "shell/Centring.h"
#include "shell/PictureRotation.h"
#include "shell/TabStrip.h"
#include "ui/Controls.h"
#include "ui/Focus.h"
#include "ui/Look.h"
#include "conversions/ConversionsPanel.h"
#include "pipeline/CapacityPanel.h"
#include "pipeline/HeadPanel.h"
#include "pipeline/PipeFlowPanel.h"
#include "pipeline/SurgePanel.h"
#include "tables/T53Panel.h"
#include "tables/VcfPanel.h"
#include "timecalc/TimePanel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

namespace zelvo::shell {

using namespace zelvo::ui;

namespace {

constexpr std::uint32_t kWindowColour = 0x0080C0FF;
constexpr std::uint32_t kTitleGround = 0x00E0E0E0;
constexpr std::uint32_t kServicesGround = 0x00C0E0FF;
constexpr std::uint32_t kServicesText = 0x000000C0;

// Form_KeyDown's key code and shift state, as the design's key events give them.
constexpr int kKeyTab = 9;
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;
constexpr Twips kClientArea{0, 0, 14925, 8175};

using PanelFactory = Panel* (*)(const PanelContext&, QWidget*);

template <typename P>
Panel* Make(const PanelContext& context, QWidget* parent)
{
    return new P(context, parent);
}

// Tab k shows panel k - 1: one row per panel, all a new panel needs. A tab's tool tip is its
// text A over its text B.
struct PanelRow {
    const char* caption;
    const char* textA;
    const char* textB;
    int width;
    int height;
    bool visible;  // designed state, until the first switch
    int depth;     // its place in the stack of panels, 0 at the front
    PanelFactory factory;
};

constexpr PanelRow kPanels[] = {
    {"Volume Correction Factor", "Volume Correction Factor - observed to 15C", "ASTM Tables 54 A, B and D",
     7365, 4260, true, 0, &Make<tables::VcfPanel>},
    {"Standard Density Conversion", "Observed density conversion to standard density", "ASTM Tables 53A, B and D",
     7365, 4275, false, 6, &Make<tables::T53Panel>},
    {"Conversions", "Various conversions", "Standard Volume, Volume, Weight, Gravity and Temperature Conversion",
     7365, 4275, true, 7, &Make<conversions::ConversionsPanel>},
    {"Pipeline Capacity", nullptr, nullptr, 7395, 4305, true, 5, &Make<pipeline::CapacityPanel>},
    {"Time Calculations", nullptr, nullptr, 7395, 4260, true, 4, &Make<timecalc::TimePanel>},
    {"Pipe Flow/Press", nullptr, "Pipeline Pressure or Flow Determination", 7365, 4275, true, 1,
     &Make<pipeline::PipeFlowPanel>},
    {"Pressure Surge", nullptr, "Limitation of flow rate to avoid a damaging pressure surge", 7395, 4305, true, 2,
     &Make<pipeline::SurgePanel>},
    {"Head Pressure", nullptr, nullptr, 7365, 4260, true, 3, &Make<pipeline::HeadPanel>},
};
constexpr int kPanelCount = int(std::size(kPanels));

// Each panel has its own place in the stack.
constexpr bool OnePanelAtEachDepth()
{
    for (int depth = 0; depth < kPanelCount; ++depth) {
        int count = 0;
        for (const PanelRow& row : kPanels)
            count += row.depth == depth;
        if (count != 1)
            return false;
    }
    return true;
}
static_assert(OnePanelAtEachDepth());

// The panel at a place in the stack; the one at the front is in view until the first switch.
int PanelAtDepth(int depth)
{
    for (int i = 0; i < kPanelCount; ++i)
        if (kPanels[i].depth == depth)
            return i;
    return 0;
}

QString ToolTip(const PanelRow& tab)
{
    QStringList lines;
    if (tab.textA)
        lines << QString::fromUtf8(tab.textA);
    if (tab.textB)
        lines << QString::fromUtf8(tab.textB);
    return lines.join('\n');
}

}  // namespace

frmOptions::frmOptions(timecalc::Clock clock, QWidget* parent) : QWidget(parent)
{
    setObjectName("frmOptions");
    setWindowTitle("Zelvo Calculator");
    // The design's window font; every control names its own, but a control that lays out text
    // as it is made (the address box) would otherwise load the desktop's face only to drop it.
    setFont(DesignFont("MS Sans Serif", 8.25));
    SetBackground(this, kWindowColour);
    setFixedSize(ToPixels(kClientArea).size());

    // Built back to front, so the designed stacking follows from the order of creation.
    BuildHeader();
    new PictureRotation(this);  // behind everything built after it
    BuildTabStrip(clock);
    // The panels behind the front one, back to front; the front one lies in front of more.
    for (int depth = kPanelCount - 1; depth > 0; --depth)
        Stacked(PanelAtDepth(depth))->raise();

    cmdCancel_ = MakeButton(this, "cmdCancel", "Exit", {6360, 7440, 1335, 495});
    NoTabStop(cmdCancel_);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    auto* address = findChild<QPlainTextEdit*>("txtAddress");
    address->raise();
    auto* about = MakeButton(this, "CmdAbout", "Conditions of Use and General Information",
                             {600, 7440, 2055, 495});
    NoTabStop(about);
    connect(about, &QPushButton::clicked, this, &frmOptions::CmdAbout_Click);
    Stacked(PanelAtDepth(0))->raise();

    picOptions_[PanelAtDepth(0)]->FocusFirstInput();

    // Key preview: the window sees every key before the control that has the focus; and Exit's
    // guard sees every click before the toolkit hands it to a control.
    qApp->installEventFilter(this);
}

frmOptions::~frmOptions()
{
    qApp->removeEventFilter(this);
}

void frmOptions::BuildHeader()
{
    auto* logo = new QLabel(this);
    logo->setObjectName("ImgZelvoLogo");
    logo->setPixmap(ZelvoLogo());
    logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(logo, {360, 240, 4125, 630});

    auto* mark = new QLabel(this);
    mark->setObjectName("ImgNATAlogo");
    mark->setPixmap(AccreditationMark());
    mark->setScaledContents(true);
    Place(mark, {5040, 240, 615, 615});

    auto* title = MakeLabel(this, "lblZCalcl", "Zelvo Calculator", {360, 1200, 4575, 495});
    title->setFont(DesignFont("Georgia", 14.25, Bold | Italic | Underline));
    title->setAlignment(Qt::AlignCenter);
    title->setFrameShape(QFrame::Box);
    SetBackground(title, kTitleGround);

    MakeLine(this, "Line1", 8400, 120, 8400, 8040);

    auto* services = MakeLabel(this, "Label4",
                               "Cargo inspection \u2022 Tank calibration \u2022 Meter proving \u2022 "
                               "Loss control \u2022 Laboratory testing of petroleum products",
                               {8640, 6480, 6135, 735});
    services->setFont(DesignFont("Arial", 8.25, Italic));
    services->setAlignment(Qt::AlignCenter);
    services->setWordWrap(true);
    services->setFrameShape(QFrame::Box);
    SetBackground(services, kServicesGround);
    SetTextColour(services, kServicesText);

    auto* address = new QPlainTextEdit(this);
    address->setObjectName("txtAddress");
    address->setPlainText("Zelvo Measurement Services\nUnit 4, 18 Harbour Road\nPort Keldon 4410\n"
                          "Tel +00 0 0000 0000\nzelvo@example.com");
    address->setReadOnly(true);
    address->setFrameShape(QFrame::NoFrame);
    address->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    address->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    address->setFocusPolicy(Qt::ClickFocus);
    address->setFont(DesignFont("MS Sans Serif", 8.25));
    SetBackground(address, kWindowColour);
    address->viewport()->setAutoFillBackground(false);
    Place(address, {6240, 120, 2055, 1455});
}

void frmOptions::BuildTabStrip(const Clock& clock)
{
    tbsOptions_ = new TabStrip(this);
    tbsOptions_->setObjectName("tbsOptions");
    tbsOptions_->setFont(DesignFont("MS Sans Serif", 8.25));
    // The strip takes the button face, not the window's orange, so its tabs stand out as tabs.
    QPalette tabs = tbsOptions_->palette();
    tabs.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    tbsOptions_->setPalette(tabs);
    for (const PanelRow& tab : kPanels)
        tbsOptions_->addTab(QString::fromUtf8(tab.caption), ToolTip(tab));
    Place(tbsOptions_, {360, 2040, 7575, 5085});
    // The headers take the 720 twips between the strip's top and the panels.
    tbsOptions_->setHeaderHeight(Px(720));

    context_ = PanelContext{.clock = clock, .overlay = this};
    // Only the panel in view is built with the window. Each of the others is stood in for by an
    // empty panel of its name and shape (a larger one's edge shows behind the front panel) until
    // the user first switches to it; the About panel is built when first opened.
    picOptions_.assign(kPanelCount, nullptr);
    standIns_.assign(kPanelCount, nullptr);
    for (int i = 0; i < kPanelCount; ++i) {
        if (kPanels[i].depth == 0)
            BuildPanel(i);
        else
            standIns_[i] = Placed(new Panel(this), i);
    }
    connect(tbsOptions_, &TabStrip::currentChanged, this, &frmOptions::tbsOptions_Click);
}

Panel* frmOptions::Placed(Panel* panel, int i)
{
    panel->setObjectName(QStringLiteral("picOptions_%1").arg(i));
    Place(panel, {480, 2760, kPanels[i].width, kPanels[i].height});
    panel->setVisible(kPanels[i].visible);
    return panel;
}

void frmOptions::BuildPanel(int i)
{
    picOptions_[i] = Placed(kPanels[i].factory(context_, this), i);
    connect(this, &frmOptions::PanelsSwitched, picOptions_[i], &Panel::PanelsSwitched);
}

QWidget* frmOptions::Stacked(int i) const
{
    return picOptions_[i] ? picOptions_[i] : standIns_[i];
}

void frmOptions::EnsurePanel(int i)
{
    if (picOptions_[i])
        return;
    QWidget* standIn = standIns_[i];
    BuildPanel(i);
    Panel* panel = picOptions_[i];
    panel->stackUnder(standIn);
    panel->setVisible(standIn->isVisibleTo(this));
    panel->setEnabled(standIn->isEnabledTo(this));
    delete standIn;
    standIns_[i] = nullptr;
    // What a panel puts on the window itself (the pipe flow panel's reference document and its
    // Close button) lies in front of the other controls, behind the front panel, and is shown as
    // it would have been, had it been made before the window was shown.
    for (QWidget* control : panel->OverlayControls()) {
        control->stackUnder(picOptions_[PanelAtDepth(0)]);
        control->setVisible(true);
    }
}

bool frmOptions::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && !iconQueued_) {
        iconQueued_ = true;
        // The icon is not needed for the first paint.
        QMetaObject::invokeMethod(this, [this] { setWindowIcon(WindowIcon()); }, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

void frmOptions::Form_Load()
{
    loaded_ = true;
    const QRect frame = frameGeometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(CentredFramePosition(screen->geometry(), screen->availableGeometry(), size(),
                              QMargins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                                       frame.right() - geometry().right(), frame.bottom() - geometry().bottom())));
}

// Before the window is first on the screen its frame is unknown (the window manager adds it when
// it maps the window), so the load step centres the client area; once the frame is known the
// window is centred again, frame included, that once.
void frmOptions::CentreOnceTheFrameIsKnown()
{
    if (!loaded_ || centredWithFrame_ || !isVisible() || frameGeometry().size() == size())
        return;
    centredWithFrame_ = true;
    Form_Load();
}

void frmOptions::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    CentreOnceTheFrameIsKnown();
}

void frmOptions::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    CentreOnceTheFrameIsKnown();
}

void frmOptions::tbsOptions_Click()
{
    EnsurePanel(tbsOptions_->currentIndex());
    // The focus goes to the strip first, as a click on it puts it there: hiding and disabling the
    // panel that holds the focus would otherwise pass it from control to control of the panels.
    tbsOptions_->setFocus(Qt::TabFocusReason);
    const int last = tbsOptions_->count() - 1;
    for (int i = 0; i <= last; ++i) {
        const int k = tbsOptions_->currentIndex();
        Stacked(i)->setVisible(i == k);
        Stacked(i)->setEnabled(i == k);
    }
    emit PanelsSwitched();
}

void frmOptions::cmdCancel_Click()
{
    close();
}

void frmOptions::CmdAbout_Click()
{
    if (!PicAbout_) {
        // Last, so it lies in front of everything.
        PicAbout_ = new AboutPanel(this);
        PicAbout_->setVisible(true);
    }
    SetLeft(PicAbout_, AboutPanel::kOpenLeft);
}

bool frmOptions::Form_KeyDown(int keyCode, int shift)
{
    if (keyCode != kKeyTab || shift != kCtrlMask)
        return false;
    const int i = tbsOptions_->currentIndex() + 1;
    tbsOptions_->setCurrentIndex(i == tbsOptions_->count() ? 0 : i);
    return false;  // the key goes on to the control that has the focus
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (ExitGuard(watched, event))
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key nobody takes travels up the parents and passes this filter again at each; see it
    // once, where it first arrives.
    QWidget* focus = QApplication::focusWidget();
    QWidget* first = focus && focus->window() == this ? focus : this;
    if (watched != first)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        cmdCancel_->click();
        return true;
    }
    // Enter, the main one or the keypad's, presses the focused command button as Space does.
    // A held key presses it once: its repeats would press whatever the click gave the focus to.
    if (auto* button = qobject_cast<QPushButton*>(first);
        button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        && !(key->modifiers() & ~Qt::KeypadModifier)) {
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
    int shift = 0;
    if (key->modifiers() & Qt::ShiftModifier)
        shift |= kShiftMask;
    if (key->modifiers() & Qt::ControlModifier)
        shift |= kCtrlMask;
    if (key->modifiers() & Qt::AltModifier)
        shift |= kAltMask;
    const int keyCode = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ? kKeyTab : -1;
    if (keyCode == kKeyTab && !(shift & (kCtrlMask | kAltMask))) {
        // The window moves the focus itself, so a picker's fields are one Tab stop.
        FocusNextStop(this, key->key() == Qt::Key_Tab && !(shift & kShiftMask));
        return true;
    }
    return Form_KeyDown(keyCode, shift);
}

// Things lie over Exit at times (the reference document's Close button, a calendar, a message),
// and users double-click buttons: the click that closes one must not be followed by a second that
// ends the program and loses everything typed. The presses are caught where the window system
// delivers them, at a top-level window, before the toolkit gives the focus to the control under
// the pointer (filters on the control itself come too late for that): a press ignored here
// leaves the focus where it was, so a Space or Enter typed next cannot press Exit either.
bool frmOptions::ExitGuard(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!watched->isWindowType()
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
            && type != QEvent::MouseButtonRelease))
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonRelease) {
        if (!(exitSwallowed_ & mouse->button()))
            return false;
        exitSwallowed_ &= ~mouse->button();
        return true;
    }
    const QPoint global = mouse->globalPosition().toPoint();
    if (!QRect(cmdCancel_->mapToGlobal(QPoint(0, 0)), cmdCancel_->size()).contains(global))
        return false;
    // At another window (a message, a calendar) or while a popup is open, the press goes to what
    // lies over Exit. A popup it closes may replay it to this window at once, with the same time:
    // the guard holds that off too.
    const bool toExit = watched == windowHandle() && !QApplication::activePopupWidget()
                        && childAt(mapFromGlobal(global)) == cmdCancel_;
    const quint64 at = mouse->timestamp();
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (toExit && !(exitShieldedAt_ && at >= *exitShieldedAt_ && at - *exitShieldedAt_ < interval))
        return false;  // a click on Exit
    // A press that Exit does not get, or ignores, starts the interval again: a run of quick
    // clicks is ignored whole.
    exitShieldedAt_ = at;
    if (!toExit)
        return false;
    exitSwallowed_ |= mouse->button();
    return true;
}

bool frmOptions::focusNextPrevChild(bool next)
{
    return FocusNextStop(this, next);
}

}  // namespace zelvo::shell
