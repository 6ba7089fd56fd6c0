#include <QTest>

#include "support/form1_fixture.h"
#include "support/test_main.h"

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
        QCOMPARE(f.surface().penPosition(), (platform::Point{0, 0}));
    }
};

TRELLWICK_TEST_MAIN(StartupTest)
#include "tst_form1_startup.moc"
