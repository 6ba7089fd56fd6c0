// The tool box: a light grey frame at the left edge with its title, close button and the eleven
// images that place the most used symbols.
#include <QFrame>
#include <QLabel>

#include "platform/control_place.h"
#include "shell/canvas_widget.h"
#include "shell/form1.h"
#include "shell/pictures.h"

namespace shell {

using platform::controlFont;
using platform::paintBackground;
using platform::twipsRect;

namespace {

constexpr platform::ColourValue kToolBoxGrey = 14737632;
constexpr char kDragHint[] = "Click once and drag";

struct ToolBoxImage {
    const char* name;
    const char* toolTip;
};

// Top to bottom, 600 twips apart.
constexpr ToolBoxImage kToolBoxImages[] = {
    {"Image15", "RESISTANCE"}, {"Image16", "INDUCTANCE"}, {"Image17", "CAPACITANCE"},
    {"Image18", "SUPPLY"},     {"Image19", "BATTERY"},    {"Image1", "AND GATE"},
    {"Image2", "OR GATE"},     {"Image3", "NOT GATE"},    {"Image4", "NOR GATE"},
    {"Image5", "NAND GATE"},   {"Image20", "ERASER"},
};
constexpr double kFirstImageTop = 420;
constexpr double kImageStep = 600;
constexpr double kImageSize = 615;

QLabel* addImage(QWidget* box, const QString& name, const QString& toolTip, const QRect& place) {
    auto* image = new QLabel(box);
    image->setObjectName(name);
    image->setPixmap(pictures::toolBoxImage(name));
    image->setScaledContents(true);
    image->setToolTip(toolTip);
    image->setCursor(pictures::handCursor());
    image->setGeometry(place);
    return image;
}

}  // namespace

void Form1::buildToolBox() {
    toolBox_ = new QFrame(canvas_);
    toolBox_->setObjectName("Frame2");
    toolBox_->setGeometry(twipsRect(20, 550, 855, 7320));
    toolBox_->setToolTip(kDragHint);
    toolBox_->setCursor(Qt::SizeAllCursor);
    paintBackground(toolBox_, platform::toQColor(kToolBoxGrey));

    // The outline behind the images.
    auto* backing = new QFrame(toolBox_);
    backing->setObjectName("Shape2");
    backing->setFrameShape(QFrame::Box);
    backing->setAttribute(Qt::WA_TransparentForMouseEvents);
    backing->setGeometry(twipsRect(0, 0, 855, 7200));

    auto* title = new QLabel("TOOLS", toolBox_);
    title->setObjectName("Label1");
    title->setFont(controlFont("Arial", 8.25, true));
    title->setToolTip(kDragHint);
    title->setCursor(Qt::SizeAllCursor);
    title->setGeometry(twipsRect(70, 15, 555, 210));

    addImage(toolBox_, "Image7", "Close", twipsRect(645, 15, 210, 210));

    // The rule under the title, from (0, 220) to (840, 220).
    auto* rule = new QFrame(toolBox_);
    rule->setObjectName("Line1");
    rule->setGeometry(twipsRect(0, 220, 840, 15));
    paintBackground(rule, Qt::black);

    double top = kFirstImageTop;
    for (const ToolBoxImage& image : kToolBoxImages) {
        addImage(toolBox_, QString::fromLatin1(image.name), QString::fromLatin1(image.toolTip),
                 twipsRect(120, top, kImageSize, kImageSize));
        top += kImageStep;
    }
}

}  // namespace shell
