// The colour menus: each Components Color item sets one family's pen colour, Form Color sets the
// wire and the back colour, a cancelled dialog changes nothing and a new back colour never wipes
// unsaved work without asking.
#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/shown_colour.h"
#include "support/test_main.h"

using model::DrawingState;
using platform::ColourValue;
using platform::Point;
using testing_support::colourNear;
using testing_support::Form1Fixture;
using testing_support::kBlue;
using testing_support::kGreen;
using testing_support::kRed;

namespace {

struct ColourField {
    const char* name;
    ColourValue DrawingState::*field;
};

const ColourField kColourFields[] = {
    {"forecol", &DrawingState::forecol}, {"backcol", &DrawingState::backcol},
    {"rescol", &DrawingState::rescol},   {"indcol", &DrawingState::indcol},
    {"capcol", &DrawingState::capcol},   {"motcol", &DrawingState::motcol},
    {"gencol", &DrawingState::gencol},   {"transcol", &DrawingState::transcol},
    {"armcol", &DrawingState::armcol},   {"fldcol", &DrawingState::fldcol},
    {"gatecol", &DrawingState::gatecol}, {"diodecol", &DrawingState::diodecol},
    {"ampcol", &DrawingState::ampcol},   {"bufcol", &DrawingState::bufcol},
};

// A colour of its own in every colour field, so that a write to the wrong field shows.
void giveEveryFieldItsOwnColour(DrawingState& s) {
    int shade = 10;
    for (const ColourField& c : kColourFields) s.*c.field = platform::rgbValue(shade += 10, 40, 90);
}

QWidget* control(Form1Fixture& f, const char* name) {
    return f.form->findChild<QWidget*>(name);
}

// The tool box as it shows on the screen, at a spot where none of its images or labels lie.
QColor toolBoxShows(Form1Fixture& f) {
    return control(f, "Frame2")->grab().toImage().pixelColor(4, 300);
}

// The supply and battery value dialog's controls that take the back colour.
const char* const kValueDialogControls[] = {"Option2", "Option3", "Option4",
                                            "Option5", "bat",     "sup"};

void verifyValueDialogIn(Form1Fixture& f, ColourValue colour) {
    for (const char* name : kValueDialogControls)
        QVERIFY2(testing_support::mostlyShown(*control(f, name)) == platform::toQColor(colour),
                 name);
}

}  // namespace

class ColourMenusTest : public QObject {
    Q_OBJECT
private slots:
    // Each item writes its own field and nothing else; nothing on the surface changes.
    void eachItemSetsItsField_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("field");
        const std::pair<const char*, const char*> rows[] = {
            {"resistancecolor", "rescol"},
            {"inductancecolor", "indcol"},
            {"capacitancecolor", "capcol"},
            {"motorcolor", "motcol"},
            {"generatorcolor", "gencol"},
            {"transformercolor", "transcol"},
            {"ar", "armcol"},
            {"field1", "fldcol"},
            {"transistorcolor", "transcol"},
            {"gatescolor", "gatecol"},
            {"diodescolor", "diodecol"},
            {"buffercolor", "bufcol"},
            {"opampcolor", "ampcol"},
            {"forec", "forecol"},
            {"foreco", "forecol"},
        };
        for (const auto& [item, field] : rows) QTest::newRow(item) << item << field;
    }
    void eachItemSetsItsField() {
        QFETCH(QString, item);
        QFETCH(QString, field);
        Form1Fixture f;
        giveEveryFieldItsOwnColour(f.state());
        const DrawingState before = f.state();
        f.dialogs.inputAnswers.push_back("10");
        QVERIFY(f.trigger("resistance"));
        const QImage picture = f.surface().image();
        const ColourValue pen = f.surface().penColour();
        f.takeDrawn();

        f.dialogs.colourAnswers.push_back(kGreen);
        QVERIFY(f.trigger(item));

        QVERIFY(f.dialogs.unexpected.isEmpty());
        QCOMPARE(f.dialogs.askedOf("colour").size(), 1u);
        for (const ColourField& c : kColourFields)
            QVERIFY2(f.state().*c.field == (c.name == field ? kGreen : before.*c.field), c.name);
        QVERIFY(f.takeDrawn().empty());
        QCOMPARE(f.surface().image(), picture);
        QCOMPARE(f.surface().penColour(), pen);
    }

    // A cancelled dialog keeps every colour, what is drawn and the colour the dialog remembers;
    // the Battery and Thyristors items open no dialog at all.
    void cancelledOrColourlessChangesNothing_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("opensDialog");
        for (const char* item :
             {"resistancecolor", "inductancecolor", "capacitancecolor", "motorcolor",
              "generatorcolor", "transformercolor", "ar", "field1", "transistorcolor", "gatescolor",
              "diodescolor", "buffercolor", "opampcolor", "forec", "bc", "foreco", "backc"})
            QTest::newRow(item) << QString(item) << true;
        QTest::newRow("batterycolor") << QString("batterycolor") << false;
        QTest::newRow("Thyristorscolor") << QString("Thyristorscolor") << false;
    }
    void cancelledOrColourlessChangesNothing() {
        QFETCH(QString, item);
        QFETCH(bool, opensDialog);
        Form1Fixture f;
        f.dialogs.colourAnswers.push_back(kBlue);
        QVERIFY(f.trigger("bc"));
        giveEveryFieldItsOwnColour(f.state());
        f.key(Qt::Key_Right);
        const DrawingState before = f.state();
        const QImage picture = f.surface().image();
        const ColourValue pen = f.surface().penColour();
        f.dialogs.asked.clear();

        if (opensDialog) f.dialogs.colourAnswers.push_back(std::nullopt);
        QVERIFY(f.trigger(item));

        QVERIFY(f.dialogs.unexpected.isEmpty());
        QCOMPARE(f.dialogs.asked.size(), opensDialog ? 1u : 0u);
        for (const ColourField& c : kColourFields)
            QVERIFY2(f.state().*c.field == before.*c.field, c.name);
        QCOMPARE(f.surface().image(), picture);
        QCOMPARE(f.surface().backColour(), kBlue);
        QCOMPARE(f.surface().penColour(), pen);
        QCOMPARE(toolBoxShows(f), platform::toQColor(kBlue));
        verifyValueDialogIn(f, kBlue);
        // A family's dialog still opens on the colour last chosen with OK.
        f.dialogs.colourAnswers.push_back(std::nullopt);
        QVERIFY(f.trigger("gatescolor"));
        QCOMPARE(f.dialogs.askedOf("colour").back().initialColour, kBlue);
    }

    // One dialog serves every colour item and opens on the colour last chosen in it. The
    // transformers and the transistors share one pen colour: whichever item chose last counts.
    void oneDialogRemembersItsColourAndTranscolIsShared() {
        Form1Fixture f;
        f.dialogs.colourAnswers = {kRed, kBlue, std::nullopt, kGreen};
        QVERIFY(f.trigger("transformercolor"));
        QCOMPARE(f.state().transcol, kRed);
        QVERIFY(f.trigger("transistorcolor"));
        QCOMPARE(f.state().transcol, kBlue);
        QVERIFY(f.trigger("gatescolor"));
        QCOMPARE(f.state().gatecol, platform::kBlack);
        QVERIFY(f.trigger("transformercolor"));
        QCOMPARE(f.state().transcol, kGreen);

        QVERIFY(f.dialogs.unexpected.isEmpty());
        const auto opened = f.dialogs.askedOf("colour");
        QCOMPARE(opened.size(), 4u);
        const ColourValue openedOn[] = {platform::kBlack, kRed, kBlue, kBlue};
        for (size_t i = 0; i < opened.size(); ++i) QCOMPARE(opened[i].initialColour, openedOn[i]);
    }

    // The next symbol of the family draws in the chosen colour; what is already drawn keeps its
    // colour, and a new drawing keeps the family's colour.
    void nextSymbolDrawsInTheChosenColour_data() {
        QTest::addColumn<QString>("colourItem");
        QTest::addColumn<QString>("symbolItem");
        QTest::addColumn<Point>("onTheSymbol");  // from where the symbol starts
        QTest::newRow("resistor") << "resistancecolor"
                                  << "resistance" << Point{50, -50};
        QTest::newRow("inductor") << "inductancecolor"
                                  << "inductance" << Point{150, -150};
        QTest::newRow("capacitor") << "capacitancecolor"
                                   << "capacitance" << Point{0, -90};
    }
    void nextSymbolDrawsInTheChosenColour() {
        QFETCH(QString, colourItem);
        QFETCH(QString, symbolItem);
        QFETCH(Point, onTheSymbol);
        Form1Fixture f;
        f.dialogs.inputAnswers = {"10", "10", "10"};
        const auto on = [&](Point start) {
            return Point{start.x + onTheSymbol.x, start.y + onTheSymbol.y};
        };
        const Point first{f.state().x, f.state().y};
        QVERIFY(f.trigger(symbolItem));
        const Point second{f.state().x, f.state().y};
        f.dialogs.colourAnswers.push_back(kRed);
        QVERIFY(f.trigger(colourItem));
        f.takeDrawn();

        QVERIFY(f.trigger(symbolItem));

        const auto drawn = f.takeDrawn();
        QVERIFY(!drawn.empty());
        for (const platform::Primitive& p : drawn) QCOMPARE(p.colour, kRed);
        QVERIFY(colourNear(f.surface(), on(second), kRed));
        QVERIFY(colourNear(f.surface(), on(first), platform::kBlack));
        QVERIFY(!colourNear(f.surface(), on(first), kRed));

        f.dialogs.messageAnswers.push_back(platform::answer::kNo);  // not saved: go on
        QVERIFY(f.trigger("new"));
        QVERIFY(f.trigger(symbolItem));
        QVERIFY(f.dialogs.unexpected.isEmpty());
        QVERIFY(colourNear(f.surface(), on({1600, 1500}), kRed));
    }

    // The transformers' and the transistors' items choose the one colour that every bipolar
    // transistor and JFET draws in; the diodes have theirs.
    void familySymbolsDrawInTheirColour_data() {
        QTest::addColumn<QString>("colourItem");
        QTest::addColumn<QString>("symbolItem");
        QTest::newRow("Transformers, NPN common emitter") << "transformercolor"
                                                          << "emitter";
        QTest::newRow("Transformers, N channel JFET") << "transformercolor"
                                                      << "nchannel";
        QTest::newRow("Transistors, PNP common collector") << "transistorcolor"
                                                           << "collector1";
        QTest::newRow("Transistors, P channel JFET") << "transistorcolor"
                                                     << "pchannel";
        QTest::newRow("Transistors, single phase transformer") << "transistorcolor"
                                                               << "singlephase";
        QTest::newRow("Diodes, PN diode") << "diodescolor"
                                          << "pndoide";
        QTest::newRow("Diodes, tunnel diode") << "diodescolor"
                                              << "tunneldiode";
    }
    void familySymbolsDrawInTheirColour() {
        QFETCH(QString, colourItem);
        QFETCH(QString, symbolItem);
        Form1Fixture f;
        f.dialogs.colourAnswers.push_back(kRed);
        QVERIFY(f.trigger(colourItem));
        f.dialogs.messageAnswers.push_back(platform::answer::kYes);
        QVERIFY(f.trigger(symbolItem));
        QVERIFY(f.dialogs.unexpected.isEmpty());
        const auto drawn = f.takeDrawn();
        QVERIFY(!drawn.empty());
        for (const platform::Primitive& p : drawn) QCOMPARE(p.colour, kRed);
    }

    // The wire colour is what the arrow keys draw with, until a new drawing sets black again.
    void wireDrawsInTheWireColourUntilNew() {
        Form1Fixture f;
        f.dialogs.colourAnswers.push_back(kRed);
        QVERIFY(f.trigger("forec"));
        f.key(Qt::Key_Right);
        auto drawn = f.takeDrawn();
        QCOMPARE(drawn.size(), 5u);
        for (const platform::Primitive& p : drawn) QCOMPARE(p.colour, kRed);
        QVERIFY(colourNear(f.surface(), {1620, 1500}, kRed, 0));

        f.dialogs.messageAnswers.push_back(platform::answer::kNo);  // not saved: go on
        QVERIFY(f.trigger("new"));
        f.key(Qt::Key_Right);
        drawn = f.takeDrawn();
        QCOMPARE(drawn.size(), 5u);
        for (const platform::Primitive& p : drawn) QCOMPARE(p.colour, platform::kBlack);
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // A back colour starts the drawing afresh in it and colours the tool box and the value
    // dialog; the drawing state stays as it is, drawing goes on over the new colour and the
    // eraser paints in it.
    void backColourStartsTheDrawingAfresh_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<ColourValue>("colour");
        QTest::newRow("Backcolor") << "bc" << kBlue;
        QTest::newRow("pop-up Back Color") << "backc" << kBlue;
        // Black is a colour like any other, not a cancel.
        QTest::newRow("black") << "bc" << platform::kBlack;
    }
    void backColourStartsTheDrawingAfresh() {
        QFETCH(QString, item);
        QFETCH(ColourValue, colour);
        Form1Fixture f;
        f.dialogs.inputAnswers = {"10", "10"};
        QVERIFY(f.trigger("resistance"));
        const DrawingState before = f.state();
        const Point marker = f.form->markerPlace();

        f.dialogs.colourAnswers.push_back(colour);
        f.dialogs.messageAnswers.push_back(platform::answer::kNo);  // not saved: go on
        QVERIFY(f.trigger(item));

        QCOMPARE(f.state().backcol, colour);
        QCOMPARE(f.surface().backColour(), colour);
        QCOMPARE(f.surface().colourAt({1650, 1450}), colour);  // the resistor is gone
        QCOMPARE(f.surface().colourAt({6000, 6000}), colour);
        QCOMPARE(toolBoxShows(f), platform::toQColor(colour));
        verifyValueDialogIn(f, colour);
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{before.x, before.y}));
        QCOMPARE(f.form->markerPlace(), marker);
        QCOMPARE(f.state().resist, before.resist);
        QCOMPARE(f.state().saved, before.saved);
        QCOMPARE(f.state().dirn, before.dirn);

        f.dialogs.colourAnswers.push_back(kRed);
        QVERIFY(f.trigger("forec"));
        const double wireY = f.state().y;
        for (int i = 0; i < 20; ++i) f.key(Qt::Key_Right);
        const double mouseX = before.x + 500;
        QCOMPARE(f.surface().colourAt({mouseX + 90, wireY}), kRed);
        QVERIFY(f.trigger("eraser"));
        testing_support::moveMouse(f, mouseX, wireY, Qt::LeftButton);
        for (double x : {mouseX - 90, mouseX, mouseX + 90})
            QCOMPARE(f.surface().colourAt({x, wireY}), colour);
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    // Fore and back colour dialogs open on the colour they would change, whatever was chosen for
    // a family in between: OK alone keeps the drawing as it is.
    void formColourDialogsOpenOnTheirOwnColour() {
        Form1Fixture f;
        f.dialogs.colourAnswers = {std::nullopt, std::nullopt, kRed,        kGreen,
                                   kBlue,        std::nullopt, std::nullopt};
        QVERIFY(f.trigger("bc"));
        QVERIFY(f.trigger("forec"));
        QVERIFY(f.trigger("forec"));
        QVERIFY(f.trigger("gatescolor"));
        QVERIFY(f.trigger("bc"));
        QVERIFY(f.trigger("backc"));
        QVERIFY(f.trigger("foreco"));
        QVERIFY(f.dialogs.unexpected.isEmpty());
        const auto opened = f.dialogs.askedOf("colour");
        QCOMPARE(opened.size(), 7u);
        const ColourValue openedOn[] = {platform::kWhite,
                                        platform::kBlack,
                                        platform::kBlack,
                                        kRed,
                                        platform::kWhite,
                                        kBlue,
                                        kRed};
        for (size_t i = 0; i < opened.size(); ++i) QCOMPARE(opened[i].initialColour, openedOn[i]);
    }

    // A back colour wipes the drawing, so unsaved work is offered for saving first, as by New;
    // the colour the drawing already stands on changes nothing. The wire and the pixels show
    // whether the drawing was wiped.
    void backColourNeverWipesUnsavedWorkUnasked_data() {
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<ColourValue>("colour");
        QTest::addColumn<int>("reply");       // to the save question; 0: not asked
        QTest::addColumn<QString>("saveAs");  // "" cancels the save dialog
        QTest::addColumn<bool>("wiped");
        using namespace platform::answer;
        QTest::newRow("same colour, unsaved") << true << platform::kWhite << 0 << "" << false;
        QTest::newRow("nothing unsaved") << false << kBlue << 0 << "" << true;
        QTest::newRow("unsaved, No") << true << kBlue << kNo << "" << true;
        QTest::newRow("unsaved, Cancel") << true << kBlue << kCancel << "" << false;
        QTest::newRow("unsaved, Yes, saved") << true << kBlue << kYes << "drawing.JPEG" << true;
        QTest::newRow("unsaved, Yes, save cancelled") << true << kBlue << kYes << "" << false;
        QTest::newRow("unsaved, Yes, save failed")
            << true << kBlue << kYes << "missing/drawing.JPEG" << false;
    }
    void backColourNeverWipesUnsavedWorkUnasked() {
        QFETCH(bool, unsaved);
        QFETCH(ColourValue, colour);
        QFETCH(int, reply);
        QFETCH(QString, saveAs);
        QFETCH(bool, wiped);
        QTemporaryDir dir;
        Form1Fixture f;
        for (int i = 0; i < 10; ++i) f.key(Qt::Key_Right);
        if (!unsaved) f.state().saved = 100;
        const QImage drawing = f.surface().image().copy();
        const QColor toolBox = toolBoxShows(f);
        QVERIFY(colourNear(f.surface(), {1800, 1500}, platform::kBlack, 0));

        f.dialogs.colourAnswers.push_back(colour);
        if (reply) f.dialogs.messageAnswers.push_back(reply);
        if (reply == platform::answer::kYes) {
            f.dialogs.saveAnswers.push_back(
                saveAs.isEmpty() ? platform::FileChoice{}
                                 : testing_support::chosenFile(dir.filePath(saveAs)));
            if (saveAs.contains('/')) f.dialogs.messageAnswers.push_back(platform::answer::kOk);
        }
        QVERIFY(f.trigger("bc"));

        QVERIFY(f.dialogs.unexpected.isEmpty());
        const auto questions = f.dialogs.askedOf("message");
        QCOMPARE(questions.empty(), reply == 0);
        if (reply) QCOMPARE(questions[0].prompt, QString("Do you want to save changes?"));
        if (wiped) {
            QCOMPARE(f.state().backcol, colour);
            QCOMPARE(f.surface().colourAt({1800, 1500}), colour);
            QCOMPARE(f.surface().colourAt({6000, 6000}), colour);
            QCOMPARE(toolBoxShows(f), platform::toQColor(colour));
        } else {
            QCOMPARE(f.state().backcol, platform::kWhite);
            QCOMPARE(f.surface().image(), drawing);
            QCOMPARE(toolBoxShows(f), toolBox);
        }
        // What Yes saved is the drawing as it was before the new colour.
        if (wiped && reply == platform::answer::kYes)
            QCOMPARE(QImage(dir.filePath(saveAs), "BMP").convertToFormat(QImage::Format_RGB32),
                     drawing);
    }

    // A new drawing is white again, the value dialog too, while the tool box keeps its colour.
    void newDrawingIsWhiteAgainButTheToolBoxKeepsItsColour() {
        Form1Fixture f;
        f.dialogs.colourAnswers.push_back(kBlue);
        QVERIFY(f.trigger("bc"));
        QVERIFY(f.trigger("new"));
        QVERIFY(f.dialogs.unexpected.isEmpty());
        QCOMPARE(f.state().backcol, platform::kWhite);
        QCOMPARE(f.surface().colourAt({6000, 6000}), platform::kWhite);
        verifyValueDialogIn(f, platform::kWhite);
        QCOMPARE(toolBoxShows(f), platform::toQColor(kBlue));
    }
};

TRELLWICK_TEST_MAIN(ColourMenusTest)
#include "tst_colour_menus.moc"
