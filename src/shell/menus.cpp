// The menu tree, built from one table: every item's object name, caption, shortcut, start check
// mark and handler. Items whose drawing routines do not exist yet carry no handler.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

#include "platform/control_place.h"
#include "shell/form1.h"

namespace shell {

using platform::controlFont;

// One row of the table below, which buildMenus reads once from top to bottom. Rows stand in the
// order in which they appear on screen, and a submenu's row must come before the rows that name it
// as parent, because a parent is looked up among the menus made so far. The defaults keep simple
// rows short: {"cc", "batterycolor", "Battery"} is a plain item with no shortcut, no check mark
// and no handler.
struct Form1::MenuItem {
    // Matched exactly, case included, so the rows under "Thyristors" need the capital T. Only
    // submenu rows may leave it empty, since plain items and separators are added straight to
    // their parent.
    const char* parent;   // object name of the menu it stands in; "" for the menu bar
    // Action() finds the item by this name, so apart from the separator's name no two rows share
    // one. Captions may repeat: "Common &Emitter" stands for both emitter and emitter1.
    const char* name;     // object name
    const char* caption;  // exactly as shown, access-key ampersand included
    // Written in the form QKeySequence reads, such as "Ctrl+N"; an empty string sets no shortcut.
    const char* shortcut = "";
    bool checkable = false;
    // The mark at the start only, and of use only together with checkable.
    bool checked = false;
    // A member pointer needs no object, so the table can be constant data shared by the class; the
    // form is supplied at the click. Submenu rows leave it null, as they only open their menu.
    void (Form1::*handler)() = nullptr;
    // Makes the row a QMenu that later rows can name as their parent, instead of a single action.
    bool submenu = false;
};

namespace {
// Spares the submenu rows a bare true as their last value, after seven others.
constexpr bool kSubmenu = true;
// buildMenus tests for this name twice: the menu's row goes to popupMenu_ instead of the menu bar,
// and its items get no automatic separators, only those that its own rows ask for.
constexpr const char* kPopup = "rc";
// A reserved name: such a row adds a line to its parent and makes no named action, so it may occur
// many times and its caption is not used.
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
    {"view", "lll", "&ToolBar", "Ctrl+H", true, true, &Form1::lll_Click},
    {"view", "sss", "&StatusBar", "Ctrl+K", true, true, &Form1::sss_Click},
    {"view", "toolbox", "&ToolBox", "Ctrl+T", true, true, &Form1::toolbox_Click},
    {"view", "output", "&Output", "Ctrl+U", false, false, &Form1::output_Click},

    {"", "electricalcomponents", " &Electrical Components ", "", false, false, nullptr, kSubmenu},
    {"electricalcomponents", "resistance", "&Resistance", "", false, false, &Form1::resistance_Click},
    {"electricalcomponents", "inductance", "&Inductance", "", false, false, &Form1::inductance_Click},
    {"electricalcomponents", "capacitance", "&Capacitance", "", false, false, &Form1::capacitance_Click},
    {"electricalcomponents", "supply", "&Supply", "", false, false, &Form1::supply_Click},
    {"electricalcomponents", "battery", "&Battery", "", false, false, &Form1::battery_Click},
    {"electricalcomponents", "motor", "&Motors", "", false, false, nullptr, kSubmenu},
    {"motor", "acmotor", "&A.C Motor", "", false, false, &Form1::acmotor_Click},
    {"motor", "dcmotor", "&D.C Motor", "", false, false, &Form1::dcmotor_Click},
    {"electricalcomponents", "generator", "&Generators", "", false, false, nullptr, kSubmenu},
    {"generator", "acgenerator", "&A.C Generator", "", false, false, &Form1::acgenerator_Click},
    {"generator", "dcgenerator", "&D.C Ggenerator", "", false, false, &Form1::dcgenerator_Click},
    {"electricalcomponents", "transformer", "&Transformer", "", false, false, nullptr, kSubmenu},
    {"transformer", "singlephase", "&Single Phase", "", false, false, &Form1::singlephase_Click},
    {"transformer", "centertapped", "&Center Tapped", "", false, false, &Form1::centertapped_Click},
    {"electricalcomponents", "armature", "&Armature", "", false, false, &Form1::armature_Click},
    {"electricalcomponents", "field", "&Field", "", false, false, &Form1::field_Click},

    {"", "electroniccomponets", " E&lectronic Components ", "", false, false, nullptr, kSubmenu},
    {"electroniccomponets", "npn", "&NPN Transistors", "", false, false, nullptr, kSubmenu},
    {"npn", "emitter", "Common &Emitter", "", false, false, &Form1::emitter_Click},
    {"npn", "base", "Common &Base", "", false, false, &Form1::base_Click},
    {"npn", "collector", "Common &Collector", "", false, false, &Form1::collector_Click},
    {"electroniccomponets", "pnp", "&PNP Transistors", "", false, false, nullptr, kSubmenu},
    {"pnp", "emitter1", "Common &Emitter", "", false, false, &Form1::emitter1_Click},
    {"pnp", "base1", "Common &Base", "", false, false, &Form1::base1_Click},
    {"pnp", "collector1", "Common &Collector", "", false, false, &Form1::collector1_Click},
    {"electroniccomponets", "jfet", "&JFET Transistors", "", false, false, nullptr, kSubmenu},
    {"jfet", "nchannel", "&N Channel", "", false, false, &Form1::nchannel_Click},
    {"jfet", "pchannel", "&P Channel", "", false, false, &Form1::pchannel_Click},
    {"electroniccomponets", "Thyristors", "T&hyristors", "", false, false, nullptr, kSubmenu},
    {"Thyristors", "SCR", "&SCR", "", false, false, &Form1::SCR_Click},
    {"Thyristors", "TRIAC", "&TRIAC", "", false, false, &Form1::TRIAC_Click},
    {"Thyristors", "DIAC", "&DIAC", "", false, false, &Form1::DIAC_Click},
    {"Thyristors", "UJT", "&UJT", "", false, false, &Form1::UJT_Click},
    {"electroniccomponets", "gates", "&Gates", "", false, false, nullptr, kSubmenu},
    {"gates", "and", "&AND Gate", "", false, false, &Form1::and_Click},
    {"gates", "or", "&OR Gate", "", false, false, &Form1::or_Click},
    {"gates", "not", "&NOT Gate", "", false, false, &Form1::not_Click},
    {"gates", "nor", "NO&R Gate", "", false, false, &Form1::nor_Click},
    {"gates", "nand", "N&AND Gate", "", false, false, &Form1::nand_Click},
    {"gates", "exor", "EX - &OR Gate", "", false, false, &Form1::exor_Click},
    {"gates", "exnor", "EX - &NOR Gate", "", false, false, &Form1::exnor_Click},
    {"electroniccomponets", "diodes", "&Diodes", "", false, false, nullptr, kSubmenu},
    {"diodes", "diode", "&Zener Diode", "", false, false, &Form1::diode_Click},
    {"diodes", "pndoide", "&PN Diode", "", false, false, &Form1::pndoide_Click},
    {"diodes", "npdiode", "&NP Diode", "", false, false, &Form1::npdiode_Click},
    {"diodes", "tunneldiode", "&Tunnel Diode", "", false, false, &Form1::tunneldiode_Click},
    {"electroniccomponets", "buffering", "&Buffer", "", false, false, &Form1::buffering_Click},
    {"electroniccomponets", "opamp", "&Op - Amplifier", "", false, false, &Form1::opamp_Click},

    {"", "cc", " Components Color ", "", false, false, nullptr, kSubmenu},
    {"cc", "resistancecolor", "Resistance", "", false, false, &Form1::resistancecolor_Click},
    {"cc", "inductancecolor", "Inductance", "", false, false, &Form1::inductancecolor_Click},
    {"cc", "capacitancecolor", "Capacitance", "", false, false, &Form1::capacitancecolor_Click},
    {"cc", "batterycolor", "Battery"},
    {"cc", "motorcolor", "Motors", "", false, false, &Form1::motorcolor_Click},
    {"cc", "generatorcolor", "Generators", "", false, false, &Form1::generatorcolor_Click},
    {"cc", "transformercolor", "Transformers", "", false, false, &Form1::transformercolor_Click},
    {"cc", "ar", "Armature", "", false, false, &Form1::ar_Click},
    {"cc", "field1", "Field", "", false, false, &Form1::field1_Click},
    {"cc", "transistorcolor", "&Transistors", "", false, false, &Form1::transistorcolor_Click},
    {"cc", "Thyristorscolor", "Thyristors"},
    {"cc", "gatescolor", "Gates", "", false, false, &Form1::gatescolor_Click},
    {"cc", "diodescolor", "Diodes", "", false, false, &Form1::diodescolor_Click},
    {"cc", "buffercolor", "&Buffer", "", false, false, &Form1::buffercolor_Click},
    {"cc", "opampcolor", "Op-Amplifier", "", false, false, &Form1::opampcolor_Click},

    {"", "fc", " Form Color ", "", false, false, nullptr, kSubmenu},
    {"fc", "forec", "Forecolor", "Ctrl+F", false, false, &Form1::forec_Click},
    {"fc", "bc", "Backcolor", "Ctrl+B", false, false, &Form1::bc_Click},

    {"", kPopup, "&Rightclick", "", false, false, nullptr, kSubmenu},
    {kPopup, "eras", "&Eraser", "", false, false, &Form1::eras_Click},
    {kPopup, kSeparator, ""},
    {kPopup, "penc", "&Pencil", "", false, false, &Form1::penc_Click},
    {kPopup, "rectang", "&Rectangle", "", false, false, &Form1::rectang_Click},
    {kPopup, "lineee", "&Line", "", false, false, &Form1::lineee_Click},
    {kPopup, kSeparator, ""},
    {kPopup, "foreco", "&Fore Color", "", false, false, &Form1::foreco_Click},
    {kPopup, "backc", "&Back Color", "", false, false, &Form1::backc_Click},
    {kPopup, kSeparator, ""},
    {kPopup, "hheellpp", "&Help", "", false, false, &Form1::hheellpp_Click},

    {"", "askc", " &Ask Confirmation", "", false, false, nullptr, kSubmenu},
    {"askc", "m", "&Motors", "", true, true, &Form1::m_Click},
    {"askc", "g", "&Generators", "", true, true, &Form1::g_Click},
    {"askc", "tr", "&Transformers", "", true, true, &Form1::tr_Click},
    {"askc", "aar", "&Armature", "", true, true, &Form1::aar_Click},
    {"askc", "f", "&Field", "", true, true, &Form1::f_Click},
    {"askc", "npnt", "&NPN Transistors", "", true, true, &Form1::npnt_Click},
    {"askc", "pnpt", "&PNP Transistors", "", true, true, &Form1::pnpt_Click},
    {"askc", "jfett", "&JEFT Transistors", "", true, true, &Form1::jfett_Click},
    {"askc", "thy", "T&hyristors", "", true, true, &Form1::thy_Click},
    {"askc", "gg", "&Gates", "", true, true, &Form1::gg_Click},
    {"askc", "dii", "&Diodes", "", true, true, &Form1::dii_Click},
    {"askc", "buffer1", "&Buffer", "", true, true, &Form1::buffer1_Click},
    {"askc", "opamp1", "&OP - AMP", "", true, true, &Form1::opamp1_Click},

    {"", "ae", " &Enable ", "", false, false, nullptr, kSubmenu},
    {"ae", "jj", "Automatic Jumper", "", true, false, &Form1::jj_Click},

    {"", "help", " &Help ", "", false, false, nullptr, kSubmenu},
    {"help", "htu", "H&ow to use", "F1", false, false, &Form1::htu_Click},
    {"help", "about", "&About", "Ctrl+A", false, false, &Form1::about_Click},
};
// clang-format on

void Form1::buildMenus() {
    // The ten menus with their blanks must all fit the window's 780 pixels, with no overflow
    // arrow hiding the last ones: a slightly smaller type and narrow item padding.
    const QFont menuFont = controlFont("MS Sans Serif", 8.25, false);
    // Menus are windows of their own and do not take the bar's font: the drop-down menus, the
    // pop-up and the bar's own overflow menu show the same face.
    QApplication::setFont(menuFont, "QMenu");
    menuBar()->setFont(menuFont);
    menuBar()->setStyleSheet("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 1px 2px; }");

    // The menus made so far, by object name. It serves only to find parents during the loop; the
    // menus themselves belong to the form, so nothing is lost when it goes.
    QHash<QString, QMenu*> menus;
    for (const MenuItem& item : kMenuItems) {
        const QString parentName = QString::fromLatin1(item.parent);
        const QString name = QString::fromLatin1(item.name);
        // Null means the menu bar. For "acmotor" the lookup gives the "motor" menu, which was
        // entered a row earlier; a name not yet entered would give null as well, hence the rule on
        // row order.
        QMenu* parent = parentName.isEmpty() ? nullptr : menus.value(parentName);
        // Tested before the automatic separator below, so that a separator row adds exactly one
        // line. It uses the parent unchecked and therefore has to name a menu.
        if (name == kSeparator) {
            parent->addSeparator();
            continue;
        }
        // Every menu but the pop-up has a separator between each two neighbouring items.
        if (parent && parentName != kPopup && !parent->actions().isEmpty()) parent->addSeparator();

        // Ends up as either a submenu's own action or a new plain one, so that the name, shortcut,
        // mark and handler are set in one place for both.
        QAction* action = nullptr;
        if (item.submenu) {
            // The form is the owner even of nested menus, because adding a menu's action to
            // another menu or to the bar does not pass on ownership. The pop-up, which is added to
            // neither, is thereby deleted with the form too.
            auto* menu = new QMenu(QString::fromLatin1(item.caption), this);
            menu->setObjectName(name);
            // Must be done before the next row is read, since that row may already name this menu
            // as its parent.
            menus.insert(name, menu);
            // The action through which a menu is shown in its parent: adding it puts the caption
            // there, and choosing it opens the menu.
            action = menu->menuAction();
            // Kept aside for Form_MouseDown, which opens it at the mouse on a right click.
            if (name == kPopup)
                popupMenu_ = menu;
            else if (parent)
                parent->addAction(action);
            else
                menuBar()->addAction(action);
        } else {
            // Owned by the menu it stands in, so a plain row needs a parent: the next line uses it
            // without a check.
            action = new QAction(QString::fromLatin1(item.caption), parent);
            parent->addAction(action);
        }
        // A submenu's QMenu and its action now bear the same name, for instance "motor". They stay
        // distinct because action() searches for QAction objects only.
        action->setObjectName(name);
        // The first character tells whether there is a shortcut: for "" it is the terminating
        // zero, which counts as false.
        if (*item.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        // Checkable has to come first, as a mark shows only on a checkable action. Setting the
        // starting mark runs no handler: setChecked emits toggled, not triggered, and the
        // connection is made only afterwards.
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
        if (item.handler) {
            // A copy of the pointer, so that the lambda, which runs long after the loop, holds no
            // reference to the loop's row.
            const auto handler = item.handler;
            // With the form as context object the connection ends when the form is destroyed, so
            // the captured this is not used after that.
            connect(action, &QAction::triggered, this, [this, action, handler] {
                // The handlers own the check marks: a toggle inverts the mark itself, apart from
                // its flag, so undo the toolkit's automatic flip first.
                if (action->isCheckable()) {
                    // Keeps the flip back from sending toggled a second time for one click.
                    const QSignalBlocker block(action);
                    // For "lll", which starts checked, a click first clears the mark; this sets it
                    // again, so lll_Click finds the mark as it was before the click and can invert
                    // it.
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

// Searches the form's children at every depth, so an item in a nested menu is found as easily as
// one in the bar. The result still belongs to its menu, and it is null when no action has that
// name, so callers must allow for that.
QAction* Form1::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

}  // namespace shell
