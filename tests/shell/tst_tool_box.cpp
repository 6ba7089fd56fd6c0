// The tool box: its images run the same commands as the menu items and write their hints, the
// eraser image, the close image, and picking the box up and putting it down.
#include <QFrame>
#include <QTest>

#include "shown_form.h"
#include "support/shown_colour.h"
#include "support/test_main.h"

using platform::Point;
using namespace testing_support;

namespace {

constexpr char kEraseHint[] = " Press 'E' to return to normal mode ";
constexpr char kHelpHint[] = " Press F1 for Help ";

// Answers for whatever a symbol may ask: its value, then Yes to its confirmation question.
void queueAnswers(Form1Fixture& f) {
    f.dialogs.inputAnswers = {"100"};
    f.dialogs.messageAnswers = {platform::answer::kYes};
}

void startAt(Form1Fixture& f, Point p) {
    f.state().x = p.x;
    f.state().y = p.y;
}

bool eraseModeOn(ShownForm& f) {
    return f.state().erasing == 1 && f.surface().penWidth() == 10 &&
           !f.control("Label27")->isHidden();
}

}  // namespace

class ToolBoxTest : public QObject {
    Q_OBJECT
private slots:
    // An image does exactly what its menu item does, on the same current point and direction,
    // and as a click on a control it is not a click on the drawing.
    void imageRunsWhatItsMenuItemRuns_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("dirn");
        QTest::newRow("resistance") << "Image15"
                                    << "resistance" << 1;
        QTest::newRow("inductance, facing down") << "Image16"
                                                 << "inductance" << 4;
        QTest::newRow("capacitance") << "Image17"
                                     << "capacitance" << 2;
        QTest::newRow("supply") << "Image18"
                                << "supply" << 1;
        QTest::newRow("battery") << "Image19"
                                 << "battery" << 1;
        QTest::newRow("AND gate") << "Image1"
                                  << "and" << 1;
        QTest::newRow("OR gate") << "Image2"
                                 << "or" << 1;
        QTest::newRow("NOT gate, facing up") << "Image3"
                                             << "not" << 3;
        QTest::newRow("NOR gate") << "Image4"
                                  << "nor" << 1;
        QTest::newRow("NAND gate") << "Image5"
                                   << "nand" << 1;
        QTest::newRow("eraser") << "Image20"
                                << "eraser" << 1;
    }
    void imageRunsWhatItsMenuItemRuns() {
        QFETCH(QString, image);
        QFETCH(QString, item);
        QFETCH(int, dirn);
        ShownForm byMenu, byImage, untouched;
        for (ShownForm* f : {&byMenu, &byImage, &untouched}) {
            QVERIFY(f->show());
            queueAnswers(*f);
            startAt(*f, {4500, 3000});
            f->state().dirn = dirn;
        }
        QVERIFY(byMenu.trigger(item));
        byImage.click(image);

        // The status panel is the one difference: the pointer on its way writes the image's hint,
        // and the eraser image then says how to leave erase mode.
        QStringList viaImage = observed(byImage);
        QStringList viaMenu = observed(byMenu);
        viaImage.removeLast();
        viaMenu.removeLast();
        QCOMPARE(viaImage, viaMenu);
        if (image == "Image20") QCOMPARE(byImage.message(), QString(kEraseHint));
        QVERIFY2(observed(byImage) != observed(untouched), "the image did nothing");
    }

    void hintWhileThePointerMovesOverAnImage_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("hint");
        QTest::newRow("close") << "Image7"
                               << " Click to Close the ToolBox ";
        QTest::newRow("resistance") << "Image15"
                                    << " Click to draw RESISTANCE";
        QTest::newRow("inductance") << "Image16"
                                    << " Click to draw INDUCTANCE ";
        QTest::newRow("capacitance") << "Image17"
                                     << " Click to draw CAPACITANCE ";
        QTest::newRow("supply") << "Image18"
                                << " Click to draw SUPPLY";
        QTest::newRow("battery") << "Image19"
                                 << " Click to draw BATTERY";
        QTest::newRow("AND") << "Image1"
                             << " Click to draw AND Gate ";
        QTest::newRow("OR") << "Image2"
                            << " Click to draw OR Gate ";
        QTest::newRow("NOT") << "Image3"
                             << " Click to draw NOT Gate ";
        QTest::newRow("NOR") << "Image4"
                             << " Click to draw NOR Gate ";
        QTest::newRow("NAND") << "Image5"
                              << " Click to draw NAND Gate ";
        QTest::newRow("eraser") << "Image20"
                                << " Click to get ERASER";
    }
    void hintWhileThePointerMovesOverAnImage() {
        QFETCH(QString, image);
        QFETCH(QString, hint);
        ShownForm f;
        QVERIFY(f.show());
        f.moveTo(f.onDrawing(4500, 3000));
        QCOMPARE(f.message(), QString(kHelpHint));
        f.hover(image);
        QCOMPARE(f.message(), hint);
        // A move over the image is not a move over the drawing: no pencil stroke, no erasing.
        QVERIFY(f.drawn.empty());
        // The hint stays until the drawing's own move handler writes the panel again.
        f.moveTo(f.onDrawing(4500, 3000));
        QCOMPARE(f.message(), QString(kHelpHint));
    }

    void eraserImageTogglesEraseMode() {
        ShownForm f;
        QVERIFY(f.show());
        // The pointer on its way to the click writes the hint; the click turning erase mode on
        // overwrites it.
        f.click("Image20");
        QVERIFY(eraseModeOn(f));
        QCOMPARE(f.message(), QString(kEraseHint));

        // Turning it off leaves the panel as the pointer last left it.
        f.moveTo(f.onControl(f.control("Image20"), QPoint(3, 3)));
        QCOMPARE(f.message(), QString(" Click to get ERASER"));
        f.click("Image20");
        QCOMPARE(f.state().erasing, 0);
        QCOMPARE(f.surface().penWidth(), 2);
        QVERIFY(f.control("Label27")->isHidden());
        QCOMPARE(f.message(), QString(" Click to get ERASER"));
        f.moveTo(f.onDrawing(4500, 3000));
        QCOMPARE(f.message(), QString(kHelpHint));
    }

    // The key E and the image switch the one erase mode, each from where the other left it.
    void eraserImageAndKeyShareEraseMode() {
        ShownForm f;
        QVERIFY(f.show());
        f.key(Qt::Key_E);
        QVERIFY(eraseModeOn(f));
        f.hover("Image20");
        const QString before = f.message();
        f.click("Image20");
        QCOMPARE(f.state().erasing, 0);
        QCOMPARE(f.surface().penWidth(), 2);
        QVERIFY(f.control("Label27")->isHidden());
        QCOMPARE(f.message(), before);
        f.click("Image20");
        QVERIFY(eraseModeOn(f));
        f.key(Qt::Key_E);
        QCOMPARE(f.state().erasing, 0);
    }

    // In erase mode a symbol from the box is drawn with the eraser's wide pen.
    void imagesDrawInEraseMode() {
        ShownForm f;
        QVERIFY(f.show());
        f.click("Image20");
        f.takeDrawn();
        queueAnswers(f);
        f.click("Image15");
        const auto drawn = f.takeDrawn();
        QVERIFY(!drawn.empty());
        for (const auto& p : drawn) QCOMPARE(p.penWidth, 10);
        QCOMPARE(f.state().resist, 100.0);
    }

    // The supply dialog stays open while another image draws its symbol.
    void imagesDrawWhileTheValueDialogIsOpen() {
        ShownForm f;
        QVERIFY(f.show());
        f.click("Image18");
        QVERIFY(!f.control("sup")->isHidden());
        queueAnswers(f);
        f.takeDrawn();
        f.click("Image15");
        QVERIFY(!f.takeDrawn().empty());
        QCOMPARE(f.state().resist, 100.0);
        QVERIFY(!f.control("sup")->isHidden());
    }

    void pickUpAndPutDown_data() {
        QTest::addColumn<QString>("pickUp");
        QTest::addColumn<QString>("putDown");
        QTest::newRow("title, title") << "Label1"
                                      << "Label1";
        QTest::newRow("title, frame") << "Label1"
                                      << "Frame2";
        QTest::newRow("frame, title") << "Frame2"
                                      << "Label1";
        QTest::newRow("frame, frame") << "Frame2"
                                      << "Frame2";
    }
    void pickUpAndPutDown() {
        QFETCH(QString, pickUp);
        QFETCH(QString, putDown);
        ShownForm f;
        QVERIFY(f.show());
        QWidget* box = f.control("Frame2");
        // The frame's own surface: below the rule, left of the images.
        const auto onPart = [&](const QString& name) {
            return name == "Frame2" ? f.onControl(box, QPoint(3, 20))
                                    : f.onControl(f.control(name));
        };

        f.clickAt(onPart(pickUp));
        QCOMPARE(f.state().dragbox, 1);
        // Over the drawing the box's corner goes to the pointer, whichever way it moves.
        f.moveTo(f.onDrawing(4500, 3000));
        QCOMPARE(box->pos(), Form1Fixture::pixelOf(4500, 3000));
        for (const QPoint step : {QPoint(6, 6), QPoint(12, 0), QPoint(-30, -20), QPoint(0, 9)}) {
            const QPoint pointer = f.canvas()->mapTo(f.form.get(), box->pos()) + step;
            f.moveTo(pointer);
            QCOMPARE(box->mapTo(f.form.get(), QPoint(0, 0)), pointer);
        }

        f.moveTo(f.onDrawing(3000, 2000));
        f.clickAt(onPart(putDown));
        QCOMPARE(f.state().dragbox, 0);
        const QPoint putAt = box->pos();
        f.moveTo(f.onDrawing(6000, 4000));
        QCOMPARE(box->pos(), putAt);
        // Neither click on the box was the drawing's.
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{1600, 1500}));
        QCOMPARE(f.state().saved, 100);
        QVERIFY(f.drawn.empty());
    }

    // A double click on the title counts as one click: the box is picked up, not put down again.
    void doubleClickOnTheTitleIsOneClick() {
        ShownForm f;
        QVERIFY(f.show());
        const QPoint title = f.onControl(f.control("Label1"));
        f.clickAt(title);
        QTest::mouseDClick(f.form->windowHandle(), Qt::LeftButton, {}, title);
        QCOMPARE(f.state().dragbox, 0);
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{1600, 1500}));
    }

    // A press on the box and a release elsewhere is no click; the drawing gets neither.
    void pressOnTheBoxReleasedElsewhereIsNoClick() {
        ShownForm f;
        QVERIFY(f.show());
        QVERIFY(f.trigger("pencil1"));
        QWindow* window = f.form->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, f.onControl(f.control("Image15")));
        QTest::mouseRelease(window, Qt::LeftButton, {}, f.onDrawing(4500, 3000));
        QTest::mousePress(window, Qt::LeftButton, {}, f.onControl(f.control("Label1")));
        QTest::mouseRelease(window, Qt::LeftButton, {}, f.onDrawing(4500, 3000));
        QVERIFY(f.dialogs.asked.empty());
        QCOMPARE(f.state().dragbox, 0);
        QCOMPARE(f.state().saved, 100);
        QVERIFY(f.drawn.empty());
    }

    void closeImageHidesTheBox() {
        ShownForm f;
        QVERIFY(f.show());
        f.click("Image7");
        QVERIFY(f.control("Frame2")->isHidden());
        QVERIFY(!f.form->action("toolbox")->isChecked());
        QVERIFY(f.trigger("toolbox"));
        QVERIFY(!f.control("Frame2")->isHidden());
        QVERIFY(f.form->action("toolbox")->isChecked());
    }

    // Hidden while picked up, the box is still picked up when it shows again; a click on the
    // drawing meanwhile does not put it down.
    void hiddenWhileDraggedStaysPickedUp() {
        ShownForm f;
        QVERIFY(f.show());
        QWidget* box = f.control("Frame2");
        f.click("Label1");
        QVERIFY(f.trigger("toolbox"));
        QVERIFY(box->isHidden());
        f.clickAt(f.onDrawing(7200, 4500));
        QCOMPARE((Point{f.state().x, f.state().y}), (Point{7200, 4500}));
        QCOMPARE(f.state().dragbox, 1);
        f.moveTo(f.onDrawing(5000, 2500));
        QVERIFY(f.trigger("toolbox"));
        QCOMPARE(f.state().dragbox, 1);
        QCOMPARE(box->pos(), Form1Fixture::pixelOf(5000, 2500));
        f.moveTo(f.onDrawing(6000, 3000));
        QCOMPARE(box->pos(), Form1Fixture::pixelOf(6000, 3000));
    }

    // The title keeps a ground of its own, its caption bar, whatever back colour the box takes,
    // and its letters stand out of it.
    void titleReadsOnAnyBackColour_data() {
        QTest::addColumn<QColor>("backColour");
        QTest::newRow("navy") << QColor(0, 0, 128);
        QTest::newRow("black") << QColor(Qt::black);
        // White is the drawing's own back colour, which Back Color leaves alone; a near-white
        // shows the same thing.
        QTest::newRow("near white") << QColor(255, 255, 240);
    }
    void titleReadsOnAnyBackColour() {
        QFETCH(QColor, backColour);
        ShownForm f;
        QVERIFY(f.show());
        QWidget* title = f.control("Label1");
        const QColor ground = mostlyShown(*title);
        f.dialogs.colourAnswers.push_back(platform::fromQColor(backColour));
        QVERIFY(f.trigger("bc"));
        // Beside the images, the box shows the back colour.
        QCOMPARE(f.control("Frame2")->grab().toImage().pixelColor(4, 300), backColour);
        QCOMPARE(mostlyShown(*title), ground);
        const QImage shown = title->grab().toImage();
        int contrast = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                contrast =
                    std::max(contrast, std::abs(qGray(shown.pixel(x, y)) - qGray(ground.rgb())));
        QVERIFY2(contrast >= 128,
                 qPrintable(QString("letters differ by %1 grey levels").arg(contrast)));
    }

    // Clicks on the box leave the keyboard with the drawing.
    void theDrawingKeepsTheKeyboard() {
        ShownForm f;
        QVERIFY(f.show());
        f.click("Label1");
        f.click("Label1");
        f.click("Image7");
        QCOMPARE(f.form->focusWidget(), static_cast<QWidget*>(f.canvas()));
    }
};

TRELLWICK_TEST_MAIN(ToolBoxTest)
#include "tst_tool_box.moc"
