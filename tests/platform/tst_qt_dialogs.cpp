/*
 * Tests the platform dialogs by answering real modal windows from inside the blocking calls that
 * open them. A test first builds a ModalDriver with its list of actions, then calls a QtDialogs
 * method; while that call waits, the driver's timer finds the active modal window and runs the
 * next action on it. Actions store what they saw in locals of the test, captured by reference, and
 * the test compares these once the call has returned. The driver must exist before the call, since
 * nothing after the call runs until the window closes. The filter and extension helpers are plain
 * string functions, tested from tables without a window.
 */
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/qt_dialogs.h"
#include "support/test_main.h"

namespace {

using Action = std::function<void(QWidget*)>;

// Acts on the modal windows as they come up, one action for each, in order: a window that
// shows again (a dialog kept for the next question) counts anew. A window that is still open a
// few seconds after it came up (or one nobody foresaw) is rejected, so a test that goes wrong
// fails instead of hanging.
class ModalDriver : public QObject {
public:
    // Takes the whole script at once; polling starts here, so windows are handled from the first
    // event loop that runs afterwards, including the one a dialog runs for itself.
    explicit ModalDriver(std::vector<Action> actions) : actions_(std::move(actions)) {
        // The lambda is tied to timer_, a member, so the connection ends with the driver and
        // cannot call poll() on a dead object.
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(20);
        // A filter on the application sees the events of other objects before they do, which lets
        // the driver notice windows it has no pointer to.
        qApp->installEventFilter(this);
    }
    // Counts actions handed out, not windows seen: a window that comes up after the list has run
    // out leaves this number as it was.
    std::size_t acted() const { return next_; }

protected:
    // Only notes which window showed; the acting is left to poll(), because at the time of the
    // Show event the dialog is still being brought up.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // isWidgetType() makes the static_cast valid, and isWindow() leaves out the buttons and
        // edits that get Show events of their own along with their dialog.
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            lastShown_ = static_cast<QWidget*>(watched);
        // False lets the event go on to its receiver; true would swallow it.
        return false;
    }

private:
    // Runs every 20 ms. A window counts as new if it differs from the last one handled or has had
    // a Show event since. So a file dialog that becomes active again after a question box on top
    // of it has closed also takes a fresh action, even though it never went away.
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (modal != current_ || modal == lastShown_) {
            // Without this reset the same window would look new at the next tick and use up
            // another action 20 ms later.
            lastShown_ = nullptr;
            current_ = modal;
            // Restarted for windows without an action too, so these also get the full five seconds
            // before they are rejected.
            shown_.start();
            // Run from a timer of its own: an action may open the next modal window, and this
            // timer must stay free to see it.
            if (next_ < actions_.size())
                QTimer::singleShot(0, modal,
                                   [action = actions_[next_++], modal] { action(modal); });
            return;
        }
        // Reached only for a window that has had its turn and is still up, for example because a
        // check in its action failed before the action could close it.
        if (shown_.elapsed() > 5000) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    // Used front to back by next_; each entry is copied into its timer call, and the list itself
    // stays unchanged.
    std::vector<Action> actions_;
    std::size_t next_ = 0;
    // Cleared when the window goes, so a new one at the same address counts as new.
    QPointer<QWidget> current_;
    // The window that showed last, until it is acted on.
    QPointer<QWidget> lastShown_;
    QElapsedTimer shown_;
    QTimer timer_;
};

// Builds an action that answers a message box. The click ends the box as a user's click would, so
// the code under test gets its answer the usual way.
Action clickButton(QMessageBox::StandardButton which) {
    return [which](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // In an action, a failed QVERIFY returns from the lambda only. The test is marked as
        // failed, but the window stays open until the driver rejects it.
        QVERIFY(box);
        QVERIFY(box->button(which));
        box->button(which)->click();
    };
}

// Types a name into the file dialog's name box and presses its Save or Open button.
Action typeFileName(const QString& name, QStringList* filtersShown = nullptr) {
    // filtersShown is a pointer kept by the action, so the list must live until the dialog has
    // been handled; null skips the copy.
    return [name, filtersShown](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        if (filtersShown) *filtersShown = dialog->nameFilters();
        // This is the object name of the name box in Qt's own file dialog. A native dialog has no
        // such child, and the check below would fail.
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(edit);
        edit->setText(name);
        // QFileDialog makes accept() protected, so the call goes through QDialog, where it is
        // public; being virtual, it still runs the file dialog's own version. That may open an
        // overwrite question, in which case it returns only after the question is answered.
        static_cast<QDialog*>(dialog)->accept();  // the Save or Open button
    };
}

// Has the signature of Action, so it can stand in a script by name as well as be called from
// inside another action.
void reject(QWidget* modal) {
    qobject_cast<QDialog*>(modal)->reject();
}

}  // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slot of the same name without _data once for each row. The input is a list
    // of description|pattern pairs; each pair becomes "description (pattern)".
    void qtFilterOf_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        // The description has brackets of its own and keeps them, so the result ends in two
        // groups, of which the last is the real pattern. The pattern's upper case is kept.
        QTest::newRow("the drawing's filter") << "JPEG Files ( *.jpeg)|*.JPEG"
                                              << "JPEG Files ( *.jpeg) (*.JPEG)";
        // Four fields make two pairs, joined by the ";;" that Qt expects between filters.
        QTest::newRow("two filters") << "Bitmaps|*.bmp|All Files|*.*"
                                     << "Bitmaps (*.bmp);;All Files (*.*)";
        // Patterns within one filter are split by ";" on the way in and by a space on the way out.
        QTest::newRow("several patterns") << "Pictures|*.bmp;*.jpg"
                                          << "Pictures (*.bmp *.jpg)";
        // The third field has no partner and is dropped, leaving the complete pair before it
        // intact.
        QTest::newRow("description without pattern") << "Bitmaps|*.bmp|Odd"
                                                     << "Bitmaps (*.bmp)";
        QTest::newRow("empty") << ""
                               << "";
    }
    void qtFilterOf() {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(platform::qtFilterOf(filter), expected);
    }

    void withDefaultExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension") << "/home/u/drawing"
                                      << "JPEG"
                                      << "/home/u/drawing.JPEG";
        // The dot in the folder name must not pass for an extension: only the part after the last
        // slash decides.
        QTest::newRow("dotted folder") << "/home/u.v/drawing"
                                       << "JPEG"
                                       << "/home/u.v/drawing.JPEG";
        QTest::newRow("has the extension") << "/home/u/a.JPEG"
                                           << "JPEG"
                                           << "/home/u/a.JPEG";
        // The name stays as typed; it becomes neither a.jpeg.JPEG nor a.JPEG.
        QTest::newRow("lower case") << "/home/u/a.jpeg"
                                    << "JPEG"
                                    << "/home/u/a.jpeg";
        // An extension the user typed wins over the default, even when it names another type.
        QTest::newRow("another extension") << "/home/u/a.bmp"
                                           << "JPEG"
                                           << "/home/u/a.bmp";
        // With an empty default no dot is added either.
        QTest::newRow("no default extension") << "/home/u/drawing"
                                              << ""
                                              << "/home/u/drawing";
    }
    void withDefaultExtension() {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QCOMPARE(platform::withDefaultExtension(name, extension), expected);
    }

    // Each row gives a code, the buttons and icon it must produce, the button to press and the
    // number that must come back. Code 51, for instance, shows Yes, No and Cancel with the warning
    // icon and returns 6, 7 or 2. The enums travel as int so that a set of buttons fits in one
    // column.
    void messageBoxButtonsAndAnswers_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        const int yesNoCancel = yesNo | QMessageBox::Cancel;
        QTest::newRow("36 Yes") << 36 << yesNo << int(QMessageBox::Question)
                                << int(QMessageBox::Yes) << 6;
        QTest::newRow("36 No") << 36 << yesNo << int(QMessageBox::Question) << int(QMessageBox::No)
                               << 7;
        QTest::newRow("51 Yes") << 51 << yesNoCancel << int(QMessageBox::Warning)
                                << int(QMessageBox::Yes) << 6;
        QTest::newRow("51 No") << 51 << yesNoCancel << int(QMessageBox::Warning)
                               << int(QMessageBox::No) << 7;
        QTest::newRow("51 Cancel")
            << 51 << yesNoCancel << int(QMessageBox::Warning) << int(QMessageBox::Cancel) << 2;
        QTest::newRow("0 OK") << 0 << int(QMessageBox::Ok) << int(QMessageBox::NoIcon)
                              << int(QMessageBox::Ok) << 1;
    }
    void messageBoxButtonsAndAnswers() {
        QFETCH(int, code);
        QFETCH(int, buttons);
        QFETCH(int, icon);
        QFETCH(int, press);
        QFETCH(int, answer);
        // -1 is no QMessageBox icon. NoIcon is 0, so a start value of 0 would let the "0 OK" row
        // pass its icon check without a box having been read.
        int shownButtons = 0, shownIcon = -1;
        ModalDriver driver({[&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            shownButtons = int(box->standardButtons());
            shownIcon = int(box->icon());
            // Builds the click action for this row and runs it at once, after the reads, because
            // the click ends the box.
            clickButton(QMessageBox::StandardButton(press))(modal);
        }});
        platform::QtDialogs dialogs;
        QCOMPARE(dialogs.messageBox(" Do you want to Continue ?", code, "This draws an AND GATE"),
                 answer);
        QCOMPARE(shownButtons, buttons);
        QCOMPARE(shownIcon, icon);
    }

    void messageBoxShowsItsTextsAsGiven_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shownTitle");
        QTest::newRow("own title") << "POINT (or) LINE AHEAD..."
                                   << "POINT (or) LINE AHEAD...";
        // An empty title must fall back to the application's name, read here when the table is
        // built.
        QTest::newRow("no title of its own") << "" << QApplication::applicationName();
    }
    void messageBoxShowsItsTextsAsGiven() {
        QFETCH(QString, title);
        QFETCH(QString, shownTitle);
        QString text, windowTitle;
        ModalDriver driver({[&](QWidget* modal) {
            text = qobject_cast<QMessageBox*>(modal)->text();
            windowTitle = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        }});
        platform::QtDialogs dialogs;
        // Escape in a Yes/No/Cancel box is Cancel.
        QCOMPARE(dialogs.messageBox(" Do you want to draw a JUMPER ?", 51, title), 2);
        QCOMPARE(text, QString(" Do you want to draw a JUMPER ?"));
        QCOMPARE(windowTitle, shownTitle);
    }

    // Asks the same question twice: the first window is accepted with a new text, the second is
    // rejected.
    void inputBoxGivesTheTypedTextOrNothing() {
        QString shownDefault, shownPrompt;
        ModalDriver driver({[&](QWidget* modal) {
                                auto* dialog = qobject_cast<QInputDialog*>(modal);
                                shownDefault = dialog->textValue();
                                shownPrompt = dialog->labelText();
                                // Differs from the default "10", so a call that merely handed back
                                // its default would fail.
                                dialog->setTextValue("220");
                                dialog->accept();
                            },
                            reject});
        platform::QtDialogs dialogs;
        QCOMPARE(dialogs.inputBox(" Enter Value of Resistance ", " RESISTANCE ", "10"),
                 QString("220"));
        QCOMPARE(shownDefault, QString("10"));
        QCOMPARE(shownPrompt, QString(" Enter Value of Resistance "));
        // Cancelling gives an empty string. QString() compares equal to "", so this check does not
        // tell a null string from an empty one.
        QCOMPARE(dialogs.inputBox(" Enter Value of Resistance ", " RESISTANCE ", "10"), QString());
        // Both windows must have come up; an empty result without a second window would leave this
        // at 1.
        QCOMPARE(driver.acted(), std::size_t(2));
    }

    // Types "drawing" and expects "drawing.JPEG" both in the full path and in the title, which is
    // the name without its folder. No such file exists in the new folder, so no overwrite question
    // comes and one action is enough.
    void saveAddsTheDefaultExtension() {
        QTemporaryDir dir;
        QStringList filters;
        ModalDriver driver({typeFileName(dir.filePath("drawing"), &filters)});
        platform::QtDialogs dialogs;
        const platform::FileChoice choice =
            dialogs.saveFile({.filter = "JPEG Files ( *.jpeg)|*.JPEG", .defaultExtension = "JPEG"});
        QVERIFY(choice.accepted);
        QCOMPARE(choice.fileName, dir.filePath("drawing.JPEG"));
        QCOMPARE(choice.fileTitle, QString("drawing.JPEG"));
        // Read from the live dialog, this shows that the converted filter reached it and that no
        // other filter was added.
        QCOMPARE(filters, QStringList{"JPEG Files ( *.jpeg) (*.JPEG)"});
    }

    // The file type reads as the filter's own description, without Qt's pattern after it.
    void saveShowsTheFilterAsGiven() {
        QString shownType;
        ModalDriver driver({[&](QWidget* modal) {
            auto* types = modal->findChild<QComboBox*>("fileTypeCombo");
            QVERIFY(types);
            // If a check fails here, shownType stays empty and the comparison after the call fails
            // as well.
            QCOMPARE(types->count(), 1);
            shownType = types->currentText();
            reject(modal);
        }});
        platform::QtDialogs dialogs;
        QVERIFY(
            !dialogs.saveFile({.filter = "JPEG Files ( *.jpeg)|*.JPEG", .defaultExtension = "JPEG"})
                 .accepted);
        QCOMPARE(shownType, QString("JPEG Files ( *.jpeg)"));
    }

    // One dialog of each kind serves every question, each time as that question sets it up.
    void oneDialogPerKind() {
        // Holds the windows only to compare their addresses; they are not used through these
        // pointers.
        std::vector<QWidget*> shown;
        QString secondPrompt, secondDefault;
        int okButtons = 0, okIcon = -1;
        ModalDriver driver({[&](QWidget* modal) {
                                shown.push_back(modal);
                                clickButton(QMessageBox::Cancel)(modal);
                            },
                            [&](QWidget* modal) {
                                shown.push_back(modal);
                                auto* box = qobject_cast<QMessageBox*>(modal);
                                // The question before had three buttons and the warning icon, so
                                // anything left over from it in the reused box would show here.
                                okButtons = int(box->standardButtons());
                                okIcon = int(box->icon());
                                clickButton(QMessageBox::Ok)(modal);
                            },
                            [&](QWidget* modal) {
                                shown.push_back(modal);
                                reject(modal);
                            },
                            [&](QWidget* modal) {
                                shown.push_back(modal);
                                auto* dialog = qobject_cast<QInputDialog*>(modal);
                                secondPrompt = dialog->labelText();
                                secondDefault = dialog->textValue();
                                dialog->accept();
                            }});
        // One QtDialogs object must serve all four calls, since the test is about what it keeps
        // between them.
        platform::QtDialogs dialogs;
        QCOMPARE(dialogs.messageBox("Do you want to save changes?", 51, "Trellwick 2.0"), 2);
        QCOMPARE(dialogs.messageBox("Unkown error while saving file x", 0, ""), 1);
        QCOMPARE(dialogs.inputBox(" Enter Value of Resistance ", " RESISTANCE ", "10"), QString());
        QCOMPARE(dialogs.inputBox(" Enter Value of Inductance ", " INDUCTANCE ", "1"),
                 QString("1"));
        // Comes before the indexing: on a mismatch QCOMPARE leaves the test, so shown[3] is never
        // read from a shorter list.
        QCOMPARE(shown.size(), std::size_t(4));
        QCOMPARE(shown[1], shown[0]);
        QCOMPARE(shown[3], shown[2]);
        QCOMPARE(okButtons, int(QMessageBox::Ok));
        QCOMPARE(okIcon, int(QMessageBox::NoIcon));
        QCOMPARE(secondPrompt, QString(" Enter Value of Inductance "));
        // The rejected prompt before had "10"; accepting unchanged must give this question's "1".
        QCOMPARE(secondDefault, QString("1"));
    }

    // Wide enough that the window manager shows the whole title: it is the only place that
    // names the part a confirmation is about.
    void boxesAreWideEnoughForTheirTitles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("confirmation") << "message"
                                      << "This draws an EX-NOR GATE";
        QTest::newRow("value prompt") << "input"
                                      << " CAPACITANCE ";
        QTest::newRow("short title") << "message"
                                     << "Supply";
    }
    void boxesAreWideEnoughForTheirTitles() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        // Stays 0 if no window comes up, which then fails the width checks.
        int width = 0;
        ModalDriver driver({[&](QWidget* modal) {
            // Read while the window is up, as it has its final size only once it is shown.
            width = modal->width();
            reject(modal);
        }});
        platform::QtDialogs dialogs;
        if (kind == "message")
            dialogs.messageBox(" Do you want to Continue ?", 36, title);
        else
            dialogs.inputBox(" Enter Value of Capacitance ", title, "1");
        // Measures with the system's title font in bold, the wider case, as an estimate of what
        // the window manager draws.
        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        // Sizes follow the font: with a height of 20 px, a title 150 px wide needs a box of at
        // least 150 + 4 * 20 = 230 px.
        const QFontMetrics metrics(titleFont);
        // The title, the window's icon and three buttons.
        QVERIFY2(width >= metrics.horizontalAdvance(title) + 4 * metrics.height(),
                 qPrintable(QString("%1 px").arg(width)));
        // widthForTitle() is a lower limit here, not the exact width, so a box may be wider for
        // its own contents.
        QVERIFY(width >= platform::widthForTitle(title));
    }

    void saveAsksBeforeOverwriting() {
        QTemporaryDir dir;
        // The file is old.JPEG but the tests type "old", so the question comes only if the
        // extension is added before the check for an existing file.
        QFile existing(dir.filePath("old.JPEG"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        // No to the question returns to the dialog, which is then cancelled; Yes accepts.
        ModalDriver driver({typeFileName(dir.filePath("old")), clickButton(QMessageBox::No), reject,
                            typeFileName(dir.filePath("old")), clickButton(QMessageBox::Yes)});
        platform::QtDialogs dialogs;
        const platform::SaveRequest request{.filter = "JPEG Files ( *.jpeg)|*.JPEG",
                                            .defaultExtension = "JPEG"};
        // Uses the first three actions: name, No, and reject for the dialog that is active again
        // once the question has closed.
        QVERIFY(!dialogs.saveFile(request).accepted);
        // Uses the last two actions; after Yes the dialog closes by itself and needs no further
        // one.
        const platform::FileChoice choice = dialogs.saveFile(request);
        QVERIFY(choice.accepted);
        QCOMPARE(choice.fileName, dir.filePath("old.JPEG"));
        // Proves that both questions were asked: a save without its question would leave actions
        // unused.
        QCOMPARE(driver.acted(), std::size_t(5));
    }

    void openGivesTheNameAndTitle() {
        QTemporaryDir dir;
        QFile picture(dir.filePath("circuit.JPEG"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        ModalDriver driver({typeFileName(dir.filePath("circuit.JPEG")), reject});
        platform::QtDialogs dialogs;
        // An empty request is enough for opening; no filter or default extension has to be given.
        const platform::FileChoice choice = dialogs.openFile({});
        QVERIFY(choice.accepted);
        QCOMPARE(choice.fileName, dir.filePath("circuit.JPEG"));
        QCOMPARE(choice.fileTitle, QString("circuit.JPEG"));
        const platform::FileChoice cancelled = dialogs.openFile({});
        QVERIFY(!cancelled.accepted);
        // The name from the accepted call before must not come back with a cancelled one.
        QVERIFY(cancelled.fileName.isEmpty());
    }

    // First checks that the given colour is preselected and the picked one returned, then that
    // cancelling gives no colour.
    void colourChoiceOrCancel() {
        ModalDriver driver({[](QWidget* modal) {
                                auto* dialog = qobject_cast<QColorDialog*>(modal);
                                QVERIFY(dialog);
                                // Pure red also checks the channel order: with red and blue
                                // swapped, the dialog would start on (0, 0, 255).
                                QCOMPARE(dialog->currentColor(), QColor(255, 0, 0));
                                dialog->setCurrentColor(QColor(0, 128, 255));
                                dialog->accept();
                            },
                            reject});
        platform::QtDialogs dialogs;
        QCOMPARE(dialogs.chooseColour(platform::rgbValue(255, 0, 0)),
                 std::optional<platform::ColourValue>(platform::rgbValue(0, 128, 255)));
        // Cancel must give an empty optional, not the white passed in, so that a caller can tell
        // it from choosing white.
        QCOMPARE(dialogs.chooseColour(platform::kWhite), std::nullopt);
    }
};

// Qt Test finds the test slots through the class's meta-object. As the class sits in a .cpp file,
// the .moc include that follows brings that code in, and it has to come after the class
// definition.
TRELLWICK_TEST_MAIN(QtDialogsTest)
#include "tst_qt_dialogs.moc"
