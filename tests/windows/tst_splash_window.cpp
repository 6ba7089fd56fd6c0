// The splash window: its banner and bar, the wait, the twenty steps of the bar and the tick
// that shows the main window and closes the splash.
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include "support/closed_windows.h"
#include "support/test_main.h"
#include "windows/banner.h"
#include "windows/form6.h"

using windows::Form6;

using testing_support::deleteClosedWindows;

namespace {

// A splash window that counts how often it shows the main window, and whether it was still
// on the screen each time.
struct Splash {
    int mainWindowShown = 0;
    bool splashVisibleThen = false;
    QPointer<Form6> window = new Form6([this] {
        ++mainWindowShown;
        splashVisibleThen = window && window->isVisible();
    });

    Splash() { window->show(); }
    ~Splash() { delete window; }

    QTimer* timer(const char* name) const { return window->findChild<QTimer*>(name); }
    QProgressBar* bar() const { return window->findChild<QProgressBar*>("ProgressBar1"); }
};

bool isWhite(QRgb pixel) {
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

}  // namespace

class SplashWindowTest : public QObject {
    Q_OBJECT
private slots:
    void loadedWaitingWithAnEmptyBar() {
        Splash s;
        QCOMPARE(s.window->windowTitle(), QString("Trellwick 2.0"));
        QVERIFY(s.window->windowFlags() & Qt::FramelessWindowHint);
        // A splash screen has no task bar entry.
        QCOMPARE(s.window->windowType(), Qt::SplashScreen);
        QCOMPARE(s.window->size(), QSize(422, 165));  // 6330 x 2475 twips
        QCOMPARE(s.window->cnt(), std::int16_t{0});
        QCOMPARE(s.bar()->minimum(), 0);
        QCOMPARE(s.bar()->maximum(), 100);
        QCOMPARE(s.bar()->value(), 0);
        QCOMPARE(s.bar()->geometry(), QRect(8, 136, 401, 17));
        QVERIFY(s.timer("Timer1")->isActive());
        QCOMPARE(s.timer("Timer1")->interval(), 1000);
        // Exact times: a coarse timer may fire 5 % off.
        QCOMPARE(s.timer("Timer1")->timerType(), Qt::PreciseTimer);
        QVERIFY(!s.timer("Timer2")->isActive());
        QCOMPARE(s.mainWindowShown, 0);
    }

    void loadingLabelShowsWhole() {
        Splash s;
        auto* loading = s.window->findChild<QLabel*>("Label2");
        QCOMPARE(loading->text(), QString("Loading ...."));
        QCOMPARE(loading->geometry(), QRect(8, 120, 61, 13));
        QVERIFY(loading->sizeHint().width() <= loading->width());
    }

    // The banner stands in the top-left corner of its white box; the rest of the box is white.
    void bannerInItsWhiteBox() {
        Splash s;
        auto* box = s.window->findChild<QLabel*>("Picture1");
        QCOMPARE(box->geometry(), QRect(8, 16, 404, 96));  // 120, 240, 6060 x 1440 twips
        const QImage picture = windows::banner().toImage();
        QCOMPARE(picture.size(), QSize(400, 60));
        const QImage shot = box->grab().toImage();
        int ink = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const bool inBanner = x < 400 && y < 60;
                if (inBanner) {
                    QCOMPARE(shot.pixel(x, y), picture.pixel(x, y));
                    if (qGray(shot.pixel(x, y)) < 96) ++ink;
                } else {
                    QVERIFY2(isWhite(shot.pixel(x, y)),
                             qPrintable(QString("%1, %2").arg(x).arg(y)));
                }
            }
        // The name and version are drawn in dark ink, not a blank picture.
        QVERIFY2(ink > 400, qPrintable(QString::number(ink)));
    }

    void timer1StartsTheFillingOnce() {
        Splash s;
        s.window->Timer1_Timer();
        QVERIFY(!s.timer("Timer1")->isActive());
        QVERIFY(s.timer("Timer2")->isActive());
        QCOMPARE(s.timer("Timer2")->interval(), 50);
        QCOMPARE(s.timer("Timer2")->timerType(), Qt::PreciseTimer);
        QCOMPARE(s.bar()->value(), 0);
    }

    // Twenty steps of 5 fill the bar; the twenty-first tick finds it full, shows the main window
    // while the splash is still on the screen, and closes the splash.
    void twentyStepsThenTheMainWindow() {
        Splash s;
        s.window->Timer1_Timer();
        for (int tick = 1; tick <= 20; ++tick) {
            s.window->Timer2_Timer();
            QCOMPARE(s.bar()->value(), 5 * tick);
            QCOMPARE(s.window->cnt(), std::int16_t(5 * tick));
            QCOMPARE(s.mainWindowShown, 0);
        }
        QVERIFY(s.window->isVisible());
        s.window->Timer2_Timer();
        QCOMPARE(s.mainWindowShown, 1);
        QVERIFY(s.splashVisibleThen);
        QVERIFY(!s.window->isVisible());
        QVERIFY(!s.timer("Timer1")->isActive());
        QVERIFY(!s.timer("Timer2")->isActive());
        QCOMPARE(s.bar()->value(), 100);
        deleteClosedWindows();
        QVERIFY(s.window.isNull());
    }

    // The real timers: a second of waiting, the bar, the main window once, the splash gone.
    void theTimersRunTheWholeStart() {
        Splash s;
        QPointer<QProgressBar> bar = s.bar();
        QTRY_VERIFY_WITH_TIMEOUT(bar && bar->value() > 0, 5000);
        QCOMPARE(s.mainWindowShown, 0);
        QTRY_VERIFY_WITH_TIMEOUT(s.window.isNull(), 10000);
        QCOMPARE(s.mainWindowShown, 1);
        QVERIFY(s.splashVisibleThen);
        QTest::qWait(200);
        QCOMPARE(s.mainWindowShown, 1);
    }
};

TRELLWICK_TEST_MAIN(SplashWindowTest)
#include "tst_splash_window.moc"
