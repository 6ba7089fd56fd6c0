/*
 * Compares the window's menus with a table of the whole menu tree, then tests the shortcuts, the
 * colour items and the look of the bar. kItems drives most checks: items_data() makes a row of
 * each entry, and expectedNamesIn() picks out one menu's entries in table order. A new item
 * therefore needs an entry at its proper position, a place in kToggles if it is checkable, and its
 * shortcut in the sorted list of shortcutsAreTheListedOnesOnly(). A new menu also changes the
 * fixed menu count and, on the bar, the list of top-level names.
 */
#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "support/form1_fixture.h"
#include "support/test_main.h"

namespace {

// The first field is the object name of the menu the item sits in, and is empty for a menu at the
// top level. The last two fields have defaults, so most entries leave them out; an entry that is
// checked but has no shortcut must still give "" in fourth place to reach the flag.
struct Item {
    const char* menu;
    const char* name;
    const char* caption;
    const char* shortcut = "";
    bool checked = false;
};

// Every item of the menu tree, menu by menu in the order the user sees them: its menu, object
// name, caption exactly as shown (blanks and access-key ampersand included), shortcut and start
// check mark.
const Item kItems[] = {
    {"", "file", "  &File  "},
    {"file", "new", "&New", "Ctrl+N"},
    {"file", "open", "&Open", "Ctrl+O"},
    {"file", "save", "Sa&ve", "Ctrl+S"},
    {"file", "print", "&Print", "Ctrl+P"},
    {"file", "exit", "E&xit", "Ctrl+X"},
    {"", "edit", " &Edit "},
    {"edit", "eraser", "&Eraser", "Ctrl+E"},
    {"edit", "pencil1", "&Pencil", "Ctrl+C"},
    {"edit", "rectan", "&Rectangle", "Ctrl+R"},
    {"edit", "linee", "&Line", "Ctrl+L"},
    {"edit", "ground", "&Ground", "Ctrl+G"},
    {"edit", "jumper", "Jumper", "Ctrl+J"},
    {"", "view", " &View "},
    {"view", "lll", "&ToolBar", "Ctrl+H", true},
    {"view", "sss", "&StatusBar", "Ctrl+K", true},
    {"view", "toolbox", "&ToolBox", "Ctrl+T", true},
    {"view", "output", "&Output", "Ctrl+U"},
    {"", "electricalcomponents", " &Electrical Components "},
    {"electricalcomponents", "resistance", "&Resistance"},
    {"electricalcomponents", "inductance", "&Inductance"},
    {"electricalcomponents", "capacitance", "&Capacitance"},
    {"electricalcomponents", "supply", "&Supply"},
    {"electricalcomponents", "battery", "&Battery"},
    {"electricalcomponents", "motor", "&Motors"},
    {"motor", "acmotor", "&A.C Motor"},
    {"motor", "dcmotor", "&D.C Motor"},
    {"electricalcomponents", "generator", "&Generators"},
    {"generator", "acgenerator", "&A.C Generator"},
    {"generator", "dcgenerator", "&D.C Ggenerator"},
    {"electricalcomponents", "transformer", "&Transformer"},
    {"transformer", "singlephase", "&Single Phase"},
    {"transformer", "centertapped", "&Center Tapped"},
    {"electricalcomponents", "armature", "&Armature"},
    {"electricalcomponents", "field", "&Field"},
    {"", "electroniccomponets", " E&lectronic Components "},
    {"electroniccomponets", "npn", "&NPN Transistors"},
    {"npn", "emitter", "Common &Emitter"},
    {"npn", "base", "Common &Base"},
    {"npn", "collector", "Common &Collector"},
    {"electroniccomponets", "pnp", "&PNP Transistors"},
    {"pnp", "emitter1", "Common &Emitter"},
    {"pnp", "base1", "Common &Base"},
    {"pnp", "collector1", "Common &Collector"},
    {"electroniccomponets", "jfet", "&JFET Transistors"},
    {"jfet", "nchannel", "&N Channel"},
    {"jfet", "pchannel", "&P Channel"},
    {"electroniccomponets", "Thyristors", "T&hyristors"},
    {"Thyristors", "SCR", "&SCR"},
    {"Thyristors", "TRIAC", "&TRIAC"},
    {"Thyristors", "DIAC", "&DIAC"},
    {"Thyristors", "UJT", "&UJT"},
    {"electroniccomponets", "gates", "&Gates"},
    {"gates", "and", "&AND Gate"},
    {"gates", "or", "&OR Gate"},
    {"gates", "not", "&NOT Gate"},
    {"gates", "nor", "NO&R Gate"},
    {"gates", "nand", "N&AND Gate"},
    {"gates", "exor", "EX - &OR Gate"},
    {"gates", "exnor", "EX - &NOR Gate"},
    {"electroniccomponets", "diodes", "&Diodes"},
    {"diodes", "diode", "&Zener Diode"},
    {"diodes", "pndoide", "&PN Diode"},
    {"diodes", "npdiode", "&NP Diode"},
    {"diodes", "tunneldiode", "&Tunnel Diode"},
    {"electroniccomponets", "buffering", "&Buffer"},
    {"electroniccomponets", "opamp", "&Op - Amplifier"},
    {"", "cc", " Components Color "},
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
    {"", "fc", " Form Color "},
    {"fc", "forec", "Forecolor", "Ctrl+F"},
    {"fc", "bc", "Backcolor", "Ctrl+B"},
    {"", "rc", "&Rightclick"},
    {"rc", "eras", "&Eraser"},
    {"rc", "penc", "&Pencil"},
    {"rc", "rectang", "&Rectangle"},
    {"rc", "lineee", "&Line"},
    {"rc", "foreco", "&Fore Color"},
    {"rc", "backc", "&Back Color"},
    {"rc", "hheellpp", "&Help"},
    {"", "askc", " &Ask Confirmation"},
    {"askc", "m", "&Motors", "", true},
    {"askc", "g", "&Generators", "", true},
    {"askc", "tr", "&Transformers", "", true},
    {"askc", "aar", "&Armature", "", true},
    {"askc", "f", "&Field", "", true},
    {"askc", "npnt", "&NPN Transistors", "", true},
    {"askc", "pnpt", "&PNP Transistors", "", true},
    {"askc", "jfett", "&JEFT Transistors", "", true},
    {"askc", "thy", "T&hyristors", "", true},
    {"askc", "gg", "&Gates", "", true},
    {"askc", "dii", "&Diodes", "", true},
    {"askc", "buffer1", "&Buffer", "", true},
    {"askc", "opamp1", "&OP - AMP", "", true},
    {"", "ae", " &Enable "},
    {"ae", "jj", "Automatic Jumper"},
    {"", "help", " &Help "},
    {"help", "htu", "H&ow to use", "F1"},
    {"help", "about", "&About", "Ctrl+A"},
};

// The items that toggle a check mark of their own.
const QStringList kToggles = {"lll", "sss", "toolbox", "m",      "g",     "tr",
                              "aar", "f",   "npnt",    "pnpt",   "jfett", "thy",
                              "gg",  "dii", "buffer1", "opamp1", "jj"};

// Leaves separators out, so the order of items can be compared without them; where they stand is
// tested separately.
QStringList namesIn(const QList<QAction*>& actions) {
    QStringList names;
    for (QAction* action : actions)
        if (!action->isSeparator()) names << action->objectName();
    return names;
}

// Entries of a submenu may stand between those of its parent, as the filter skips them: "gates"
// yields and, or, not, nor, nand, exor, exnor. A menu the table does not know gives an empty list,
// so a form menu with unlisted items fails the comparison.
QStringList expectedNamesIn(const char* menu) {
    QStringList names;
    for (const Item& item : kItems)
        if (QString(item.menu) == menu) names << item.name;
    return names;
}

// The menu bar keeps an unnamed menu of its own for its overflow arrow; it is no menu of ours.
QList<QMenu*> ourMenus(shell::Form1& form) {
    QList<QMenu*> menus = form.findChildren<QMenu*>();
    menus.removeIf([](QMenu* menu) { return menu->objectName().isEmpty(); });
    return menus;
}

// Tool bar actions belong to the same form and are told apart by their name prefix, while unnamed
// actions such as separators are dropped. A submenu counts once, through its menu action, which
// bears the same name as the menu. What remains should match kItems one for one.
QList<QAction*> allItems(shell::Form1& form) {
    QList<QAction*> items;
    for (QAction* action : form.findChildren<QAction*>())
        if (!action->objectName().isEmpty() && !action->objectName().startsWith("Toolbar1_"))
            items << action;
    return items;
}

}  // namespace

class MenusTest : public QObject {
    Q_OBJECT
private slots:
    void items_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checked");
        // The item's name doubles as the row's tag, so a failure names the menu item directly.
        for (const Item& item : kItems)
            QTest::newRow(item.name) << QString(item.name) << QString(item.caption)
                                     << QString(item.shortcut) << item.checked;
    }
    void items() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, checked);
        testing_support::Form1Fixture f;
        QAction* action = f.form->action(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        // An entry without a shortcut becomes an empty key sequence, which equals that of an
        // action with none set. An unexpected shortcut therefore fails as well as a missing one.
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        QCOMPARE(action->isChecked(), checked);
        // isChecked() is false both for an unchecked toggle and for a plain item. This line tells
        // them apart: jj starts unchecked but is checkable, "new" is not checkable at all.
        QCOMPARE(action->isCheckable(), kToggles.contains(name));
    }

    void everyItemInItsMenuInOrder() {
        testing_support::Form1Fixture f;
        // "rc" is missing from this list because it is a pop-up menu. The parentheses around the
        // list keep the macro from splitting it at its commas.
        QCOMPARE(namesIn(f.form->menuBar()->actions()),
                 (QStringList{"file", "edit", "view", "electricalcomponents", "electroniccomponets",
                              "cc", "fc", "askc", "ae", "help"}));
        // This walks the menus the form really has, so submenus and the pop-up are compared with
        // the table too.
        for (QMenu* menu : ourMenus(*f.form))
            QCOMPARE(namesIn(menu->actions()), expectedNamesIn(qPrintable(menu->objectName())));
        // Eleven menus (the pop-up one included) and nine submenus.
        QCOMPARE(ourMenus(*f.form).size(), 20);
    }

    void objectNamesAreUnique() {
        testing_support::Form1Fixture f;
        QStringList names = namesIn(allItems(*f.form));
        // The first count catches missing or extra items, the second, after duplicates are
        // removed, catches two items sharing a name. Names must be unique because the form and
        // these tests look actions up by name; hence pairs such as "emitter" and "emitter1".
        QCOMPARE(names.size(), int(std::size(kItems)));
        names.removeDuplicates();
        QCOMPARE(names.size(), int(std::size(kItems)));
    }

    // A separator between each two neighbouring items, none at either end.
    void separatorsBetweenNeighbours() {
        testing_support::Form1Fixture f;
        for (QMenu* menu : ourMenus(*f.form)) {
            // The pop-up menu groups its items differently and has a test of its own.
            if (menu->objectName() == "rc") continue;
            const QList<QAction*> actions = menu->actions();
            // With n items and n - 1 separators a menu holds 2n - 1 actions, an odd number, and
            // the separators fall on the odd indexes. "file" has 5 items and 4 separators, so 9
            // actions; "ae" has one item and no separator.
            QVERIFY2(actions.size() % 2 == 1, qPrintable(menu->objectName()));
            for (int i = 0; i < actions.size(); ++i)
                QVERIFY2(actions[i]->isSeparator() == (i % 2 == 1), qPrintable(menu->objectName()));
        }
    }

    void popUpMenuHasItsOwnSeparatorsAndStaysOffTheBar() {
        testing_support::Form1Fixture f;
        auto* popup = f.form->findChild<QMenu*>("rc");
        QVERIFY(popup);
        // Separators are written as "-", so one comparison covers both the items and the places of
        // the lines between them.
        QStringList shape;
        for (QAction* action : popup->actions())
            shape << (action->isSeparator() ? "-" : action->objectName());
        QCOMPARE(shape, (QStringList{"eras", "-", "penc", "rectang", "lineee", "-", "foreco",
                                     "backc", "-", "hheellpp"}));
        // A menu stands on a bar through its menuAction(), so that is the object to look for.
        QVERIFY(!f.form->menuBar()->actions().contains(popup->menuAction()));
    }

    void shortcutsAreTheListedOnesOnly() {
        testing_support::Form1Fixture f;
        QStringList shortcuts;
        // Takes all actions of the form, tool bar included, and all shortcuts of each. A key
        // assigned twice would appear twice in the list and fail the comparison.
        for (QAction* action : f.form->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts())
                shortcuts << key.toString(QKeySequence::PortableText);
        // The actions come in object tree order, so the texts are sorted to match the list below,
        // which must be kept in sorted order. PortableText keeps the key names the same on every
        // platform.
        shortcuts.sort();
        QCOMPARE(shortcuts,
                 (QStringList{"Ctrl+A", "Ctrl+B", "Ctrl+C", "Ctrl+E", "Ctrl+F", "Ctrl+G", "Ctrl+H",
                              "Ctrl+J", "Ctrl+K", "Ctrl+L", "Ctrl+N", "Ctrl+O", "Ctrl+P", "Ctrl+R",
                              "Ctrl+S", "Ctrl+T", "Ctrl+U", "Ctrl+X", "F1"}));
    }

    // Pressed on the drawing, a shortcut runs exactly its item; Ctrl+Q runs nothing.
    void keysRunTheirItems_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("item");
        // Kept as int so that the columns use a built-in type; the test turns the values back into
        // Qt's own types.
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << ctrl << "lll";
        QTest::newRow("Ctrl+K") << int(Qt::Key_K) << ctrl << "sss";
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << ctrl << "toolbox";
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "pencil1";
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ctrl << "linee";
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << "rectan";
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << ctrl << "output";
        // The empty item means that no action at all may fire.
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << ctrl << "";
    }
    void keysRunTheirItems() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, item);
        testing_support::Form1Fixture f;
        // Shortcuts reach their actions only in the active window, so the form is shown, activated
        // and waited for before the key is sent.
        f.form->show();
        QApplication::setActiveWindow(f.form.get());
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        // QSignalSpy can be neither copied nor moved, so the vector holds pointers. The spies are
        // made in the order of the actions list, which lets spies[i] stand for actions[i] further
        // down.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QList<QAction*> actions = f.form->findChildren<QAction*>();
        for (QAction* action : actions)
            spies.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
        f.key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Collects everything that fired, not just the expected item, so a key that also set off a
        // second action, on the tool bar for instance, would show up here.
        QStringList triggered;
        for (int i = 0; i < actions.size(); ++i)
            if (!spies[i]->isEmpty()) triggered << actions[i]->objectName();
        QCOMPARE(triggered, item.isEmpty() ? QStringList{} : QStringList{item});
        // The window must still be open afterwards, which matters most for Ctrl+Q, where nothing
        // may happen.
        QVERIFY(f.form->isVisible());
    }

    // The two colour items without a colour of their own do nothing at all.
    void colourlessColourItemsDoNothing() {
        testing_support::Form1Fixture f;
        // A copy, not a reference, as the comparison below needs the values from before the two
        // triggers.
        const model::DrawingState before = f.state();
        QVERIFY(f.trigger("batterycolor"));
        QVERIFY(f.trigger("Thyristorscolor"));
        QVERIFY(f.dialogs.asked.empty());
        QCOMPARE(f.state().forecol, before.forecol);
        QCOMPARE(f.state().transcol, before.transcol);
        QCOMPARE(f.surface().penColour(), platform::kBlack);
    }

    // All ten menus stand on the bar at the window's start-up width: none is hidden behind the
    // bar's overflow arrow.
    void menuBarShowsEveryMenu() {
        testing_support::Form1Fixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QMenuBar* bar = f.form->menuBar();
        QCOMPARE(bar->width(), 780);
        for (QAction* menu : bar->actions()) {
            // The right edge is inclusive, so in a bar 780 pixels wide a menu may reach pixel 779
            // at most. An empty rectangle means the menu got no place on the bar.
            const QRect place = bar->actionGeometry(menu);
            QVERIFY2(!place.isEmpty() && place.right() < bar->width(),
                     qPrintable(menu->objectName()));
        }
        // The arrow button may exist even when it is not needed, so its visibility is tested and
        // not its presence.
        for (QToolButton* arrow : bar->findChildren<QToolButton*>()) QVERIFY(!arrow->isVisible());
    }

    // The bar, every drop-down menu and submenu and the pop-up menu show one face at one size.
    void oneFaceForBarAndMenus() {
        testing_support::Form1Fixture f;
        // QFontInfo describes the font really used after matching, where QFont would give only the
        // one requested.
        const QFontInfo bar(f.form->menuBar()->font());
        const QList<QMenu*> menus = f.form->findChildren<QMenu*>();
        // Guards against the loop below passing because it found hardly any menus. This list is
        // unfiltered, so the bar's own unnamed menu is held to the same face.
        QVERIFY(menus.size() >= 10);
        for (QMenu* menu : menus) {
            // As when it is about to show.
            menu->ensurePolished();
            const QFontInfo shown(menu->font());
            QVERIFY2(shown.family() == bar.family() && shown.pointSizeF() == bar.pointSizeF() &&
                         shown.bold() == bar.bold(),
                     qPrintable(QString("%1: %2 %3, the bar %4 %5")
                                    .arg(menu->objectName(), shown.family())
                                    .arg(shown.pointSizeF())
                                    .arg(bar.family())
                                    .arg(bar.pointSizeF())));
        }
    }
};

TRELLWICK_TEST_MAIN(MenusTest)
#include "tst_menus.moc"
