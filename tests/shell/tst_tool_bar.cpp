// The tool bar: each button runs what its menu item runs, the tool and eraser buttons, keys that
// match no button, and failures told from the tool bar as from the menus.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "shown_form.h"
#include "support/drawing_probe.h"
#include "support/test_main.h"

using namespace testing_support;

namespace {

// The drawing changed by an arrow key, and an answer ready for every question a command asks.
void prepare(Form1Fixture& f) {
    f.key(Qt::Key_Right);
    f.dialogs.messageAnswers = {platform::answer::kYes};
    f.dialogs.openAnswers = {platform::FileChoice{}};
    f.dialogs.saveAnswers = {platform::FileChoice{}};
    f.dialogs.colourAnswers = {kRed};
}

void press(ShownForm& f, const QString& key) {
    QToolButton* button = f.button(key);
    QVERIFY2(button, qPrintable(key));
    QTest::mouseClick(button, Qt::LeftButton);
}

// A file that claims to be a bitmap and is not one.
QString unreadablePicture(const QTemporaryDir& dir) {
    const QString path = dir.filePath("broken.bmp");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("BM this is no picture");
    return path;
}

// A plain text file, which no picture reader takes.
QString textFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath("notes.txt");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("a few words, no picture\n");
    return path;
}

}  // namespace

class ToolBarTest : public QObject {
    Q_OBJECT
private slots:
    void buttonRunsWhatItsMenuItemRuns_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("item");
        QTest::newRow("New") << "New"
                             << "new";
        QTest::newRow("Open") << "Open"
                              << "open";
        QTest::newRow("Save") << "Save"
                              << "save";
        QTest::newRow("Print") << "Print"
                               << "print";
        QTest::newRow("Output") << "Output"
                                << "output";
        QTest::newRow("ToolBox") << "ToolBox"
                                 << "toolbox";
        QTest::newRow("Eraser") << "Eraser"
                                << "eraser";
        QTest::newRow("Line") << "Line"
                              << "linee";
        QTest::newRow("Box") << "Box"
                             << "rectan";
        QTest::newRow("Pencil") << "Pencil"
                                << "pencil1";
        QTest::newRow("Fore") << "Fore"
                              << "forec";
        QTest::newRow("Back") << "Back"
                              << "bc";
        QTest::newRow("Help") << "Help"
                              << "htu";
    }
    void buttonRunsWhatItsMenuItemRuns() {
        QFETCH(QString, key);
        QFETCH(QString, item);
        ShownForm byMenu, byButton, untouched;
        for (ShownForm* f : {&byMenu, &byButton, &untouched}) {
            QVERIFY(f->show());
            prepare(*f);
        }
        QVERIFY(byMenu.trigger(item));
        press(byButton, key);
        QCOMPARE(observed(byButton), observed(byMenu));
        QVERIFY2(observed(byButton) != observed(untouched), "the button did nothing");
        // The drawing keeps the keyboard.
        QCOMPARE(byButton.form->focusWidget(), static_cast<QWidget*>(byButton.canvas()));
    }

    void toolButtons_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("rect");
        QTest::addColumn<int>("pencil");
        QTest::newRow("box, line") << QStringList{"Box", "Line"} << 1 << 0 << 0;
        QTest::newRow("box, line, line") << QStringList{"Box", "Line", "Line"} << 1 << 0 << 0;
        QTest::newRow("line, pencil") << QStringList{"Line", "Pencil"} << 0 << 0 << 1;
        QTest::newRow("pencil, box") << QStringList{"Pencil", "Box"} << 0 << 1 << 0;
        QTest::newRow("box twice") << QStringList{"Box", "Box"} << 0 << 1 << 0;
    }
    void toolButtons() {
        QFETCH(QStringList, keys);
        QFETCH(int, line);
        QFETCH(int, rect);
        QFETCH(int, pencil);
        ShownForm f;
        QVERIFY(f.show());
        for (const QString& key : keys) press(f, key);
        QCOMPARE(f.state().linemode, line);
        QCOMPARE(f.state().rectmode, rect);
        QCOMPARE(f.state().pencmode, pencil);
    }

    // The button, the key E and the menus switch one erase mode between them.
    void eraserButton() {
        ShownForm f;
        QVERIFY(f.show());
        press(f, "Eraser");
        QCOMPARE(f.state().erasing, 1);
        QCOMPARE(f.surface().penWidth(), 10);
        press(f, "Eraser");
        QCOMPARE(f.state().erasing, 0);
        QCOMPARE(f.surface().penWidth(), 2);
        f.key(Qt::Key_E);
        press(f, "Eraser");
        QCOMPARE(f.state().erasing, 0);
        QVERIFY(f.control("Label27")->isHidden());
        QVERIFY(f.trigger("eras"));
        press(f, "Eraser");
        QCOMPARE(f.state().erasing, 0);
        // The status text follows at the next move over the drawing.
        QCOMPARE(f.message(), QString(" Press F1 for Help "));
    }

    void toolBoxButtonTwice() {
        ShownForm f;
        QVERIFY(f.show());
        press(f, "ToolBox");
        QVERIFY(f.control("Frame2")->isHidden());
        QVERIFY(!f.form->action("toolbox")->isChecked());
        press(f, "ToolBox");
        QVERIFY(!f.control("Frame2")->isHidden());
        QVERIFY(f.form->action("toolbox")->isChecked());
    }

    // Keys are compared exactly, case and blanks included; any other key runs nothing.
    void otherKeysRunNothing_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("lower case") << "new";
        QTest::newRow("upper case") << "HELP";
        QTest::newRow("trailing blank") << "Box ";
        QTest::newRow("tool tip, not key") << "Rectangle";
        QTest::newRow("empty") << "";
    }
    void otherKeysRunNothing() {
        QFETCH(QString, key);
        Form1Fixture f, untouched;
        prepare(f);
        prepare(untouched);
        QAction button(key);
        button.setData(key);
        f.form->Toolbar1_ButtonClick(button);
        QCOMPARE(observed(f), observed(untouched));
    }

    // A failing command tells the user, from the tool bar as from its menu item (a silent stop
    // would look like success), and stops there; what it did before stays done.
    void failingCommands_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("fromToolBar");
        QTest::addColumn<QString>("file");  // what Open is given
        for (bool fromToolBar : {true, false}) {
            const char* where = fromToolBar ? "tool bar" : "menu";
            QTest::addRow("unreadable picture, %s", where) << "Open"
                                                           << "open" << fromToolBar << "broken.bmp";
            QTest::addRow("text file, %s", where) << "Open"
                                                  << "open" << fromToolBar << "notes.txt";
            QTest::addRow("no printer, %s", where) << "Print"
                                                   << "print" << fromToolBar << "";
        }
    }
    void failingCommands() {
        QFETCH(QString, key);
        QFETCH(QString, item);
        QFETCH(bool, fromToolBar);
        QFETCH(QString, file);
        QTemporaryDir dir;
        ShownForm f;
        QVERIFY(f.show());
        QVERIFY(f.trigger("pencil1"));
        f.key(Qt::Key_Right);
        const QImage drawing = f.surface().image().copy();
        const QString caption = f.form->windowTitle();
        // Open asks the save question first (the arrow key), then the file is no picture.
        f.dialogs.messageAnswers = {platform::answer::kNo};
        f.dialogs.openAnswers = {
            chosenFile(file == "notes.txt" ? textFile(dir) : unreadablePicture(dir))};
        // Print is answered Yes, then there is no printer.
        if (key == "Print") f.dialogs.messageAnswers = {platform::answer::kYes};
        f.dialogs.messageAnswers.push_back(platform::answer::kOk);
        f.printer.nextResult = {platform::PrintResult::Status::NoPrinter,
                                "No printer is installed."};

        if (fromToolBar)
            press(f, key);
        else
            QVERIFY(f.trigger(item));

        QStringList kinds;
        for (const auto& asked : f.dialogs.askedOf("message")) kinds << asked.prompt;
        QCOMPARE(f.dialogs.askedOf("open").size(), key == "Open" ? 1u : 0u);
        const QString question =
            key == "Open" ? "Do you want to save changes?" : " Do you want to print this form?";
        QCOMPARE(kinds.size(), 2);
        QCOMPARE(kinds.first(), question);
        if (key == "Open")
            QVERIFY2(kinds.last().contains(file), qPrintable(kinds.last()));
        else
            QCOMPARE(kinds.last(), QString("No printer is installed."));
        QCOMPARE(f.dialogs.askedOf("message").back().buttons, platform::buttons::kOkOnly);
        // Open switched the pencil off before it failed; nothing else changed.
        QCOMPARE(f.state().pencmode, key == "Open" ? 0 : 1);
        QCOMPARE(f.surface().image(), drawing);
        QCOMPARE(f.form->windowTitle(), caption);
        QVERIFY(f.printer.printed.empty());
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }
};

TRELLWICK_TEST_MAIN(ToolBarTest)
#include "tst_tool_bar.moc"
