// The main window's controls laid over the drawing, each at its place in twips, and the window's
// own frame.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "model/pictures.h"
#include "platform/control_place.h"
#include "shell/canvas_widget.h"
#include "shell/form1.h"
#include "shell/status_bar.h"

namespace shell {

using platform::twipsRect;

void Form1::buildControls() {
    buildToolBar();
    statusBar_ = new StatusBar(canvas_);
    statusBar_->setCursor(Qt::ArrowCursor);
    buildToolBox();

    canvas_->setMarkerPicture(model::pictures::marker());
    canvas_->setMarkerPlace(twipsRect(1800, 1080, 120, 240).topLeft());

    eraserOutline_ = new QFrame(canvas_);
    eraserOutline_->setObjectName("Shape1");
    eraserOutline_->setFrameShape(QFrame::Box);
    eraserOutline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    eraserOutline_->setGeometry(twipsRect(4800, 6600, 495, 375));
    eraserOutline_->hide();

    eraseBanner_ =
        new QLabel("You are in Erase Mode. Press 'E'  to return back to normal mode", canvas_);
    eraseBanner_->setObjectName("Label27");
    eraseBanner_->setGeometry(twipsRect(1320, 7320, 4515, 195));
    // The window's face, at the size at which its stand-in fits the whole text into the label.
    eraseBanner_->setFont(platform::controlFont("MS Sans Serif", 7.5, false));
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

void Form1::layOverCanvas() {
    // Only the tool bar and the status bar follow the window's width; nothing else moves.
    const int width = canvas_->width();
    toolBar_->setGeometry(0, 0, width, platform::twipsToPixels(kToolBarHeight));
    const int barHeight = platform::twipsToPixels(StatusBar::kHeight);
    statusBar_->setGeometry(0, canvas_->height() - barHeight, width, barHeight);
}

}  // namespace shell
