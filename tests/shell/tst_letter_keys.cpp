/*
 * Types single characters at the main window and checks what each one sets off. A test queues its
 * dialog answers in the Form1Fixture first, then types, because the recorded dialogs are read as
 * soon as type() returns. After that it compares the drawing state, the prompts that were asked
 * and which widgets are shown. Functions ending in _data supply the rows for the test of the same
 * name, and each row gets a new fixture, so no toggle carries over.
 */
#include <QAction>
#include <QTest>

#include "support/form1_fixture.h"
#include "support/test_main.h"

using testing_support::Form1Fixture;

namespace {

// isVisibleTo() tells whether the widget would show if the form did, so the answer doesn't depend
// on the form being on screen. A name that is not found counts as not shown.
bool shown(Form1Fixture& f, const char* name) {
    QWidget* widget = f.form->findChild<QWidget*>(name);
    return widget && widget->isVisibleTo(f.form.get());
}

}  // namespace

class LetterKeysTest : public QObject {
    Q_OBJECT
private slots:
    void resistorKeyMarksTheDrawingChangedWhateverTheAnswer_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("a value") << "47";
        QTest::newRow("0") << "0";
        QTest::newRow("Cancel") << "";
        QTest::newRow("not a number") << "10k";
    }
    void resistorKeyMarksTheDrawingChangedWhateverTheAnswer() {
        QFETCH(QString, answer);
        Form1Fixture f;
        f.dialogs.inputAnswers.push_back(answer);
        // Queued in case an answer leads to a message box; the test does not check whether it was
        // used.
        f.dialogs.messageAnswers.push_back(platform::answer::kOk);
        f.type('R');
        const auto asked = f.dialogs.askedOf("input");
        // A failed QCOMPARE returns from the test, so asked[0] below is not reached when nothing
        // was asked.
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked[0].prompt, QString(" Enter Value of Resistance "));
        QCOMPARE(f.state().saved, 0);
    }

    // Each letter, either case, runs its command and nothing else.
    void lettersRunTheirCommands_data() {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("frame");
        for (char letter : {'R', 'r'})
            QTest::addRow("%c", letter) << letter << " Enter Value of Resistance "
                                        << "";
        for (char letter : {'I', 'i'})
            QTest::addRow("%c", letter) << letter << " Enter Value of Inductance "
                                        << "";
        for (char letter : {'C', 'c'})
            QTest::addRow("%c", letter) << letter << " Enter Value of Capacitance "
                                        << "";
        for (char letter : {'B', 'b'})
            QTest::addRow("%c", letter) << letter << ""
                                        << "bat";
        for (char letter : {'S', 's'})
            QTest::addRow("%c", letter) << letter << ""
                                        << "sup";
    }
    void lettersRunTheirCommands() {
        QFETCH(char, letter);
        QFETCH(QString, prompt);
        QFETCH(QString, frame);
        Form1Fixture f;
        f.dialogs.inputAnswers.push_back("5");
        f.type(letter);
        const auto asked = f.dialogs.askedOf("input");
        // For 'b' the prompt is empty, so no input dialog may appear and the queued "5" stays
        // unused.
        QCOMPARE(asked.size(), std::size_t(prompt.isEmpty() ? 0 : 1));
        if (!prompt.isEmpty()) QCOMPARE(asked[0].prompt, prompt);
        // Both frames are checked on every row: 'B' must show bat and leave sup hidden, while 'R'
        // must leave both hidden.
        QCOMPARE(shown(f, "bat"), frame == "bat");
        QCOMPARE(shown(f, "sup"), frame == "sup");
        QCOMPARE(f.state().saved, 0);
    }

    void jumperKeyTogglesLikeTheMenu() {
        Form1Fixture f;
        QAction* jj = f.form->action("jj");
        QVERIFY(jj);
        QVERIFY(!jj->isChecked());
        f.type('J');
        QCOMPARE(f.state().autojump, 1);
        QVERIFY(jj->isChecked());
        f.type('j');
        QCOMPARE(f.state().autojump, 0);
        QVERIFY(!jj->isChecked());

        // The key and the menu item toggle the same flag and mark.
        QVERIFY(f.trigger("jj"));
        QCOMPARE(f.state().autojump, 1);
        QVERIFY(jj->isChecked());
        f.type('J');
        QCOMPARE(f.state().autojump, 0);
        QVERIFY(!jj->isChecked());
    }

    void eraseKeyTogglesEraseModeInEitherCase_data() {
        QTest::addColumn<char>("first");
        QTest::addColumn<char>("second");
        QTest::newRow("E then e") << 'E' << 'e';
        QTest::newRow("e then E") << 'e' << 'E';
    }
    // The second key comes in the other case, so the row proves that both cases act on one flag.
    // Label27 has to follow that flag in both directions.
    void eraseKeyTogglesEraseModeInEitherCase() {
        QFETCH(char, first);
        QFETCH(char, second);
        Form1Fixture f;
        f.type(first);
        QCOMPARE(f.state().erasing, 1);
        QVERIFY(shown(f, "Label27"));
        f.type(second);
        QCOMPARE(f.state().erasing, 0);
        QVERIFY(!shown(f, "Label27"));
        QCOMPARE(f.state().saved, 0);
    }

    void jumperToggleTurnsAnyOtherValueOn() {
        Form1Fixture f;
        // 5 is neither of the two normal values. The toggle must turn it into 1, so it can't
        // simply switch off whatever is not zero.
        f.state().autojump = 5;
        f.type('J');
        QCOMPARE(f.state().autojump, 1);
    }

    void otherCharactersOnlyMarkTheDrawingChanged_data() {
        QTest::addColumn<char>("character");
        QTest::newRow("X") << 'X';
        QTest::newRow("digit") << '7';
        QTest::newRow("blank") << ' ';
        QTest::newRow("q") << 'q';
    }
    void otherCharactersOnlyMarkTheDrawingChanged() {
        QFETCH(char, character);
        Form1Fixture f;
        f.type(character);
        QCOMPARE(f.state().saved, 0);
        // No dialog and nothing drawn: of the things checked here, the changed mark is the one
        // effect such a key may have.
        QVERIFY(f.dialogs.asked.empty());
        QVERIFY(f.drawn.empty());
        QCOMPARE(f.state().autojump, 0);
        QCOMPARE(f.state().erasing, 0);
        QCOMPARE(f.state().x, 1600.0);
        QCOMPARE(f.state().y, 1500.0);
        QVERIFY(!shown(f, "bat") && !shown(f, "sup"));
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, its moc output has to be included after
// the class, or the meta-object code would be missing at link time.
TRELLWICK_TEST_MAIN(LetterKeysTest)
#include "tst_letter_keys.moc"
