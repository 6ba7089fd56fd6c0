// The controls of the main window, each at its place in twips.
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "shell/canvas_widget.h"
#include "shell/form1.h"
#include "shell/pictures.h"
#include "shell/status_bar.h"

namespace shell {

namespace {

using platform::twipsToPixels;

constexpr double kToolBarHeight = 555;
constexpr platform::ColourValue kToolBoxGrey = 14737632;

QRect twipsRect(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

struct ToolBarButton {
    const char* key;
    const char* toolTip;
};

constexpr ToolBarButton kToolBarButtons[] = {
    {"New", "New"},         {"Open", "Open"},          {"Save", "Save"},
    {"Print", "Print"},     {"Output", "Output"},      {"ToolBox", "ToolBox"},
    {"Eraser", "Eraser"},   {"Line", "Line"},          {"Box", "Rectangle"},
    {"Pencil", "Pencil"},   {"Fore", "Fore Color"},    {"Back", "Back Color"},
    {"Help", "Help"},
};

struct ToolBoxImage {
    const char* name;
    const char* toolTip;
};

constexpr ToolBoxImage kToolBoxImages[] = {
    {"Image15", "RESISTANCE"}, {"Image16", "INDUCTANCE"}, {"Image17", "CAPACITANCE"},
    {"Image18", "SUPPLY"},     {"Image19", "BATTERY"},    {"Image1", "AND GATE"},
    {"Image2", "OR GATE"},     {"Image3", "NOT GATE"},    {"Image4", "NOR GATE"},
    {"Image5", "NAND GATE"},   {"Image20", "ERASER"},
};

QFont boldFont(const char* family, double points) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

}  // namespace

void Form1::buildControls() {
    buildToolBar();
    statusBar_ = new StatusBar(canvas_);
    buildToolBox();

    marker_ = new QLabel(canvas_);
    marker_->setObjectName("Picture1");
    marker_->setPixmap(pictures::marker());
    marker_->setGeometry(twipsRect(1800, 1080, 120, 240));

    eraserOutline_ = new QFrame(canvas_);
    eraserOutline_->setObjectName("Shape1");
    eraserOutline_->setFrameShape(QFrame::Box);
    eraserOutline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    eraserOutline_->setGeometry(twipsRect(4800, 6600, 495, 375));
    eraserOutline_->hide();

    eraseBanner_ = new QLabel(
        "You are in Erase Mode. Press 'E'  to return back to normal mode", canvas_);
    eraseBanner_->setObjectName("Label27");
    eraseBanner_->setAttribute(Qt::WA_TranslucentBackground);
    eraseBanner_->setGeometry(twipsRect(1320, 7320, 4515, 195));
    eraseBanner_->hide();

    // The reset's button lies outside the window and is never seen; New runs its handler.
    command4_ = new QPushButton("Continue", canvas_);
    command4_->setObjectName("Command4");
    command4_->setGeometry(twipsRect(-1000, 5760, 615, 285));
    command4_->setFocusPolicy(Qt::NoFocus);
    command4_->hide();
    connect(command4_, &QPushButton::clicked, this, &Form1::Command4_Click);

    toolBar_->raise();
    statusBar_->raise();
    layOverCanvas();
}

void Form1::buildToolBar() {
    toolBar_ = new QToolBar(canvas_);
    toolBar_->setObjectName("Toolbar1");
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setFocusPolicy(Qt::NoFocus);
    toolBar_->setIconSize(QSize(24, 24));
    toolBar_->setAutoFillBackground(true);
    for (const ToolBarButton& button : kToolBarButtons) {
        const QString key = QString::fromLatin1(button.key);
        QAction* action = toolBar_->addAction(QIcon(pictures::toolBarButton(key)), key);
        action->setObjectName("Toolbar1_" + key);
        action->setData(key);
        action->setToolTip(QString::fromLatin1(button.toolTip));
        if (auto* widget = qobject_cast<QToolButton*>(toolBar_->widgetForAction(action))) {
            widget->setFixedSize(twipsToPixels(900), twipsToPixels(465));
            widget->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void Form1::buildToolBox() {
    toolBox_ = new QFrame(canvas_);
    toolBox_->setObjectName("Frame2");
    toolBox_->setGeometry(twipsRect(20, 550, 855, 7320));
    toolBox_->setToolTip("Click once and drag");
    toolBox_->setCursor(Qt::SizeAllCursor);
    toolBox_->setAutoFillBackground(true);
    QPalette palette = toolBox_->palette();
    palette.setColor(QPalette::Window, platform::toQColor(kToolBoxGrey));
    toolBox_->setPalette(palette);

    auto* backing = new QFrame(toolBox_);
    backing->setObjectName("Shape2");
    backing->setFrameShape(QFrame::Box);
    backing->setGeometry(twipsRect(0, 0, 855, 7200));

    auto* title = new QLabel("TOOLS", toolBox_);
    title->setObjectName("Label1");
    title->setFont(boldFont("Arial", 8.25));
    title->setToolTip("Click once and drag");
    title->setCursor(Qt::SizeAllCursor);
    title->setGeometry(twipsRect(70, 15, 555, 210));

    auto* close = new QLabel(toolBox_);
    close->setObjectName("Image7");
    close->setPixmap(pictures::toolBoxImage("Image7"));
    close->setScaledContents(true);
    close->setToolTip("Close");
    close->setCursor(pictures::handCursor());
    close->setGeometry(twipsRect(645, 15, 210, 210));

    auto* rule = new QFrame(toolBox_);
    rule->setObjectName("Line1");
    rule->setFrameShape(QFrame::HLine);
    rule->setGeometry(twipsRect(0, 220, 840, 15));

    double top = 420;
    for (const ToolBoxImage& image : kToolBoxImages) {
        auto* label = new QLabel(toolBox_);
        label->setObjectName(QString::fromLatin1(image.name));
        label->setPixmap(pictures::toolBoxImage(label->objectName()));
        label->setScaledContents(true);
        label->setToolTip(QString::fromLatin1(image.toolTip));
        label->setCursor(pictures::handCursor());
        label->setGeometry(twipsRect(120, top, 615, 615));
        top += 600;
    }
}

void Form1::layOverCanvas() {
    // Only the tool bar and the status bar follow the window's width; nothing else moves.
    const int width = canvas_->width();
    toolBar_->setGeometry(0, 0, width, twipsToPixels(kToolBarHeight));
    const int barHeight = twipsToPixels(StatusBar::kHeight);
    statusBar_->setGeometry(0, canvas_->height() - barHeight, width, barHeight);
}

}  // namespace shell
