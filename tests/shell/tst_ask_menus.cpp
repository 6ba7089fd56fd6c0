// The Ask Confirmation toggles and the automatic jumper toggle: each flips its flag and its
// check mark, and the symbols of a switched-off family draw without asking.
#include <QAction>
#include <QTest>

#include "support/form1_fixture.h"
#include "support/test_main.h"
#include "symbols/symbol_runner.h"

using model::DrawingState;
using testing_support::Form1Fixture;

namespace {

using AskFlag = int DrawingState::*;

struct AskItem {
    const char* item;
    const char* flagName;
    AskFlag flag;
};

const AskItem kAskItems[] = {
    {"m", "askmot", &DrawingState::askmot},       {"g", "askgen", &DrawingState::askgen},
    {"tr", "asktrans", &DrawingState::asktrans},  {"aar", "askarm", &DrawingState::askarm},
    {"f", "askfld", &DrawingState::askfld},       {"npnt", "asknpn", &DrawingState::asknpn},
    {"pnpt", "askpnp", &DrawingState::askpnp},    {"jfett", "askjfet", &DrawingState::askjfet},
    {"thy", "askthy", &DrawingState::askthy},     {"gg", "askgate", &DrawingState::askgate},
    {"dii", "askdiode", &DrawingState::askdiode}, {"buffer1", "askbuf", &DrawingState::askbuf},
    {"opamp1", "askamp", &DrawingState::askamp},
};

AskFlag flagNamed(const QString& name) {
    for (const AskItem& a : kAskItems)
        if (name == a.flagName) return a.flag;
    return nullptr;
}

bool checked(Form1Fixture& f, const char* item) {
    return f.form->action(item)->isChecked();
}

// A symbol of the family with that flag: one line to the right.
constexpr symbols::Step kStroke[] = {symbols::line(0, 0, 100, 0)};
constexpr symbols::Table kStrokeTable{kStroke, {100, 0}};

symbols::Outcome drawOfFamily(Form1Fixture& f, AskFlag flag) {
    const symbols::Symbol symbol{
        .title = "This draws a TEST SYMBOL", .askFlag = flag, .anyDirection = &kStrokeTable};
    return symbols::runSymbol(*f.form, symbol);
}

}  // namespace

class AskMenusTest : public QObject {
    Q_OBJECT
private slots:
    // A click switches its own family off and clears its mark; a second click brings both back.
    // No other family moves.
    void eachItemTogglesItsOwnFlag_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("flag");
        for (const AskItem& a : kAskItems)
            QTest::newRow(a.item) << QString(a.item) << QString(a.flagName);
    }
    void eachItemTogglesItsOwnFlag() {
        QFETCH(QString, item);
        QFETCH(QString, flag);
        Form1Fixture f;
        const auto verifyOthersAsk = [&] {
            for (const AskItem& a : kAskItems) {
                if (a.item == item) continue;
                QVERIFY2(f.state().*a.flag == 1, a.flagName);
                QVERIFY2(checked(f, a.item), a.item);
            }
        };

        QVERIFY(f.trigger(item));
        QCOMPARE(f.state().*flagNamed(flag), 0);
        QVERIFY(!checked(f, qPrintable(item)));
        verifyOthersAsk();

        QVERIFY(f.trigger(item));
        QCOMPARE(f.state().*flagNamed(flag), 1);
        QVERIFY(checked(f, qPrintable(item)));
        verifyOthersAsk();
        QVERIFY(f.dialogs.asked.empty());
    }

    // Only exactly 1 counts as on; the mark is inverted on its own, whatever the flag holds.
    void flagAndMarkFlipEachOnItsOwn_data() {
        QTest::addColumn<int>("flagBefore");
        QTest::addColumn<bool>("markBefore");
        QTest::addColumn<int>("flagAfter");
        QTest::addColumn<bool>("markAfter");
        QTest::newRow("on") << 1 << true << 0 << false;
        QTest::newRow("off") << 0 << false << 1 << true;
        QTest::newRow("other value") << 5 << true << 1 << false;
        QTest::newRow("negative") << -1 << false << 1 << true;
    }
    void flagAndMarkFlipEachOnItsOwn() {
        QFETCH(int, flagBefore);
        QFETCH(bool, markBefore);
        QFETCH(int, flagAfter);
        QFETCH(bool, markAfter);
        Form1Fixture f;
        f.state().askdiode = flagBefore;
        f.form->action("dii")->setChecked(markBefore);
        QVERIFY(f.trigger("dii"));
        QCOMPARE(f.state().askdiode, flagAfter);
        QCOMPARE(checked(f, "dii"), markAfter);
    }

    // A switched-off family draws at once; the others, even those that share its pen colour,
    // still ask.
    void switchedOffFamilyDrawsWithoutAsking_data() {
        QTest::addColumn<QString>("switchedOff");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("asks");
        QTest::newRow("gates off, a gate") << "gg"
                                           << "askgate" << false;
        QTest::newRow("gates off, a diode") << "gg"
                                            << "askdiode" << true;
        QTest::newRow("transformers off, a transformer") << "tr"
                                                         << "asktrans" << false;
        QTest::newRow("transformers off, an NPN transistor") << "tr"
                                                             << "asknpn" << true;
        QTest::newRow("transformers off, a JFET") << "tr"
                                                  << "askjfet" << true;
        QTest::newRow("thyristors off, a thyristor") << "thy"
                                                     << "askthy" << false;
    }
    void switchedOffFamilyDrawsWithoutAsking() {
        QFETCH(QString, switchedOff);
        QFETCH(QString, family);
        QFETCH(bool, asks);
        Form1Fixture f;
        QVERIFY(f.trigger(switchedOff));
        if (asks) f.dialogs.messageAnswers.push_back(platform::answer::kYes);

        QCOMPARE(drawOfFamily(f, flagNamed(family)), symbols::Outcome::Drawn);

        QVERIFY(f.dialogs.unexpected.isEmpty());
        const auto questions = f.dialogs.askedOf("message");
        QCOMPARE(questions.size(), asks ? 1u : 0u);
        if (asks) QCOMPARE(questions[0].prompt, QString(" Do you want to Continue ?"));
        QCOMPARE(f.takeDrawn().size(), 1u);
    }

    // The menu symbols themselves: switched off, a family draws at once; its neighbour in the
    // same menu still asks.
    void menuSymbolsFollowTheirFamilySwitch_data() {
        QTest::addColumn<QString>("switchedOff");
        QTest::addColumn<QString>("symbolItem");
        QTest::addColumn<bool>("asks");
        QTest::newRow("NPN off, NPN common base") << "npnt"
                                                  << "base" << false;
        QTest::newRow("NPN off, PNP common base") << "npnt"
                                                  << "base1" << true;
        QTest::newRow("JFETs off, P channel") << "jfett"
                                              << "pchannel" << false;
        QTest::newRow("diodes off, zener diode") << "dii"
                                                 << "diode" << false;
        QTest::newRow("diodes off, NPN common emitter") << "dii"
                                                        << "emitter" << true;
    }
    void menuSymbolsFollowTheirFamilySwitch() {
        QFETCH(QString, switchedOff);
        QFETCH(QString, symbolItem);
        QFETCH(bool, asks);
        Form1Fixture f;
        QVERIFY(f.trigger(switchedOff));
        if (asks) f.dialogs.messageAnswers.push_back(platform::answer::kYes);
        QVERIFY(f.trigger(symbolItem));
        QVERIFY(f.dialogs.unexpected.isEmpty());
        QCOMPARE(f.dialogs.askedOf("message").size(), asks ? 1u : 0u);
        QVERIFY(!f.takeDrawn().empty());
    }

    // Switched on again, the family asks again, and No draws nothing.
    void switchedOnAgainAsksAgain() {
        Form1Fixture f;
        QVERIFY(f.trigger("opamp1"));
        QCOMPARE(drawOfFamily(f, &DrawingState::askamp), symbols::Outcome::Drawn);
        QVERIFY(f.trigger("opamp1"));
        f.takeDrawn();
        f.dialogs.messageAnswers.push_back(platform::answer::kNo);
        QCOMPARE(drawOfFamily(f, &DrawingState::askamp), symbols::Outcome::Declined);
        QCOMPARE(f.dialogs.askedOf("message").size(), 1u);
        QVERIFY(f.takeDrawn().empty());
    }

    // A new drawing makes every family ask again and shows it in the marks, so the next click
    // switches the question off and clears the mark together. The automatic jumper stays.
    void newDrawingSwitchesEveryQuestionBackOnWithItsMark() {
        Form1Fixture f;
        for (const AskItem& a : kAskItems) QVERIFY(f.trigger(a.item));
        QVERIFY(f.trigger("jj"));

        QVERIFY(f.trigger("new"));

        QVERIFY(f.dialogs.unexpected.isEmpty());
        for (const AskItem& a : kAskItems) {
            QVERIFY2(f.state().*a.flag == 1, a.flagName);
            QVERIFY2(checked(f, a.item), a.item);
        }
        QCOMPARE(f.state().autojump, 1);
        QVERIFY(checked(f, "jj"));

        QVERIFY(f.trigger("gg"));
        QCOMPARE(f.state().askgate, 0);
        QVERIFY(!checked(f, "gg"));
    }

    // The first click turns the look-ahead on (the flag starts unset) and sets the mark: a wire
    // ahead brings the jumper offer. The second click turns both off and the offer stops.
    void automaticJumperTogglesTheLookAhead() {
        Form1Fixture f;
        QAction* jj = f.form->action("jj");
        QVERIFY(!jj->isChecked());
        f.surface().setPenColour(platform::kBlack);
        f.surface().line({1710, 1000}, {1710, 2000});
        f.surface().line({1810, 1000}, {1810, 2000});

        QVERIFY(f.trigger("jj"));
        QCOMPARE(f.state().autojump, 1);
        QVERIFY(jj->isChecked());
        f.dialogs.messageAnswers.push_back(platform::answer::kNo);
        f.key(Qt::Key_Right);
        QCOMPARE(f.dialogs.askedOf("message").size(), 1u);
        QCOMPARE(f.dialogs.askedOf("message")[0].prompt,
                 QString(" Do you want to draw a JUMPER ?"));

        QVERIFY(f.trigger("jj"));
        QCOMPARE(f.state().autojump, 0);
        QVERIFY(!jj->isChecked());
        f.key(Qt::Key_Right);
        f.key(Qt::Key_Right);
        QCOMPARE(f.dialogs.askedOf("message").size(), 1u);
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }
};

TRELLWICK_TEST_MAIN(AskMenusTest)
#include "tst_ask_menus.moc"
