#include <QAction>
#include <QMenu>
#include <QTest>

#include "shell/families.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"

using model::DrawingState;

namespace {

QStringList itemNamesOf(shell::Form1& form, const char* menuName) {
    QStringList names;
    for (QAction* action : form.findChild<QMenu*>(menuName)->actions())
        if (!action->isSeparator()) names << action->objectName();
    return names;
}

}  // namespace

class FamiliesTest : public QObject {
    Q_OBJECT
private slots:
    // The table names every Ask Confirmation item once, each with its check mark set at start,
    // in the menu's order but for the bipolar transistors: the table keeps PNP before NPN, as the
    // drawing state lists their flags, where the menu shows NPN first.
    void askItemsAreTheAskMenuInOrder() {
        testing_support::Form1Fixture f;
        QStringList fromTable;
        for (const shell::Family& family : shell::families()) {
            fromTable << family.askItem;
            QAction* item = f.form->action(family.askItem);
            QVERIFY2(item, family.askItem);
            QVERIFY2(item->isCheckable() && item->isChecked(), family.askItem);
        }
        QStringList inMenu = itemNamesOf(*f.form, "askc");
        QVERIFY(inMenu.contains("npnt") && inMenu.contains("pnpt"));
        inMenu.swapItemsAt(inMenu.indexOf("npnt"), inMenu.indexOf("pnpt"));
        QCOMPARE(fromTable, inMenu);
    }

    // Every Components Color item is named by exactly one row of the two tables, except the
    // transistor item that the three transistor families share.
    void colourItemsCoverTheColourMenu() {
        testing_support::Form1Fixture f;
        QStringList fromTables;
        for (const shell::Family& family : shell::families())
            if (!fromTables.contains(family.colourItem)) fromTables << family.colourItem;
        for (const shell::NeverAskingGroup& group : shell::neverAskingGroups())
            if (group.colourItem) fromTables << group.colourItem;
        QStringList inMenu = itemNamesOf(*f.form, "cc");
        fromTables.sort();
        inMenu.sort();
        QCOMPARE(fromTables, inMenu);
    }

    // Each family has a flag of its own: raising every row's flag once leaves each of the
    // thirteen fields at exactly 1.
    void thirteenDistinctAskFlags() {
        QCOMPARE(shell::families().size(), size_t{13});
        DrawingState s;
        for (const shell::Family& family : shell::families()) s.*family.askFlag += 1;
        const int flags[] = {s.askmot,   s.askgen, s.asktrans, s.askarm, s.askfld,
                             s.askpnp,   s.asknpn, s.askjfet,  s.askthy, s.askgate,
                             s.askdiode, s.askbuf, s.askamp};
        for (int flag : flags) QCOMPARE(flag, 1);
    }

    void transcolServesFourFamilies() {
        QStringList served;
        for (const shell::Family& family : shell::families())
            if (family.penColour == &DrawingState::transcol) served << family.askItem;
        QCOMPARE(served, (QStringList{"tr", "pnpt", "npnt", "jfett"}));
    }

    // Twelve pen colours, all reached from the tables: one per family but the thyristors
    // (transcol counted once) and one each for the resistor, inductor and capacitor.
    void twelvePenColoursAndOnlyTheThyristorsWithout() {
        DrawingState s;
        QStringList without;
        for (const shell::Family& family : shell::families()) {
            if (family.penColour)
                s.*family.penColour = 1;
            else
                without << family.askItem;
        }
        for (const shell::NeverAskingGroup& group : shell::neverAskingGroups())
            if (group.penColour) s.*group.penColour = 1;
        const platform::ColourValue colours[] = {s.rescol,  s.indcol,   s.capcol, s.motcol,
                                                 s.gencol,  s.transcol, s.armcol, s.fldcol,
                                                 s.gatecol, s.diodecol, s.ampcol, s.bufcol};
        for (platform::ColourValue colour : colours) QCOMPARE(colour, 1);
        QCOMPARE(without, QStringList{"thy"});
    }

    // The start-up sets each family's own flag, so switching one off and starting anew asks again.
    void startUpSwitchesEveryFamilyBackOn() {
        testing_support::Form1Fixture f;
        for (const shell::Family& family : shell::families()) {
            f.state().*family.askFlag = 0;
            f.form->Form_Load();
            QVERIFY2(f.state().*family.askFlag == 1, family.name);
        }
    }
};

TRELLWICK_TEST_MAIN(FamiliesTest)
#include "tst_families.moc"
