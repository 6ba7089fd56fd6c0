// What every symbol menu item shares through the one symbol frame: No to its question changes
// nothing, the drawing is the same asked or not, and a pen colour field never set draws black.
// The family tests check only what their symbols have of their own.
#include <QMenu>
#include <QSet>
#include <QTest>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/drawn_text.h"

using model::DrawingState;
using platform::ColourValue;
using platform::Point;
using platform::Primitive;
using symbols_testing::describe;
using testing_support::Form1Fixture;
using testing_support::kGreen;
using testing_support::kRed;

namespace {

using AskFlag = int DrawingState::*;
using ColourField = ColourValue DrawingState::*;

struct Item {
    const char* name;
    const char* title;        // of its question; "" for the items that never ask
    AskFlag askFlag;          // nullptr: never asks
    ColourField penColour;    // nullptr: draws in the pen colour of the moment
    bool takesValue = false;  // asks for its value first
};

using S = DrawingState;

// clang-format off
const Item kItems[] = {
    {"resistance", "", nullptr, &S::rescol, true},
    {"inductance", "", nullptr, &S::indcol, true},
    {"capacitance", "", nullptr, &S::capcol, true},
    {"acmotor", "This draws an AC MOTOR", &S::askmot, &S::motcol},
    {"dcmotor", "This draws a DC MOTOR", &S::askmot, &S::motcol},
    {"acgenerator", "This draws an AC GENERATOR", &S::askgen, &S::gencol},
    {"dcgenerator", "This draws a DC GENERATOR", &S::askgen, &S::gencol},
    {"singlephase", "This draws a SINGLE PHASE TRANSFORMER", &S::asktrans, &S::transcol},
    {"centertapped", "This draws a CENTER TAPPED TRANSFORMER", &S::asktrans, &S::transcol},
    {"armature", "This draws an ARMATURE", &S::askarm, &S::armcol},
    {"field", "This draws a FIELD", &S::askfld, &S::fldcol},
    {"emitter", "This draws an NPN COMMON EMITTER", &S::asknpn, &S::transcol},
    {"base", "This draws an NPN COMMON BASE", &S::asknpn, &S::transcol},
    {"collector", "This draws an NPN COMMON COLLECTOR", &S::asknpn, &S::transcol},
    {"emitter1", "This draws an PNP COMMON EMITTER", &S::askpnp, &S::transcol},
    {"base1", "This draws an PNP COMMON BASE", &S::askpnp, &S::transcol},
    {"collector1", "This draws an PNP COMMON COLLECTOR", &S::askpnp, &S::transcol},
    {"nchannel", "This draws an N-CHANNEL JFET", &S::askjfet, &S::transcol},
    {"pchannel", "This draws a P-CHANNEL JFET", &S::askjfet, &S::transcol},
    {"SCR", "This draws a SCR THYRISTOR", &S::askthy, nullptr},
    {"TRIAC", "This draws a TRIAC THYRISTOR", &S::askthy, nullptr},
    {"DIAC", "This draws a DIAC THYRISTOR", &S::askthy, nullptr},
    {"UJT", "This draws a UJT THYRISTOR", &S::askthy, nullptr},
    {"and", "This draws an AND GATE", &S::askgate, &S::gatecol},
    {"or", "This draws an OR GATE", &S::askgate, &S::gatecol},
    {"not", "This draws a NOT GATE", &S::askgate, &S::gatecol},
    {"nor", "This draws a NOR GATE", &S::askgate, &S::gatecol},
    {"nand", "This draws a NAND GATE", &S::askgate, &S::gatecol},
    {"exor", "This draws an EX-OR GATE", &S::askgate, &S::gatecol},
    {"exnor", "This draws an EX-NOR GATE", &S::askgate, &S::gatecol},
    {"diode", "This draws a ZENER DIODE", &S::askdiode, &S::diodecol},
    {"pndoide", "This draws a PN DIODE", &S::askdiode, &S::diodecol},
    {"npdiode", "This draws a NP DIODE", &S::askdiode, &S::diodecol},
    {"tunneldiode", "This draws a TUNNEL DIODE", &S::askdiode, &S::diodecol},
    {"buffering", "This draws a BUFFER", &S::askbuf, &S::bufcol},
    {"opamp", "This draws an OP-AMP", &S::askamp, &S::ampcol},
    {"jumper", "", nullptr, nullptr},
    {"ground", "", nullptr, nullptr},
};
// clang-format on

// Supply and battery open the value dialog; what its Ok draws is the value dialog's to test.
const char* const kThroughTheValueDialog[] = {"supply", "battery"};

constexpr AskFlag kAskFlags[] = {&S::askmot,   &S::askgen, &S::asktrans, &S::askarm, &S::askfld,
                                 &S::asknpn,   &S::askpnp, &S::askjfet,  &S::askthy, &S::askgate,
                                 &S::askdiode, &S::askbuf, &S::askamp};
constexpr ColourField kColourFields[] = {&S::rescol,  &S::indcol,   &S::capcol, &S::motcol,
                                         &S::gencol,  &S::transcol, &S::armcol, &S::fldcol,
                                         &S::gatecol, &S::diodecol, &S::bufcol, &S::ampcol};

const Item& itemNamed(const QString& name) {
    for (const Item& item : kItems)
        if (name == item.name) return item;
    qFatal("no symbol item %s", qPrintable(name));
}

void addItemRows(bool (*wanted)(const Item&)) {
    QTest::addColumn<QString>("name");
    for (const Item& item : kItems)
        if (wanted(item)) QTest::newRow(item.name) << QString(item.name);
}

constexpr Point kStart{4000, 3000};

// A window with the current point well inside the drawing and the pen green, as some earlier
// drawing might have left it.
void prepare(Form1Fixture& f) {
    f.state().x = kStart.x;
    f.state().y = kStart.y;
    f.state().dirn = 1;
    f.surface().setPenColour(kGreen);
}

// Runs the item, typing a value where it asks for one.
void place(Form1Fixture& f, const Item& item) {
    if (item.takesValue) f.dialogs.inputAnswers.push_back("10");
    QVERIFY(f.trigger(item.name));
}

Point pointOf(Form1Fixture& f) {
    return {f.state().x, f.state().y};
}

// The leaf items under a menu, its submenus' included.
void collectItems(const QMenu& menu, QSet<QString>& names) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        if (const QMenu* submenu = action->menu())
            collectItems(*submenu, names);
        else
            names.insert(action->objectName());
    }
}

}  // namespace

class SymbolMenuItemsTest : public QObject {
    Q_OBJECT
private slots:
    // The table holds every item of the two component menus, and the jumper and the ground.
    void everySymbolItemIsInTheTable() {
        Form1Fixture f;
        QSet<QString> inMenus{"jumper", "ground"};
        for (const char* menu : {"electricalcomponents", "electroniccomponets"}) {
            const QMenu* found = f.form->findChild<QMenu*>(menu);
            QVERIFY(found);
            collectItems(*found, inMenus);
        }
        QSet<QString> inTable;
        for (const Item& item : kItems) inTable.insert(item.name);
        for (const char* name : kThroughTheValueDialog) inTable.insert(name);
        QCOMPARE(inTable, inMenus);
    }

    // No to the question: no primitive, no pixel, no pen colour, no move, no marker, no change
    // counted, and no value asked for.
    void noChangesNothing_data() {
        addItemRows([](const Item& item) { return item.askFlag != nullptr; });
    }
    void noChangesNothing() {
        QFETCH(QString, name);
        const Item& item = itemNamed(name);
        Form1Fixture f;
        prepare(f);
        for (ColourField field : kColourFields) f.state().*field = kRed;
        QCOMPARE(f.state().*item.askFlag, 1);
        const QImage before = f.surface().image();
        const Point marker = f.form->markerPlace();
        const DrawingState state = f.state();
        f.dialogs.messageAnswers.push_back(platform::answer::kNo);

        QVERIFY(f.trigger(name));

        const auto asked = f.dialogs.askedOf("message");
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked[0].prompt, QString(" Do you want to Continue ?"));
        QCOMPARE(asked[0].buttons, platform::buttons::kYesNoQuestion);
        QCOMPARE(asked[0].title, QString(item.title));
        QCOMPARE(f.dialogs.asked.size(), std::size_t(1));
        QVERIFY(f.drawn.empty());
        QCOMPARE(f.surface().image(), before);
        QCOMPARE(f.surface().penColour(), kGreen);
        QCOMPARE(pointOf(f), kStart);
        QCOMPARE(f.form->markerPlace(), marker);
        QCOMPARE(f.state().saved, state.saved);
        QCOMPARE(f.state().turn, state.turn);
    }

    // Asked under its own family's flag alone and answered Yes, or not asked with every other
    // flag on, an item draws the same; the items of no family ask under no flag at all.
    void drawsTheSameAskedOrNot_data() {
        addItemRows([](const Item&) { return true; });
    }
    void drawsTheSameAskedOrNot() {
        QFETCH(QString, name);
        const Item& item = itemNamed(name);
        Form1Fixture asked;
        prepare(asked);
        for (AskFlag flag : kAskFlags) asked.state().*flag = 0;
        if (item.askFlag) {
            asked.state().*item.askFlag = 1;
            asked.dialogs.messageAnswers.push_back(platform::answer::kYes);
        }
        place(asked, item);

        Form1Fixture silent;
        prepare(silent);
        for (AskFlag flag : kAskFlags) QCOMPARE(silent.state().*flag, 1);
        if (item.askFlag) silent.state().*item.askFlag = 0;
        place(silent, item);

        QCOMPARE(asked.dialogs.askedOf("message").size(), std::size_t(item.askFlag ? 1 : 0));
        QVERIFY(silent.dialogs.askedOf("message").empty());
        QVERIFY(asked.dialogs.unexpected.isEmpty());
        QVERIFY(silent.dialogs.unexpected.isEmpty());
        QVERIFY(!silent.drawn.empty());
        QCOMPARE(describe(silent.drawn), describe(asked.drawn));
        QCOMPARE(silent.surface().image(), asked.surface().image());
        QCOMPARE(pointOf(silent), pointOf(asked));
        QCOMPARE(silent.form->markerPlace(), asked.form->markerPlace());
        QCOMPARE(silent.surface().penColour(), asked.surface().penColour());
    }

    // Its own field never set, an item draws black and leaves the pen black, even with every
    // other colour field set and the pen in another colour.
    void unsetColourDrawsBlack_data() {
        addItemRows([](const Item& item) { return item.penColour != nullptr; });
    }
    void unsetColourDrawsBlack() {
        QFETCH(QString, name);
        const Item& item = itemNamed(name);
        Form1Fixture f;
        prepare(f);
        for (AskFlag flag : kAskFlags) f.state().*flag = 0;
        for (ColourField field : kColourFields)
            if (field != item.penColour) f.state().*field = kRed;
        const QImage before = f.surface().image();

        place(f, item);

        QVERIFY(!f.drawn.empty());
        for (const Primitive& p : f.drawn) QCOMPARE(p.colour, platform::kBlack);
        const QImage& after = f.surface().image();
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    QCOMPARE(after.pixel(x, y) & 0xffffff, QRgb(0));
                    ++changed;
                }
        QVERIFY(changed > 0);
        QCOMPARE(f.surface().penColour(), platform::kBlack);
    }
};

TRELLWICK_TEST_MAIN(SymbolMenuItemsTest)
#include "tst_symbol_menu_items.moc"
