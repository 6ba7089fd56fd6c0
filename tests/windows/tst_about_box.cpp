// The about box: Help > About shows it, both buttons hide it, the close box discards it, and the
// main window goes on working while it is open.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "windows/banner.h"
#include "windows/form3.h"

using testing_support::Form1Fixture;
using windows::Form3;

namespace {

// Looks the button up by its object name, not its caption. findChild gives null when nothing
// matches, and the tests use the result unchecked, so a renamed button crashes them rather than
// failing a check.
QPushButton* button(Form3& box, const char* name) {
    return box.findChild<QPushButton*>(name);
}

// Qt carries out deleteLater() only once control is back in an event loop, which a test body
// doesn't reach by itself. Sending the pending DeferredDelete events, with nullptr for every
// receiver, destroys such objects at once.
void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void aboutShowsIt() {
        Form1Fixture f;
        QVERIFY(!f.form->aboutBox());
        QCOMPARE(f.form->action("about")->shortcut(), QKeySequence("Ctrl+A"));
        QVERIFY(f.trigger("about"));
        Form3* box = f.form->aboutBox();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        // Without a Qt parent, the box isn't destroyed through the main window's child list;
        // goesWithTheMainWindow checks that it still goes.
        QVERIFY(!box->parent());
        QCOMPARE(box->windowTitle(), QString("About Trellwick v2.0"));
        // At 15 twips to the pixel, 7500 / 15 = 500 and 1665 / 15 = 111.
        QCOMPARE(box->size(), QSize(500, 111));  // 7500 x 1665 twips
        // Fixed dialog border, a close box only, no task bar entry.
        QCOMPARE(box->windowType(), Qt::Tool);
        QVERIFY(
            !(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(box->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(box->minimumSize(), box->maximumSize());
    }

    void layout() {
        Form3 box;
        auto* picture = box.findChild<QLabel*>("Picture1");
        QCOMPARE(picture->geometry(), QRect(8, 8, 404, 96));
        // QPixmap has no equality operator, so both sides are compared as images.
        QCOMPARE(picture->pixmap().toImage(), windows::banner().toImage());
        QCOMPARE(button(box, "Command1")->text(), QString("&Ok"));
        QCOMPARE(button(box, "Command1")->geometry(), QRect(424, 16, 65, 25));
        QCOMPARE(button(box, "Command2")->text(), QString("&Cancel"));
        QCOMPARE(button(box, "Command2")->geometry(), QRect(424, 64, 65, 25));
        for (const char* name : {"Command1", "Command2"}) {
            QCOMPARE(button(box, name)->cursor().shape(), Qt::BitmapCursor);
            QCOMPARE(button(box, name)->cursor().hotSpot(), QPoint(6, 1));
            QVERIFY(!button(box, name)->isDefault());
        }
    }

    // Either button hides the box; it stays and the next About shows the same one.
    void bothButtonsHide_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Ok") << "Command1";
        QTest::newRow("Cancel") << "Command2";
    }
    void bothButtonsHide() {
        QFETCH(QString, name);
        Form1Fixture f;
        QVERIFY(f.trigger("about"));
        // A QPointer turns null when its object is destroyed, which lets the later check tell a
        // hidden box from a deleted one.
        QPointer<Form3> box = f.form->aboutBox();
        QTest::mouseClick(button(*box, qPrintable(name)), Qt::LeftButton);
        QVERIFY(box->isHidden());
        // Carries out any deletion the click may have queued; without this, a box about to be
        // deleted would still pass the next check.
        deleteClosedWindows();
        QVERIFY(box);
        QVERIFY(f.trigger("about"));
        QCOMPARE(f.form->aboutBox(), box.data());
        QVERIFY(box->isVisible());
    }

    // Enter presses the button with the focus, "&Ok" first; Escape does nothing.
    void keys() {
        Form3 box;
        box.show();
        QCOMPARE(box.focusWidget(), button(box, "Command1"));
        // Keys go straight to the focus widget, so the test doesn't depend on the window being
        // active.
        QTest::keyClick(box.focusWidget(), Qt::Key_Escape);
        QVERIFY(box.isVisible());
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
        QVERIFY(box.isHidden());
        box.show();
        button(box, "Command2")->setFocus();
        // Key_Enter is the keypad key, Key_Return the main one; each must press the focused
        // button.
        QTest::keyClick(button(box, "Command2"), Qt::Key_Enter);
        QVERIFY(box.isHidden());
    }

    void closeBoxDiscardsIt() {
        Form1Fixture f;
        QVERIFY(f.trigger("about"));
        QPointer<Form3> box = f.form->aboutBox();
        box->close();
        deleteClosedWindows();
        QVERIFY(box.isNull());
        QVERIFY(f.trigger("about"));
        QVERIFY(f.form->aboutBox());
        QVERIFY(f.form->aboutBox()->isVisible());
    }

    // Drawing goes on while the box is open.
    void doesNotBlockTheMainWindow() {
        Form1Fixture f;
        QVERIFY(f.trigger("about"));
        f.key(Qt::Key_Right);
        // One step right from the starting 1600 adds 50.
        QCOMPARE(f.state().x, 1650.0);
        QVERIFY(!f.takeDrawn().empty());
        QVERIFY(f.form->aboutBox()->isVisible());
    }

    void goesWithTheMainWindow() {
        QPointer<Form3> box;
        {
            // The inner scope destroys the fixture while the pointer lives on. No deferred
            // deletions are flushed afterwards, so the box must already be gone when the scope
            // ends.
            Form1Fixture f;
            QVERIFY(f.trigger("about"));
            box = f.form->aboutBox();
        }
        QVERIFY(box.isNull());
    }
};

TRELLWICK_TEST_MAIN(AboutBoxTest)
#include "tst_about_box.moc"
