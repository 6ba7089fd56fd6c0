// The arrow keys: wire segments, the marker, erase mode, the jumper look-ahead on real pixels,
// held keys and modifiers, and that the keys reach the drawing.
#include <QFrame>
#include <QTest>
#include <QToolBar>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"

using platform::Point;
using platform::Primitive;
using namespace testing_support;

namespace {

std::vector<Point> circleCentres(const std::vector<Primitive>& drawn) {
    std::vector<Point> centres;
    for (const Primitive& p : drawn)
        if (p.kind == Primitive::Kind::Circle) centres.push_back(p.a);
    return centres;
}

std::vector<Point> segmentFrom(Point start, Point unit) {
    std::vector<Point> centres;
    for (int i = 0; i < 5; ++i)
        centres.push_back({start.x + unit.x * i * 10, start.y + unit.y * i * 10});
    return centres;
}

// Draws a wire of `steps` segments from a point with the arrow key, the way a user would.
void drawWire(Form1Fixture& f, Point from, Qt::Key key, int steps) {
    f.state().x = from.x;
    f.state().y = from.y;
    for (int i = 0; i < steps; ++i) f.key(key);
}

void placePoint(Form1Fixture& f, Point p) {
    f.state().x = p.x;
    f.state().y = p.y;
    f.takeDrawn();
}

// Shows the window and waits until it is active, so keys can come in through the window system.
void showActive(Form1Fixture& f) {
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.canvas()));
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void rightArrowAtStartUp() {
        Form1Fixture f;
        f.surface().setPenColour(kBlue);
        f.key(Qt::Key_Right);

        const auto drawn = f.takeDrawn();
        QCOMPARE(circleCentres(drawn), segmentFrom({1600, 1500}, {1, 0}));
        for (const Primitive& p : drawn) {
            QCOMPARE(p.radius, 10.0);
            QCOMPARE(p.colour, f.state().forecol);
        }
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{1650, 1500}));
        QCOMPARE(f.form->markerPlace(), (Point{1650, 1200}));
        QCOMPARE(f.state().dirn, 1);
        QCOMPARE(f.state().arrowed, 1);
        QCOMPARE(f.state().saved, 0);
        // The wire colour stays on the pen for whatever is drawn next.
        QCOMPARE(f.surface().penColour(), f.state().forecol);
        QVERIFY(colourNear(f.surface(), {1620, 1500}, f.state().forecol, 0));
    }

    void eachArrow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("dirn");
        QTest::addColumn<Point>("unit");
        QTest::addColumn<Point>("marker");
        QTest::newRow("left") << int(Qt::Key_Left) << 2 << Point{-1, 0} << Point{1550, 1200};
        QTest::newRow("up") << int(Qt::Key_Up) << 3 << Point{0, -1} << Point{1500, 1150};
        QTest::newRow("down") << int(Qt::Key_Down) << 4 << Point{0, 1} << Point{1700, 1250};
    }
    void eachArrow() {
        QFETCH(int, key);
        QFETCH(int, dirn);
        QFETCH(Point, unit);
        QFETCH(Point, marker);
        Form1Fixture f;
        f.state().forecol = kRed;
        f.key(Qt::Key(key));
        QCOMPARE(circleCentres(f.takeDrawn()), segmentFrom({1600, 1500}, unit));
        QCOMPARE((Point{f.state().x, f.state().y}),
                 (Point{1600 + 50 * unit.x, 1500 + 50 * unit.y}));
        QCOMPARE(f.form->markerPlace(), marker);
        QCOMPARE(f.state().dirn, dirn);
        QCOMPARE(f.surface().penColour(), kRed);
    }

    void consecutiveSegmentsJoin() {
        Form1Fixture f;
        drawWire(f, {1500, 1500}, Qt::Key_Right, 6);
        for (double x = 1500; x <= 1500 + 6 * 50 - 15; x += 15)
            QVERIFY2(f.surface().colourAt({x, 1500}) == platform::kBlack,
                     qPrintable(QString::number(x)));
    }

    void otherKeysOnlyMarkChanged() {
        Form1Fixture f;
        f.key(Qt::Key_Home);
        QCOMPARE(f.state().saved, 0);
        QVERIFY(f.takeDrawn().empty());
        QCOMPARE(f.state().dirn, 1);
        QCOMPARE(f.state().arrowed, 0);
    }

    void eraseModeOnlyTurns() {
        Form1Fixture f;
        QVERIFY(f.trigger("eraser"));
        f.state().saved = 100;
        f.key(Qt::Key_Up);
        QCOMPARE(f.state().dirn, 3);
        QCOMPARE(f.state().arrowed, 1);
        QCOMPARE(f.state().saved, 0);
        QVERIFY(f.takeDrawn().empty());
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{1600, 1500}));
        QCOMPARE(f.form->markerPlace(), (Point{1600, 1200}));
    }

    // A wire 110 twips to the right of (1600, 1500), crossing the way of the right arrow.
    void jumperOffer_data() {
        QTest::addColumn<int>("autojump");
        QTest::addColumn<platform::ColourValue>("crossingColour");
        QTest::addColumn<platform::ColourValue>("wireColour");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<double>("segmentStart");
        using platform::answer::kNo;
        using platform::answer::kYes;
        QTest::newRow("yes") << 1 << kRed << kRed << kYes << true << 1800.0;
        QTest::newRow("no") << 1 << kRed << kRed << kNo << true << 1600.0;
        QTest::newRow("black wire, yes") << 1 << 0 << 0 << kYes << true << 1800.0;
        QTest::newRow("automatic jumper off") << 0 << kRed << kRed << 0 << false << 1600.0;
        QTest::newRow("wire of an older colour") << 1 << kBlue << kRed << 0 << false << 1600.0;
    }
    void jumperOffer() {
        QFETCH(int, autojump);
        QFETCH(platform::ColourValue, crossingColour);
        QFETCH(platform::ColourValue, wireColour);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(double, segmentStart);
        Form1Fixture f;
        f.state().forecol = crossingColour;
        drawWire(f, {1710, 1300}, Qt::Key_Down, 8);
        f.state().forecol = wireColour;
        f.state().autojump = autojump;
        placePoint(f, {1600, 1500});
        if (asked) f.dialogs.messageAnswers.push_back(answer);

        f.key(Qt::Key_Right);

        QVERIFY(f.dialogs.unexpected.isEmpty());
        const auto questions = f.dialogs.askedOf("message");
        QCOMPARE(questions.size(), asked ? 1u : 0u);
        if (asked) {
            QCOMPARE(questions[0].prompt, QString(" Do you want to draw a JUMPER ?"));
            QCOMPARE(questions[0].title, QString("POINT (or) LINE AHEAD..."));
            QCOMPARE(questions[0].buttons, platform::buttons::kYesNoQuestion);
        }
        const auto drawn = f.takeDrawn();
        const bool hop = segmentStart != 1600.0;
        QCOMPARE(drawn.size(), hop ? 6u : 5u);
        if (hop) {
            QCOMPARE(drawn[0].kind, Primitive::Kind::Arc);
            QCOMPARE(drawn[0].a, (Point{1700, 1500}));
            QCOMPARE(drawn[0].colour, wireColour);
        }
        QCOMPARE(circleCentres(drawn), segmentFrom({segmentStart, 1500}, {1, 0}));
        QCOMPARE(f.state().x, segmentStart + 50);
        QCOMPARE(f.form->markerPlace(), (Point{segmentStart + 50, 1200}));
        QCOMPARE(f.surface().penColour(), wireColour);
    }

    // Anything in the wire colour counts as a crossing, not only wires: here a ground's top bar.
    void groundBarInWireColourIsFound() {
        Form1Fixture f;
        f.state().forecol = kRed;
        f.surface().setPenColour(kRed);
        placePoint(f, {1600, 1500});
        QVERIFY(f.trigger("ground"));
        f.state().autojump = 1;
        placePoint(f, {1600, 1600});
        f.dialogs.messageAnswers.push_back(platform::answer::kNo);
        f.key(Qt::Key_Up);
        QCOMPARE(f.dialogs.askedOf("message").size(), 1u);
    }

    // A wire drawn rightwards, then one drawn upwards across it: the look-ahead finds the crossing
    // in the pixels once, and the hop leaves the crossing wire clear.
    void crossingWireGetsOneHop() {
        Form1Fixture f;
        f.state().forecol = kRed;
        drawWire(f, {1500, 1500}, Qt::Key_Right, 30);
        f.state().autojump = 1;
        placePoint(f, {2400, 2100});
        f.dialogs.messageAnswers.push_back(platform::answer::kYes);
        for (int i = 0; i < 20; ++i) f.key(Qt::Key_Up);

        QVERIFY(f.dialogs.unexpected.isEmpty());
        QCOMPARE(f.dialogs.askedOf("message").size(), 1u);
        const auto drawn = f.takeDrawn();
        const auto arc = std::find_if(drawn.begin(), drawn.end(), [](const Primitive& p) {
            return p.kind == Primitive::Kind::Arc;
        });
        QVERIFY(arc != drawn.end());
        // The offer came when the crossing wire was just within reach above the point.
        const double offeredAt = arc->a.y + 110;
        QVERIFY2(offeredAt - 100 >= 1500 - 15 && offeredAt - 100 <= 1500 + 15,
                 qPrintable(QString::number(offeredAt)));
        QCOMPARE(arc->a.x, 2400.0);
        QCOMPARE(f.state().y, 2100 - 20 * 50 - 220.0);

        // The hop bulges to the right of the crossing, above and below the crossing wire, and
        // the upward wire has a gap there.
        const double cy = arc->a.y;
        for (double dy : {-48.0, 48.0}) {
            QVERIFY(colourNear(f.surface(), {2400 + 88, cy + dy}, kRed));
            QVERIFY(!colourNear(f.surface(), {2400 - 88, cy + dy}, kRed));
        }
        QVERIFY(!colourNear(f.surface(), {2400, cy + 60}, kRed, 0));
        QVERIFY(!colourNear(f.surface(), {2400, cy - 60}, kRed, 0));
        // Both wires are whole on either side of the hop.
        QVERIFY(colourNear(f.surface(), {2400, offeredAt + 30}, kRed, 0));
        QVERIFY(colourNear(f.surface(), {2400, cy - 140}, kRed, 0));
        QVERIFY(colourNear(f.surface(), {2400, 1500}, kRed, 0));
    }

    // Modifiers change nothing, and the keys come in through the window system to the drawing.
    void arrowWithModifiers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<Point>("end");
        QTest::newRow("plain") << int(Qt::Key_Right) << int(Qt::NoModifier) << Point{1650, 1500};
        QTest::newRow("shift") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << Point{1650, 1500};
        QTest::newRow("ctrl") << int(Qt::Key_Left) << int(Qt::ControlModifier) << Point{1550, 1500};
        QTest::newRow("alt") << int(Qt::Key_Up) << int(Qt::AltModifier) << Point{1600, 1450};
        QTest::newRow("ctrl+shift")
            << int(Qt::Key_Down) << int(Qt::ControlModifier | Qt::ShiftModifier)
            << Point{1600, 1550};
    }
    void arrowWithModifiers() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(Point, end);
        Form1Fixture f;
        showActive(f);
        QTest::keyClick(f.form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(circleCentres(f.takeDrawn()).size(), 5u);
        QCOMPARE((Point{f.state().x, f.state().y}), end);
    }

    void heldArrowDrawsOneWire() {
        Form1Fixture f;
        showActive(f);
        QWindow* window = f.form->windowHandle();
        QTest::simulateEvent(window, true, Qt::Key_Right, {}, {}, false);
        for (int i = 0; i < 9; ++i) QTest::simulateEvent(window, true, Qt::Key_Right, {}, {}, true);
        QTest::simulateEvent(window, false, Qt::Key_Right, {}, {}, false);

        QCOMPARE(f.state().x, 1600 + 10 * 50.0);
        for (double x = 1600; x <= 2100 - 15; x += 15)
            QVERIFY2(f.surface().colourAt({x, 1500}) == platform::kBlack,
                     qPrintable(QString::number(x)));
    }

    // Nothing on the window but the drawing can hold the focus: the arrows always draw.
    void toolBarAndToolBoxNeverTakeFocus() {
        Form1Fixture f;
        showActive(f);
        for (const char* name : {"Toolbar1", "Frame2"}) {
            auto* control = f.form->findChild<QWidget*>(name);
            QVERIFY(control);
            QCOMPARE(control->focusPolicy(), Qt::NoFocus);
            for (QWidget* child : control->findChildren<QWidget*>())
                QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.canvas()));
        }
        placePoint(f, {1600, 1500});
        QTest::keyClick(f.form->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(f.form->windowHandle(), Qt::Key_Down);
        QCOMPARE(f.state().y, 1550.0);
    }
};

TRELLWICK_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
