// The menu tree, built from one table: every item's object name, caption, shortcut, start check
// mark and handler. Items whose drawing routines do not exist yet carry no handler.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include "platform/control_place.h"
#include "shell/form1.h"

namespace shell {

using platform::controlFont;

struct Form1::MenuItem {
    const char* parent;   // object name of the menu it stands in; "" for the menu bar
    const char* name;     // object name
    const char* caption;  // exactly as shown, access-key ampersand included
    const char* shortcut = "";
    bool checkable = false;
    bool checked = false;
    void (Form1::*handler)() = nullptr;
    bool submenu = false;
};

namespace {
constexpr bool kSubmenu = true;
constexpr const char* kPopup = "rc";
constexpr const char* kSeparator = "-";
}  // namespace

// clang-format off
const Form1::MenuItem Form1::kMenuItems[] = {
    {"", "file", "  &File  ", "", false, false, nullptr, kSubmenu},
    {"file", "new", "&New", "Ctrl+N", false, false, &Form1::new_Click},
    {"file", "open", "&Open", "Ctrl+O", false, false, &Form1::open_Click},
    {"file", "save", "Sa&ve", "Ctrl+S", false, false, &Form1::save_Click},
    {"file", "print", "&Print", "Ctrl+P", false, false, &Form1::print_Click},
    {"file", "exit", "E&xit", "Ctrl+X", false, false, &Form1::exit_Click},

    {"", "edit", " &Edit ", "", false, false, nullptr, kSubmenu},
    {"edit", "eraser", "&Eraser", "Ctrl+E", false, false, &Form1::eraser_Click},
    {"edit", "pencil1", "&Pencil", "Ctrl+C", false, false, &Form1::pencil1_Click},
    {"edit", "rectan", "&Rectangle", "Ctrl+R", false, false, &Form1::rectan_Click},
    {"edit", "linee", "&Line", "Ctrl+L", false, false, &Form1::linee_Click},
    {"edit", "ground", "&Ground", "Ctrl+G", false, false, &Form1::ground_Click},
    {"edit", "jumper", "Jumper", "Ctrl+J", false, false, &Form1::jumper_Click},

    {"", "view", " &View ", "", false, false, nullptr, kSubmenu},
    {"view", "lll", "&ToolBar", "Ctrl+H", true, true, nullptr},
    {"view", "sss", "&StatusBar", "Ctrl+K", true, true, nullptr},
    {"view", "toolbox", "&ToolBox", "Ctrl+T", true, true, nullptr},
    {"view", "output", "&Output", "Ctrl+U", false, false, &Form1::output_Click},

    {"", "electricalcomponents", " &Electrical Components ", "", false, false, nullptr, kSubmenu},
    {"electricalcomponents", "resistance", "&Resistance", "", false, false, &Form1::resistance_Click},
    {"electricalcomponents", "inductance", "&Inductance", "", false, false, &Form1::inductance_Click},
    {"electricalcomponents", "capacitance", "&Capacitance", "", false, false, &Form1::capacitance_Click},
    {"electricalcomponents", "supply", "&Supply", "", false, false, &Form1::supply_Click},
    {"electricalcomponents", "battery", "&Battery", "", false, false, &Form1::battery_Click},
    {"electricalcomponents", "motor", "&Motors", "", false, false, nullptr, kSubmenu},
    {"motor", "acmotor", "&A.C Motor"},
    {"motor", "dcmotor", "&D.C Motor"},
    {"electricalcomponents", "generator", "&Generators", "", false, false, nullptr, kSubmenu},
    {"generator", "acgenerator", "&A.C Generator"},
    {"generator", "dcgenerator", "&D.C Ggenerator"},
    {"electricalcomponents", "transformer", "&Transformer", "", false, false, nullptr, kSubmenu},
    {"transformer", "singlephase", "&Single Phase"},
    {"transformer", "centertapped", "&Center Tapped"},
    {"electricalcomponents", "armature", "&Armature"},
    {"electricalcomponents", "field", "&Field"},

    {"", "electroniccomponets", " E&lectronic Components ", "", false, false, nullptr, kSubmenu},
    {"electroniccomponets", "npn", "&NPN Transistors", "", false, false, nullptr, kSubmenu},
    {"npn", "emitter", "Common &Emitter"},
    {"npn", "base", "Common &Base"},
    {"npn", "collector", "Common &Collector"},
    {"electroniccomponets", "pnp", "&PNP Transistors", "", false, false, nullptr, kSubmenu},
    {"pnp", "emitter1", "Common &Emitter"},
    {"pnp", "base1", "Common &Base"},
    {"pnp", "collector1", "Common &Collector"},
    {"electroniccomponets", "jfet", "&JFET Transistors", "", false, false, nullptr, kSubmenu},
    {"jfet", "nchannel", "&N Channel"},
    {"jfet", "pchannel", "&P Channel"},
    {"electroniccomponets", "Thyristors", "T&hyristors", "", false, false, nullptr, kSubmenu},
    {"Thyristors", "SCR", "&SCR"},
    {"Thyristors", "TRIAC", "&TRIAC"},
    {"Thyristors", "DIAC", "&DIAC"},
    {"Thyristors", "UJT", "&UJT"},
    {"electroniccomponets", "gates", "&Gates", "", false, false, nullptr, kSubmenu},
    {"gates", "and", "&AND Gate"},
    {"gates", "or", "&OR Gate"},
    {"gates", "not", "&NOT Gate"},
    {"gates", "nor", "NO&R Gate"},
    {"gates", "nand", "N&AND Gate"},
    {"gates", "exor", "EX - &OR Gate"},
    {"gates", "exnor", "EX - &NOR Gate"},
    {"electroniccomponets", "diodes", "&Diodes", "", false, false, nullptr, kSubmenu},
    {"diodes", "diode", "&Zener Diode"},
    {"diodes", "pndoide", "&PN Diode"},
    {"diodes", "npdiode", "&NP Diode"},
    {"diodes", "tunneldiode", "&Tunnel Diode"},
    {"electroniccomponets", "buffering", "&Buffer"},
    {"electroniccomponets", "opamp", "&Op - Amplifier"},

    {"", "cc", " Components Color ", "", false, false, nullptr, kSubmenu},
    {"cc", "resistancecolor", "Resistance"},
    {"cc", "inductancecolor", "Inductance"},
    {"cc", "capacitancecolor", "Capacitance"},
    {"cc", "batterycolor", "Battery"},
    {"cc", "motorcolor", "Motors"},
    {"cc", "generatorcolor", "Generators"},
    {"cc", "transformercolor", "Transformers"},
    {"cc", "ar", "Armature"},
    {"cc", "field1", "Field"},
    {"cc", "transistorcolor", "&Transistors"},
    {"cc", "Thyristorscolor", "Thyristors"},
    {"cc", "gatescolor", "Gates"},
    {"cc", "diodescolor", "Diodes"},
    {"cc", "buffercolor", "&Buffer"},
    {"cc", "opampcolor", "Op-Amplifier"},

    {"", "fc", " Form Color ", "", false, false, nullptr, kSubmenu},
    {"fc", "forec", "Forecolor", "Ctrl+F"},
    {"fc", "bc", "Backcolor", "Ctrl+B"},

    {"", kPopup, "&Rightclick", "", false, false, nullptr, kSubmenu},
    {kPopup, "eras", "&Eraser", "", false, false, &Form1::eras_Click},
    {kPopup, kSeparator, ""},
    {kPopup, "penc", "&Pencil", "", false, false, &Form1::penc_Click},
    {kPopup, "rectang", "&Rectangle", "", false, false, &Form1::rectang_Click},
    {kPopup, "lineee", "&Line", "", false, false, &Form1::lineee_Click},
    {kPopup, kSeparator, ""},
    {kPopup, "foreco", "&Fore Color"},
    {kPopup, "backc", "&Back Color"},
    {kPopup, kSeparator, ""},
    {kPopup, "hheellpp", "&Help"},

    {"", "askc", " &Ask Confirmation", "", false, false, nullptr, kSubmenu},
    {"askc", "m", "&Motors", "", true, true},
    {"askc", "g", "&Generators", "", true, true},
    {"askc", "tr", "&Transformers", "", true, true},
    {"askc", "aar", "&Armature", "", true, true},
    {"askc", "f", "&Field", "", true, true},
    {"askc", "npnt", "&NPN Transistors", "", true, true},
    {"askc", "pnpt", "&PNP Transistors", "", true, true},
    {"askc", "jfett", "&JEFT Transistors", "", true, true},
    {"askc", "thy", "T&hyristors", "", true, true},
    {"askc", "gg", "&Gates", "", true, true},
    {"askc", "dii", "&Diodes", "", true, true},
    {"askc", "buffer1", "&Buffer", "", true, true},
    {"askc", "opamp1", "&OP - AMP", "", true, true},

    {"", "ae", " &Enable ", "", false, false, nullptr, kSubmenu},
    {"ae", "jj", "Automatic Jumper", "", true, false, &Form1::jj_Click},

    {"", "help", " &Help ", "", false, false, nullptr, kSubmenu},
    {"help", "htu", "H&ow to use", "F1"},
    {"help", "about", "&About", "Ctrl+A"},
};
// clang-format on

void Form1::buildMenus() {
    // The ten menus with their blanks must all fit the window's 780 pixels, with no overflow
    // arrow hiding the last ones: a slightly smaller type and narrow item padding.
    menuBar()->setFont(controlFont("MS Sans Serif", 8.25, false));
    menuBar()->setStyleSheet("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 1px 2px; }");

    QHash<QString, QMenu*> menus;
    for (const MenuItem& item : kMenuItems) {
        const QString parentName = QString::fromLatin1(item.parent);
        const QString name = QString::fromLatin1(item.name);
        QMenu* parent = parentName.isEmpty() ? nullptr : menus.value(parentName);
        if (name == kSeparator) {
            parent->addSeparator();
            continue;
        }
        // Every menu but the pop-up has a separator between each two neighbouring items.
        if (parent && parentName != kPopup && !parent->actions().isEmpty()) parent->addSeparator();

        QAction* action = nullptr;
        if (item.submenu) {
            auto* menu = new QMenu(QString::fromLatin1(item.caption), this);
            menu->setObjectName(name);
            menus.insert(name, menu);
            action = menu->menuAction();
            if (name == kPopup)
                popupMenu_ = menu;
            else if (parent)
                parent->addAction(action);
            else
                menuBar()->addAction(action);
        } else {
            action = new QAction(QString::fromLatin1(item.caption), parent);
            parent->addAction(action);
        }
        action->setObjectName(name);
        if (*item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
        if (item.handler) {
            const auto handler = item.handler;
            connect(action, &QAction::triggered, this, [this, action, handler] {
                // The handlers own the check marks: a toggle inverts the mark itself, apart from
                // its flag, so undo the toolkit's automatic flip first.
                if (action->isCheckable()) {
                    const QSignalBlocker block(action);
                    action->setChecked(!action->isChecked());
                }
                (this->*handler)();
            });
        } else if (item.checkable) {
            connect(action, &QAction::triggered, this, [action] {
                const QSignalBlocker block(action);
                action->setChecked(!action->isChecked());
            });
        }
    }
}

QAction* Form1::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

}  // namespace shell
