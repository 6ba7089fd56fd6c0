// View > ToolBar, StatusBar and ToolBox. Each inverts its own check mark; the two bars then
// follow their marks, while the tool box flips from whatever it shows.
#include <QAction>
#include <QFrame>

#include "shell/form1.h"
#include "shell/status_bar.h"

namespace shell {

void Form1::invertCheckMark(const QString& item) {
    QAction* mark = action(item);
    mark->setChecked(!mark->isChecked());
}

void Form1::lll_Click() {
    invertCheckMark("lll");
    toolBar_->setVisible(action("lll")->isChecked());
}

void Form1::sss_Click() {
    invertCheckMark("sss");
    statusBar_->setVisible(action("sss")->isChecked());
}

void Form1::toolbox_Click() {
    invertCheckMark("toolbox");
    toolBox_->setVisible(toolBox_->isHidden());
}

}  // namespace shell
