// The tool bar: thirteen picture buttons, each with its key and tool tip, over the top of the
// drawing.
#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

#include "shell/canvas_widget.h"
#include "shell/form1.h"
#include "shell/pictures.h"

namespace shell {

namespace {

struct ToolBarButton {
    const char* key;
    const char* toolTip;
};

constexpr ToolBarButton kToolBarButtons[] = {
    {"New", "New"},       {"Open", "Open"},       {"Save", "Save"},       {"Print", "Print"},
    {"Output", "Output"}, {"ToolBox", "ToolBox"}, {"Eraser", "Eraser"},   {"Line", "Line"},
    {"Box", "Rectangle"}, {"Pencil", "Pencil"},   {"Fore", "Fore Color"}, {"Back", "Back Color"},
    {"Help", "Help"},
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

}  // namespace shell
