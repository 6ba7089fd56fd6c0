// The tool bar: thirteen picture buttons over the top of the drawing, each with its key and tool
// tip, repeating the most used menu commands.
#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

#include "shell/canvas_widget.h"
#include "shell/form1.h"
#include "shell/pictures.h"

namespace shell {

namespace {

struct ToolBarButton {
    const char* key;
    const char* toolTip;
    void (Form1::*command)();
};

// The key decides what a button runs; the three tools and the eraser are the Edit menu's own.
constexpr ToolBarButton kToolBarButtons[] = {
    {"New", "New", &Form1::new_Click},           {"Open", "Open", &Form1::open_Click},
    {"Save", "Save", &Form1::save_Click},        {"Print", "Print", &Form1::print_Click},
    {"Output", "Output", &Form1::output_Click},  {"ToolBox", "ToolBox", nullptr},
    {"Eraser", "Eraser", &Form1::eraser_Click},  {"Line", "Line", &Form1::linee_Click},
    {"Box", "Rectangle", &Form1::rectan_Click},  {"Pencil", "Pencil", &Form1::pencil1_Click},
    {"Fore", "Fore Color", &Form1::forec_Click}, {"Back", "Back Color", &Form1::bc_Click},
    {"Help", "Help", &Form1::htu_Click},
};

constexpr double kButtonWidth = 900;
constexpr double kButtonHeight = 465;
constexpr int kPictureSize = 24;

}  // namespace

void Form1::buildToolBar() {
    toolBar_ = new QWidget(canvas_);
    toolBar_->setObjectName("Toolbar1");
    toolBar_->setAutoFillBackground(true);
    // The crosshair belongs to the drawing, not to the buttons over it.
    toolBar_->setCursor(Qt::ArrowCursor);

    // Thirteen buttons of 900 twips fill the window's 11700 exactly: no margins, no spacing.
    const int buttonHeight = platform::twipsToPixels(kButtonHeight);
    const int rim = (platform::twipsToPixels(kToolBarHeight) - buttonHeight) / 2;
    auto* layout = new QHBoxLayout(toolBar_);
    layout->setContentsMargins(0, rim, 0, rim);
    layout->setSpacing(0);
    for (const ToolBarButton& design : kToolBarButtons) {
        const QString key = QString::fromLatin1(design.key);
        auto* action = new QAction(QIcon(pictures::toolBarButton(key)), key, toolBar_);
        action->setObjectName("Toolbar1_" + key);
        action->setData(key);
        action->setToolTip(QString::fromLatin1(design.toolTip));
        connect(action, &QAction::triggered, this,
                [this, action] { Toolbar1_ButtonClick(*action); });

        auto* button = new QToolButton(toolBar_);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(kPictureSize, kPictureSize));
        button->setFixedSize(platform::twipsToPixels(kButtonWidth), buttonHeight);
        // The drawing keeps the keyboard: a click on a button must not take the arrow keys.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    layout->addStretch(1);
}

void Form1::Toolbar1_ButtonClick(const QAction& button) {
    const QString key = button.data().toString();
    const auto* found =
        std::find_if(std::begin(kToolBarButtons), std::end(kToolBarButtons),
                     [&key](const ToolBarButton& design) { return key == design.key; });
    if (found == std::end(kToolBarButtons)) return;
    // A command that fails tells the user as it does from its menu item: a silent stop would
    // look like success.
    if (found->command)
        (this->*found->command)();
    else
        toggleToolBoxFromToolBar();
}

void Form1::toggleToolBoxFromToolBar() {
    toolBox_->setVisible(toolBox_->isHidden());
    invertCheckMark("toolbox");
}

}  // namespace shell
