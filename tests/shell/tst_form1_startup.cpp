#include <QTest>
#include <QTimer>

#include "shell/status_bar.h"
#include "support/form1_fixture.h"
#include "support/test_main.h"

namespace {

// The marker's place at start-up, in pixels: left edge 1600 twips, top 1200.
const QRect kMarkerAtStart(107, 80, 8, 16);

bool markerSeen(testing_support::Form1Fixture& f) {
    return f.markerShownAt(kMarkerAtStart.topLeft());
}
bool onlyDrawingSeen(testing_support::Form1Fixture& f) {
    return f.drawingShownAt(kMarkerAtStart);
}
QTimer* timerOf(shell::Form1& form, const char* name) {
    return form.findChild<QTimer*>(name);
}

// Every ask flag by its own name, so that a field left out of the start-up shows here.
const std::vector<std::pair<const char*, int model::DrawingState::*>> kAskFlags = {
    {"askmot", &model::DrawingState::askmot},     {"askgen", &model::DrawingState::askgen},
    {"asktrans", &model::DrawingState::asktrans}, {"askarm", &model::DrawingState::askarm},
    {"askfld", &model::DrawingState::askfld},     {"askpnp", &model::DrawingState::askpnp},
    {"asknpn", &model::DrawingState::asknpn},     {"askjfet", &model::DrawingState::askjfet},
    {"askthy", &model::DrawingState::askthy},     {"askgate", &model::DrawingState::askgate},
    {"askdiode", &model::DrawingState::askdiode}, {"askbuf", &model::DrawingState::askbuf},
    {"askamp", &model::DrawingState::askamp},
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void startUpState() {
        testing_support::Form1Fixture f;
        QCOMPARE(f.form->windowTitle(), QString(" New File  - Trellwick 2.0 "));
        QCOMPARE(f.state().x, 1600.0);
        QCOMPARE(f.state().y, 1500.0);
        QCOMPARE(f.state().dirn, 1);
        QCOMPARE(f.state().saved, 100);
        QCOMPARE(f.form->markerPlace(), (platform::Point{1600, 1200}));
        QVERIFY(markerSeen(f));
        for (const auto& [name, flag] : kAskFlags) QVERIFY2(f.state().*flag == 1, name);
        QCOMPARE(f.form->statusPanel()->message(), QString(" Press F1 for Help "));
        QCOMPARE(f.state().forecol, platform::kBlack);
        QCOMPARE(f.state().backcol, platform::kWhite);
        QCOMPARE(f.surface().penPosition(), (platform::Point{0, 0}));
        QCOMPARE(f.state().erasing, 0);
        QCOMPARE(f.state().blink, 0L);
    }

    // The fields the start-up does not set are still unset.
    void startUpLeavesTheRestUnset() {
        testing_support::Form1Fixture f;
        QCOMPARE(f.state().linemode + f.state().rectmode + f.state().pencmode, 0);
        QCOMPARE(f.state().autojump, 0);
        QCOMPARE(f.state().dragbox, std::int16_t{0});
        QCOMPARE(f.state().helpshown, 0);
        QCOMPARE(f.state().gatecol, 0);
        QCOMPARE(f.state().transcol, 0);
        QCOMPARE(f.state().arrowed, 0);
        QVERIFY(f.state().opentitle.isEmpty());
    }

    // Run again (as New does), the start-up puts the pen at the old current point and brings
    // back what it sets, while the fields it does not set keep their values.
    void rerunRestoresWhatItSets() {
        testing_support::Form1Fixture f;
        model::DrawingState& s = f.state();
        s.x = 2345;
        s.y = 3456;
        s.dirn = 3;
        s.saved = 0;
        s.forecol = 255;
        s.backcol = 65280;
        s.gatecol = 255;
        s.autojump = 1;
        s.pencmode = 1;
        s.resist = 10;
        s.induc = 2;
        s.capac = 0.5;
        s.supvolt = 3;
        s.supcur = 1;
        s.resfreq = 50;
        s.blink = 75;
        s.erasing = 1;
        s.arrowed = 1;
        for (const auto& flag : kAskFlags) s.*flag.second = 0;
        f.form->statusPanel()->setMessage(" Click to draw RESISTANCE");
        f.form->setWindowTitle("drawing.JPEG - Trellwick 2.0 ");

        f.form->Form_Load();

        QCOMPARE(f.surface().penPosition(), (platform::Point{2345, 3456}));
        QCOMPARE(s.x, 1600.0);
        QCOMPARE(s.y, 1500.0);
        QCOMPARE(s.dirn, 1);
        QCOMPARE(s.saved, 100);
        QCOMPARE(f.form->markerPlace(), (platform::Point{1600, 1200}));
        QCOMPARE(s.forecol, platform::kBlack);
        QCOMPARE(s.backcol, platform::kWhite);
        for (const auto& [name, flag] : kAskFlags) QVERIFY2(s.*flag == 1, name);
        QCOMPARE(s.resist + s.induc + s.capac + s.supvolt + s.supcur + s.resfreq, 0.0);
        QCOMPARE(s.blink, 0L);
        QCOMPARE(s.erasing, 0);
        QCOMPARE(f.form->statusPanel()->message(), QString(" Press F1 for Help "));
        QCOMPARE(f.form->windowTitle(), QString(" New File  - Trellwick 2.0 "));
        // Kept.
        QCOMPARE(s.gatecol, 255);
        QCOMPARE(s.autojump, 1);
        QCOMPARE(s.pencmode, 1);
        QCOMPARE(s.arrowed, 1);
    }

    void timer1RunsOnceAndMarksTheHelpShown() {
        testing_support::Form1Fixture f;
        QTimer* timer1 = timerOf(*f.form, "Timer1");
        QVERIFY(timer1);
        QCOMPARE(timer1->interval(), 100);
        // Exact times: a coarse timer may fire 5 % off.
        QCOMPARE(timer1->timerType(), Qt::PreciseTimer);
        // Both timers count from the window's first showing, which may come well after its
        // building.
        QVERIFY(!timer1->isActive());
        f.form->show();
        QVERIFY(timer1->isActive());
        QTRY_COMPARE(f.state().helpshown, 1);
        QVERIFY(!timer1->isActive());
        // A New does not start it again.
        f.form->Form_Load();
        QVERIFY(!timer1->isActive());
    }

    void timer2BlinksEveryOtherTick() {
        testing_support::Form1Fixture f;
        QTimer* timer2 = timerOf(*f.form, "Timer2");
        QVERIFY(timer2);
        QCOMPARE(timer2->interval(), 500);
        QCOMPARE(timer2->timerType(), Qt::PreciseTimer);
        QVERIFY(!timer2->isActive());
        f.form->show();
        QVERIFY(timer2->isActive());
        timer2->stop();  // the ticks below are driven by hand
        for (int tick = 1; tick <= 400; ++tick) {
            f.form->Timer2_Timer();
            QVERIFY2(tick % 2 == 1 ? markerSeen(f) : onlyDrawingSeen(f),
                     qPrintable(QString::number(tick)));
        }
        QCOMPARE(f.state().blink, 10000L);
    }

    // At 10000 the count starts again from 50, so two ticks in a row show the marker.
    void timer2WrapShowsTwoTicksInARow() {
        testing_support::Form1Fixture f;
        timerOf(*f.form, "Timer2")->stop();
        std::vector<int> shownTwice;
        bool before = false;
        for (int tick = 1; tick <= 1200; ++tick) {
            f.form->Timer2_Timer();
            const bool shown = markerSeen(f);
            if (shown && before) shownTwice.push_back(tick - 1);
            before = shown;
        }
        // The first pair comes after 400 alternating ticks; after that the count runs from 50,
        // so the next pairs follow 399 ticks apart.
        QCOMPARE(shownTwice, (std::vector<int>{401, 800, 1199}));
    }

    void newDrawingShowsTheMarkerOnTheNextTick() {
        testing_support::Form1Fixture f;
        timerOf(*f.form, "Timer2")->stop();
        f.form->Timer2_Timer();
        QVERIFY(markerSeen(f));
        f.form->Form_Load();
        f.form->Timer2_Timer();
        QVERIFY(markerSeen(f));
        f.form->Timer2_Timer();
        QVERIFY(onlyDrawingSeen(f));
        f.form->Form_Load();
        f.form->Timer2_Timer();
        QVERIFY(markerSeen(f));
    }
};

TRELLWICK_TEST_MAIN(StartupTest)
#include "tst_form1_startup.moc"
