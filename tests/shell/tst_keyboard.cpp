// The arrow keys: wire segments, the marker, erase mode, the jumper look-ahead on real pixels,
// held keys and modifiers, and that the keys reach the drawing.
#include <QFileInfo>
#include <QFrame>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cmath>

#include "support/drawing_probe.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "windows/form2.h"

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

// One arrow key with what the look-ahead needs of it: its direction, how far ahead the
// look-ahead point lies, and the keys across it and back along it.
struct Arrow {
    Qt::Key key;
    Point unit;
    double reach;
    Qt::Key across;
    Point acrossUnit;
    Qt::Key back;
};

const Arrow kArrows[] = {
    {Qt::Key_Right, {1, 0}, 110, Qt::Key_Down, {0, 1}, Qt::Key_Left},
    {Qt::Key_Left, {-1, 0}, 110, Qt::Key_Down, {0, 1}, Qt::Key_Right},
    {Qt::Key_Up, {0, -1}, 100, Qt::Key_Right, {1, 0}, Qt::Key_Down},
    {Qt::Key_Down, {0, 1}, 100, Qt::Key_Right, {1, 0}, Qt::Key_Up},
};

Point plus(Point p, Point unit, double distance) {
    return {p.x + unit.x * distance, p.y + unit.y * distance};
}

// How many pixels ahead of the start's pixel, along the arrow, the point's pixel lies (pixel i
// covers the twips [15 i, 15 i + 15)).
int pixelsAhead(Point start, Point p, const Arrow& arrow) {
    const auto pixel = [](double twips) {
        return int(std::floor(twips / platform::kTwipsPerPixel));
    };
    return (pixel(p.x) - pixel(start.x)) * int(arrow.unit.x) +
           (pixel(p.y) - pixel(start.y)) * int(arrow.unit.y);
}

// The first pixel of the colour from the start's pixel on, stepping `sign` pixels (1 ahead, -1
// behind) along the arrow; 0 if there is none within 40 pixels.
int firstPixelOf(Form1Fixture& f, Point start, const Arrow& arrow, int sign,
                 platform::ColourValue colour) {
    for (int i = 1; i <= 40; ++i)
        if (f.surface().colourAt(plus(start, arrow.unit, sign * i * platform::kTwipsPerPixel)) ==
            colour)
            return sign * i;
    return 0;
}

// A wire drawn with the arrow keys across the arrow's line, through the point.
void crossingWireAt(Form1Fixture& f, Point through, const Arrow& arrow) {
    const Point from = plus(through, arrow.acrossUnit, -300);
    f.state().autojump = 0;
    drawWire(f, from, arrow.across, 12);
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

    // A key that only modifies others or switches a lock changes nothing, so the drawing stays
    // saved; every other key marks it changed. Typed through the window system.
    void onlyKeysThatCanChangeTheDrawingMarkIt_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("marks");
        const std::pair<const char*, Qt::Key> unmarked[] = {
            {"Shift", Qt::Key_Shift},
            {"Ctrl", Qt::Key_Control},
            {"Alt", Qt::Key_Alt},
            {"AltGr", Qt::Key_AltGr},
            {"Meta", Qt::Key_Meta},
            {"Super", Qt::Key_Super_L},
            {"right Super", Qt::Key_Super_R},
            {"Caps Lock", Qt::Key_CapsLock},
            {"Num Lock", Qt::Key_NumLock},
            {"Scroll Lock", Qt::Key_ScrollLock},
        };
        for (const auto& [name, key] : unmarked) QTest::newRow(name) << int(key) << false;
        const std::pair<const char*, Qt::Key> marked[] = {
            {"letter without a command", Qt::Key_Q},
            {"digit", Qt::Key_5},
            {"blank", Qt::Key_Space},
            {"Home", Qt::Key_Home},
            {"Escape", Qt::Key_Escape},
            {"F5", Qt::Key_F5},
        };
        for (const auto& [name, key] : marked) QTest::newRow(name) << int(key) << true;
    }
    void onlyKeysThatCanChangeTheDrawingMarkIt() {
        QFETCH(int, key);
        QFETCH(bool, marks);
        Form1Fixture f;
        showActive(f);
        // With the text the key types, so that QTest needs no character of its own for it.
        const QString text =
            QKeySequence(key).toString().size() == 1 ? QKeySequence(key).toString() : QString();
        QTest::sendKeyEvent(QTest::Click, f.form->windowHandle(), Qt::Key(key), text,
                            Qt::NoModifier);
        QCOMPARE(f.state().saved, marks ? 0 : 100);
        QVERIFY(f.takeDrawn().empty());
        QVERIFY(f.dialogs.asked.empty());
    }

    // What the menu bar takes, a shortcut or an access key, is no key of the drawing's.
    void menuKeysMarkNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("taken");  // what shows that the menu bar took the key
        QTest::newRow("F1, How to use") << int(Qt::Key_F1) << int(Qt::NoModifier) << "help";
        QTest::newRow("Ctrl+H, ToolBar")
            << int(Qt::Key_H) << int(Qt::ControlModifier) << "tool bar";
        QTest::newRow("Alt+F, the File menu") << int(Qt::Key_F) << int(Qt::AltModifier) << "file";
    }
    void menuKeysMarkNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, taken);
        Form1Fixture f;
        f.state().helpshown = 1;
        showActive(f);
        QTest::keyClick(f.form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (taken == "help")
            QVERIFY(f.form->helpWindow() && f.form->helpWindow()->isVisible());
        else if (taken == "tool bar")
            QVERIFY(f.form->findChild<QWidget*>("Toolbar1")->isHidden());
        else
            QTRY_VERIFY(QApplication::activePopupWidget() &&
                        QApplication::activePopupWidget()->objectName() == taken);
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        QCOMPARE(f.state().saved, 100);
        QVERIFY(f.dialogs.asked.empty());
    }

    // The menu shortcuts that ask the save question ask it only when something changed: not on
    // a fresh drawing nor right after a save (the Ctrl of the shortcut is no change), but after
    // one letter key or arrow key.
    void shortcutsAskOnlyAfterAChange_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("asks");
        for (const char* command : {"Ctrl+N", "Ctrl+O", "close box"}) {
            QTest::addRow("fresh drawing, %s", command) << "" << command << false;
            QTest::addRow("right after Ctrl+S, %s", command) << "Q Ctrl+S" << command << false;
            QTest::addRow("after Ctrl+K twice, %s", command) << "Ctrl+K Ctrl+K" << command << false;
            QTest::addRow("after a letter key, %s", command) << "Q" << command << true;
            QTest::addRow("after an arrow key, %s", command) << "Right" << command << true;
        }
    }
    void shortcutsAskOnlyAfterAChange() {
        QFETCH(QString, before);
        QFETCH(QString, command);
        QFETCH(bool, asks);
        QTemporaryDir dir;
        Form1Fixture f;
        bool ended = false;
        f.form->setEndProgram([&ended] { ended = true; });
        showActive(f);
        QWindow* window = f.form->windowHandle();
        for (const QString& key : before.split(' ', Qt::SkipEmptyParts)) {
            if (key == "Ctrl+S") {
                f.dialogs.saveAnswers.push_back(chosenFile(dir.filePath("drawing.JPEG")));
                QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
                QVERIFY(QFileInfo::exists(dir.filePath("drawing.JPEG")));
            } else if (key == "Ctrl+K") {
                QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
            } else {
                QTest::keyClick(window, key == "Q" ? Qt::Key_Q : Qt::Key_Right);
            }
        }
        f.dialogs.asked.clear();
        if (asks) f.dialogs.messageAnswers.push_back(platform::answer::kCancel);
        if (command == "Ctrl+O" && !asks) f.dialogs.openAnswers.push_back(platform::FileChoice{});

        if (command == "Ctrl+N")
            QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
        else if (command == "Ctrl+O")
            QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        else
            window->close();

        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join("; ")));
        const auto questions = f.dialogs.askedOf("message");
        QCOMPARE(questions.size(), asks ? 1u : 0u);
        if (asks) QCOMPARE(questions[0].prompt, QString("Do you want to save changes?"));
        // Without the question each command goes on: Open to its dialog, the close box to the end.
        QCOMPARE(f.dialogs.askedOf("open").size(), command == "Ctrl+O" && !asks ? 1u : 0u);
        QCOMPARE(ended, command == "close box" && !asks);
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

    // The look-ahead examines every pixel each step brings into reach and offers the jumper once
    // per crossing wire of the wire colour: for every start offset within one step, for both pen
    // widths, a crossing at the far end of the reach is offered at the first key, one a pixel
    // beyond at the second, one as far behind never; nor the wire being drawn after a turn.
    void lookAheadOffersEachCrossingOnce_data() {
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("crossing");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<QList<int>>("offersPerKey");
        const QList<int> none{0, 0, 0, 0, 0, 0};
        const char* names[] = {"right", "left", "up", "down"};
        for (int arrow = 0; arrow < 4; ++arrow)
            for (int width : {1, 2}) {
                const auto row = [&](const char* crossing, const QList<int>& offers) {
                    QTest::addRow("%s, %s, pen %d", names[arrow], crossing, width)
                        << arrow << QString(crossing) << width << offers;
                };
                row("at the far end of reach", {1, 0, 0, 0, 0, 0});
                row("a pixel beyond reach", {0, 1, 0, 0, 0, 0});
                row("as far behind", none);
                row("own wire, after a turn", none);
                row("own wire, after turning back", none);
            }
    }
    void lookAheadOffersEachCrossingOnce() {
        QFETCH(int, arrow);
        QFETCH(QString, crossing);
        QFETCH(int, penWidth);
        QFETCH(QList<int>, offersPerKey);
        const Arrow& a = kArrows[arrow];
        Form1Fixture f;
        f.state().forecol = kRed;
        f.surface().setPenWidth(penWidth);
        for (int offset = 0; offset < 50; ++offset) {
            const QString at = QString("start offset %1").arg(offset);
            f.surface().clear();
            const Point start = plus({4000, 3000}, a.unit, offset);
            const int farEnd = pixelsAhead(start, plus(start, a.unit, a.reach), a);
            if (crossing.startsWith("own wire")) {
                // Four segments that end at the start, coming across the arrow or against it.
                if (crossing.endsWith("turn"))
                    drawWire(f, plus(start, a.acrossUnit, -200), a.across, 4);
                else
                    drawWire(f, plus(start, a.unit, 200), a.back, 4);
                QVERIFY2((Point{f.state().x, f.state().y}) == start, qPrintable(at));
            } else {
                // The crossing's nearest pixel put where the row says, by moving a wire drawn
                // near it by whole pixels. A wire's width varies by a pixel with its place, so
                // where no wire can have its edge there, the next pixel further out is taken:
                // still within the same step's reach.
                const int sign = crossing == "as far behind" ? -1 : 1;
                const int first = crossing == "a pixel beyond reach" ? farEnd + 1 : farEnd;
                const int last = crossing == "at the far end of reach" ? farEnd - 1 : first + 1;
                int found = 0;
                for (int wanted : {first, last}) {
                    Point through = plus(start, a.unit, sign * a.reach);
                    for (int attempt = 0; attempt < 4 && found != sign * wanted; ++attempt) {
                        f.surface().clear();
                        crossingWireAt(f, through, a);
                        found = firstPixelOf(f, start, a, sign, kRed);
                        QVERIFY2(found != 0, qPrintable(at));
                        through = plus(through, a.unit,
                                       (sign * wanted - found) * platform::kTwipsPerPixel);
                    }
                    if (found == sign * wanted) break;
                }
                QVERIFY2(found == sign * first || found == sign * last, qPrintable(at));
            }

            f.state().x = start.x;
            f.state().y = start.y;
            f.state().autojump = 1;
            f.dialogs.asked.clear();
            f.dialogs.messageAnswers.assign(6, platform::answer::kNo);
            QList<int> offers;
            for (int i = 0; i < offersPerKey.size(); ++i) {
                const size_t before = f.dialogs.askedOf("message").size();
                f.key(a.key);
                offers << int(f.dialogs.askedOf("message").size() - before);
            }
            QStringList seen;
            for (int n : offers) seen << QString::number(n);
            QVERIFY2(offers == offersPerKey, qPrintable(at + ": offers per key " + seen.join(' ')));
        }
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
