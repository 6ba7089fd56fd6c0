// New, Open, Save, Print, Exit and the close box: a drawing is never lost without the user's say.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "output/form4.h"
#include "platform/qt_dialogs.h"
#include "support/file_size_limit.h"
#include "support/form1_fixture.h"
#include "support/png_bytes.h"
#include "support/test_main.h"

using platform::FileChoice;
using testing_support::chosenFile;
using testing_support::Form1Fixture;
namespace answer = platform::answer;

namespace {

// Runs a form's New, Open, Save, Print, Exit and close commands against scripted dialogs and
// checks what becomes of the drawing, its files and the window title. A test queues the dialogs'
// answers first, triggers the command, then reads the recorded questions, the state fields, the
// surface's pixels and files in a temporary folder. In the state, saved is 0 while work is unsaved
// and 100 when nothing is. New, Open and the two ways of ending share one table of replies to the
// save question, so all are held to the same rule: go on after No or a finished write, otherwise
// stop with the drawing intact.
const QString kNewCaption = " New File  - Trellwick 2.0 ";
const platform::ColourValue kRed = platform::rgbValue(255, 0, 0);

// How the save dialog and the writing turn out when a command saves.
enum SaveOutcome { NoSave, Written, Cancelled, Failed };

// The answers to the save question, and whether the command that asked goes on after each.
struct SaveQuestionCase {
    // Becomes the row's tag, after the prefix that saveQuestionRow puts before it.
    const char* name;
    int reply;
    // Tells queueSave which further answers the dialogs need once the reply has been given.
    SaveOutcome save;
    // True only if the user gave up the changes or they reached the disk. A Yes whose save is
    // cancelled or fails counts as a stop, just like Cancel.
    bool goesOn;
};

// Yes appears three times because the reply alone does not decide: the command may go on only if
// the write that follows succeeds.
const SaveQuestionCase kSaveQuestionCases[] = {
    {"No", answer::kNo, NoSave, true},
    {"Cancel", answer::kCancel, NoSave, false},
    {"Yes, written", answer::kYes, Written, true},
    {"Yes, dialog cancelled", answer::kYes, Cancelled, false},
    {"Yes, write failed", answer::kYes, Failed, false},
};

// Must declare the columns in the order in which saveQuestionRow streams its values. A test with
// columns of its own adds them after this call. The save column is an int, which QtTest can store
// without registering the enum, and the tests cast it back to SaveOutcome.
void addSaveQuestionColumns() {
    QTest::addColumn<int>("reply");  // 0: no question expected
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("goesOn");
}

// Fills the three shared columns and returns the row, so that a caller with more columns can go on
// streaming into it, as ending_data does with via and saved.
QTestData& saveQuestionRow(const QByteArray& prefix, const SaveQuestionCase& c) {
    return QTest::newRow((prefix + c.name).constData()) << c.reply << int(c.save) << c.goesOn;
}

// A red cross on the surface, the way a drawing leaves its mark.
void draw(Form1Fixture& f) {
    // Paints straight on the surface and leaves state().saved alone, so a test that wants the
    // cross to count as unsaved work has to set saved to 0 itself.
    f.surface().setPenColour(kRed);
    f.surface().line({3000, 3000}, {4500, 4500});
    f.surface().line({3000, 4500}, {4500, 3000});
}

// The two strokes meet at (3750, 3750) in surface units. At 15 units to a pixel that is 3750 / 15
// = 250, the pixel tested here.
bool isRedAtCross(const QImage& image) {
    return image.pixelColor(250, 250) == QColor(255, 0, 0);
}

// Has the surface's size and the RGB32 format because QImage's comparison treats images of
// different size or format as unequal, whatever their pixels.
QImage blank(const Form1Fixture& f) {
    QImage image(f.form->surface().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Queues what the save dialog answers, and the OK of the error box when the write is to fail.
QString queueSave(Form1Fixture& f, SaveOutcome outcome, const QTemporaryDir& dir) {
    // This path is returned for every outcome, written or not, so a test can also check that no
    // file appeared there.
    const QString written = dir.filePath("drawing.JPEG");
    switch (outcome) {
        case NoSave:
            break;
        case Written:
            f.dialogs.saveAnswers.push_back(chosenFile(written));
            break;
        case Cancelled:
            // A default FileChoice stands for a dialog closed without choosing a file.
            f.dialogs.saveAnswers.push_back({});
            break;
        case Failed:
            // The folder "missing" is never created, so the write fails and an error box follows.
            // Its OK is appended behind the reply to the save question, so callers must assign
            // messageAnswers before calling queueSave; assigning afterwards would throw the OK
            // away.
            f.dialogs.saveAnswers.push_back(chosenFile(dir.filePath("missing/drawing.JPEG")));
            f.dialogs.messageAnswers.push_back(answer::kOk);
            break;
    }
    return written;
}

// Looks at the leading "BM" because the files are named .JPEG but must hold a bitmap. If the file
// can't be opened or has another format, the result is a null image, which matches no drawing. The
// conversion to RGB32 makes the result comparable with the surface's image.
QImage readBitmap(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("BM")) return {};
    return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
}

// The cut leaves the header at the front whole, so the data still announces a 200 x 200 bitmap but
// ends before all its pixels have come.
QByteArray truncatedBmp() {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.left(bytes.size() / 2);
}

// A failing check in here leaves only this helper: the test is marked as failed, yet its remaining
// lines still run.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A small green picture in the folder, to open.
QString greenPicture(const QTemporaryDir& dir) {
    // At 60 x 40 the picture covers only the top left corner of the surface, so pixel (10, 10)
    // shows it while (100, 100) and the middle of the red cross lie outside.
    QImage green(60, 40, QImage::Format_RGB32);
    green.fill(Qt::green);
    const QString path = dir.filePath("green.png");
    green.save(path);
    return path;
}

// A stand-in for /dev/full: as root the bitmap writer could replace the real device node.
QString fullDevice(const QTemporaryDir& dir) {
    if (geteuid() != 0) return "/dev/full";
    const QString path = dir.filePath("full");
    // Creates a node with the device numbers that Linux gives /dev/full. Where even root may not
    // create nodes, the empty path makes failedSave skip its row.
    if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) return {};
    return path;
}

// The real save dialog, answered by typing a name; everything else stays scripted.
class RealSaveDialog : public testing_support::ScriptedDialogs {
public:
    platform::QtDialogs real;
    FileChoice saveFile(const platform::SaveRequest& request) override {
        // The scripted version is called only so that the request is recorded, and its answer is
        // dropped. With no scripted save answer queued it may complain, so the list is emptied
        // before the real dialog runs.
        ScriptedDialogs::saveFile(request);
        unexpected.clear();
        return real.saveFile(request);
    }
};

// While it lives, types the path into any file dialog that comes up and presses its Save button.
// A dialog still open after a few seconds is cancelled, so a test that goes wrong fails instead
// of hanging.
class FileDialogTyping {
public:
    // The real dialog blocks its caller in an event loop of its own, so the typing has to come
    // from a timer that this loop serves. The object must therefore exist before the command that
    // opens the dialog is called. The five seconds count from here, not from when the dialog
    // appears.
    explicit FileDialogTyping(const QString& path) : path_(path) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        clock_.start();
        timer_.start(20);
    }

private:
    void poll() {
        // Gives null when no modal window is up or when it is some other kind of dialog; the next
        // tick, 20 ms later, looks again.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (clock_.elapsed() > 5000) {
            dialog->reject();
            return;
        }
        // This is the object name of the line edit inside Qt's own file dialog. A native dialog of
        // the platform would have no such child to type into.
        if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit")) edit->setText(path_);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so the file dialog's own checks still run, and if they keep it open the next
        // tick tries again.
        static_cast<QDialog*>(dialog)->accept();
    }

    QString path_;
    QTimer timer_;
    QElapsedTimer clock_;
};

}  // namespace

// Each test builds its own form, so the tests do not depend on one another. QtTest runs them in
// the order of declaration, which matters for the last one: it has to stay last.
class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    // The cross does not clear the saved flag, so New has nothing to ask about and must go
    // straight to the reset, which puts the current point back to x = 1600 and the direction to 1.
    void newWithNothingUnsavedResetsWithoutAsking() {
        Form1Fixture f;
        draw(f);
        f.state().x = 3000;
        f.state().y = 2000;
        f.state().dirn = 4;
        QVERIFY(f.trigger("new"));
        QVERIFY(f.dialogs.asked.empty());
        QCOMPARE(f.surface().image(), blank(f));
        QCOMPARE(f.state().x, 1600.0);
        QCOMPARE(f.state().dirn, 1);
        // The reset leaves the pen where the current point was.
        QCOMPARE(f.surface().penPosition(), (platform::Point{3000, 2000}));
    }

    // Every way of changing the drawing makes New ask before the change could be lost.
    void everyChangeMakesNewAsk_data() {
        QTest::addColumn<QString>("change");
        for (const char* change : {"ground", "jumper", "resistance", "arrow key", "mouse click"})
            QTest::newRow(change) << QString(change);
    }
    // Makes one change the way a user would and expects it to set saved to 0 by itself. Cancel
    // must then leave both the current point and the pixels as they were after the change.
    void everyChangeMakesNewAsk() {
        QFETCH(QString, change);
        Form1Fixture f;
        // For the resistance row, whose command asks for a value before it draws.
        f.dialogs.inputAnswers = {"100"};
        if (change == "arrow key")
            f.key(Qt::Key_Right);
        else if (change == "mouse click") {
            f.press(Qt::LeftButton, 3000, 3000);
            f.release(Qt::LeftButton, 3000, 3000);
        } else
            QVERIFY(f.trigger(change));
        QCOMPARE(f.state().saved, 0);
        const platform::Point point{f.state().x, f.state().y};
        const QImage drawing = f.surface().image();
        f.dialogs.messageAnswers = {answer::kCancel};
        QVERIFY(f.trigger("new"));
        QCOMPARE(f.dialogs.askedOf("message").size(), size_t(1));
        QCOMPARE((platform::Point{f.state().x, f.state().y}), point);
        QCOMPARE(f.surface().image(), drawing);
    }

    // The back colour lives both in the surface and in state().backcol, so both are set and both
    // are checked. The output window is opened before New, which makes the test cover a window
    // already filled from the old drawing.
    void resetRemovesPictureAndColourAndEmptiesTheOutput() {
        Form1Fixture f;
        QImage picture(100, 100, QImage::Format_RGB32);
        picture.fill(Qt::green);
        f.surface().setBackgroundPicture(picture);
        f.surface().setBackColour(kRed);
        f.state().backcol = kRed;
        f.state().resist = 320;
        f.form->setWindowTitle("picture.bmp - Trellwick 2.0 ");
        QVERIFY(f.trigger("output"));
        QVERIFY(f.trigger("new"));
        QVERIFY(!f.surface().hasBackgroundPicture());
        QCOMPARE(f.surface().backColour(), platform::kWhite);
        QCOMPARE(f.state().backcol, platform::kWhite);
        QCOMPARE(f.surface().image(), blank(f));
        QCOMPARE(f.state().resist, 0.0);
        QCOMPARE(f.form->outputWindow()->label("Label18")->text(), QString("0"));
        // isVisibleTo tells whether the label itself is hidden within its window, whether or not
        // that window is on the screen.
        QVERIFY(!f.form->outputWindow()->label("Label18")->isVisibleTo(f.form->outputWindow()));
        QCOMPARE(f.form->windowTitle(), kNewCaption);
    }

    void newWithUnsavedChanges_data() {
        addSaveQuestionColumns();
        for (const SaveQuestionCase& c : kSaveQuestionCases) saveQuestionRow({}, c);
    }
    void newWithUnsavedChanges() {
        QFETCH(int, reply);
        QFETCH(int, save);
        QFETCH(bool, goesOn);
        const bool reset = goesOn;
        QTemporaryDir dir;
        Form1Fixture f;
        draw(f);
        f.state().saved = 0;
        f.state().arrowed = 1;
        f.state().dirn = 3;
        f.dialogs.messageAnswers = {reply};
        const QString written = queueSave(f, SaveOutcome(save), dir);
        const QImage drawing = f.surface().image();

        QVERIFY(f.trigger("new"));
        const auto questions = f.dialogs.askedOf("message");
        // The count is not fixed at one, because a failed save adds its error box as a second
        // message. The save question is the first.
        QVERIFY(!questions.empty());
        QCOMPARE(questions[0].prompt, QString("Do you want to save changes?"));
        QCOMPARE(questions[0].buttons, 51);
        QCOMPARE(questions[0].title, QString("Trellwick 2.0"));
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join("; ")));
        // Expected in every row: arrowed is cleared even when the user cancels and the drawing
        // stays, while saved keeps its 0 in that case.
        QCOMPARE(f.state().arrowed, 0);
        QCOMPARE(f.surface().image() == blank(f), reset);
        QCOMPARE(f.state().dirn, reset ? 1 : 3);
        QCOMPARE(f.state().saved, reset ? 100 : 0);
        QCOMPARE(f.form->windowTitle(), kNewCaption);
        if (save == Written) QCOMPARE(readBitmap(written), drawing);
        if (!reset) QCOMPARE(f.surface().image(), drawing);
    }

    void saveWritesTheSurfaceAsBitmap() {
        QTemporaryDir dir;
        Form1Fixture f;
        draw(f);
        f.state().saved = 0;
        const QString written = queueSave(f, Written, dir);
        QVERIFY(f.trigger("save"));
        const auto request = f.dialogs.askedOf("save");
        QCOMPARE(request.size(), size_t(1));
        QCOMPARE(request[0].filter, QString("JPEG Files ( *.jpeg)|*.JPEG"));
        QCOMPARE(request[0].defaultExtension, QString("JPEG"));
        QVERIFY(request[0].overwritePrompt);
        const QImage saved = readBitmap(written);
        QCOMPARE(saved, f.surface().image());
        // Two empty images would also be equal, so this makes sure that the file really holds the
        // cross.
        QVERIFY(isRedAtCross(saved));
        QCOMPARE(f.state().saved, 100);
        QCOMPARE(f.state().savetitle, QString("drawing.JPEG"));
        QCOMPARE(f.form->windowTitle(), QString("drawing.JPEG - Trellwick 2.0 "));
    }

    // Builds the form by hand because it needs a dialog object of its own kind. The dialogs and
    // the printer are declared before the form, so they are destroyed after it.
    void saveRoundTripThroughTheRealDialog() {
        QTemporaryDir dir;
        RealSaveDialog dialogs;
        testing_support::RecordingPrinter printer;
        shell::Form1 form(dialogs, printer);
        form.surface().setPenColour(kRed);
        form.surface().line({3000, 3000}, {4500, 4500});
        const QImage drawing = form.surface().image();

        {
            // The name is typed without an extension, and the file is expected as circuit.JPEG, so
            // the default extension must have been added. The inner block stops the typing before
            // any later dialog.
            const FileDialogTyping typing(dir.filePath("circuit"));
            form.save_Click();
        }
        const QString written = dir.filePath("circuit.JPEG");
        QCOMPARE(readBitmap(written), drawing);
        QCOMPARE(form.windowTitle(), QString("circuit.JPEG - Trellwick 2.0 "));

        // No message answer is queued: after the save New must not ask, and a question would turn
        // up in unexpected, checked below.
        form.new_Click();
        QVERIFY(form.surface().image() != drawing);
        dialogs.openAnswers.push_back(chosenFile(written));
        form.open_Click();
        QVERIFY2(dialogs.unexpected.isEmpty(), qPrintable(dialogs.unexpected.join("; ")));
        QVERIFY(form.surface().hasBackgroundPicture());
        QCOMPARE(form.surface().image(), drawing);
        QCOMPARE(form.windowTitle(), QString("circuit.JPEG - Trellwick 2.0 "));
    }

    void cancelledSaveLeavesTheDrawingUnsaved() {
        QTemporaryDir dir;
        Form1Fixture f;
        f.state().saved = 0;
        queueSave(f, Cancelled, dir);
        QVERIFY(f.trigger("save"));
        QCOMPARE(f.dialogs.askedOf("message").size(), size_t(0));
        QCOMPARE(f.state().saved, 0);
        QCOMPARE(f.form->windowTitle(), kNewCaption);
        // So New still asks.
        f.dialogs.messageAnswers = {answer::kCancel};
        QVERIFY(f.trigger("new"));
        QCOMPARE(f.dialogs.askedOf("message").size(), size_t(1));
    }

    // The message names the file and, on a second line, why it could not be written. A small
    // drawing under a file-size limit fails like one on a full disk: the old file stays whole.
    void failedSave_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/drawing.JPEG"
                                        << "No such file or directory";
        QTest::newRow("full device") << "<full>"
                                     << "Not an ordinary file";
        QTest::newRow("file-size limit") << "<limit>"
                                         << "File too large";
    }
    // Each row makes the write fail in a different way, then expects one error box and unchanged
    // saved flag, save title and caption. "<full>" and "<limit>" are markers that are turned into
    // paths here; other targets are relative to the temporary folder.
    void failedSave() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = target == "<full>"    ? fullDevice(dir)
                             : target == "<limit>" ? dir.filePath("drawing.JPEG")
                                                   : dir.filePath(target);
        if (path.isEmpty()) QSKIP("no full device to write to");
        const QByteArray older = "an older drawing";
        if (target == "<limit>") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(older) == older.size());
        }
        Form1Fixture f;
        f.state().saved = 0;
        f.dialogs.saveAnswers.push_back(chosenFile(path));
        f.dialogs.messageAnswers = {answer::kOk};
        {
            // The limit is the old file's 16 bytes, far too few for a bitmap. Being optional, it
            // exists only for that row, and it is lifted at the end of the block so that nothing
            // but the save runs under it.
            std::optional<testing_support::FileSizeLimit> limit;
            if (target == "<limit>") limit.emplace(older.size());
            QVERIFY(f.trigger("save"));
        }
        const auto messages = f.dialogs.askedOf("message");
        QCOMPARE(messages.size(), size_t(1));
        QCOMPARE(messages[0].prompt, "Unkown error while saving file " + path + "\n" + reason);
        QCOMPARE(messages[0].buttons, 0);
        QCOMPARE(messages[0].title, QString());
        QCOMPARE(f.state().saved, 0);
        QCOMPARE(f.state().savetitle, QString());
        QCOMPARE(f.form->windowTitle(), kNewCaption);
        if (target == "<limit>") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), older);
            // The exact list also shows that a failed write leaves no temporary file beside the
            // old drawing.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"drawing.JPEG"});
        } else if (target != "<full>") {
            QVERIFY(!QFileInfo::exists(path));
        }
    }

    void openAsksWhileSomethingIsUnsaved_data() {
        QTest::addColumn<int>("arrowed");
        QTest::addColumn<int>("saved");
        QTest::addColumn<bool>("asks");
        QTest::newRow("right after start-up") << 0 << 100 << false;
        QTest::newRow("changed without arrow keys") << 0 << 0 << true;
        QTest::newRow("arrow key, not saved") << 1 << 0 << true;
        QTest::newRow("arrow key, then saved") << 1 << 100 << false;
    }
    // The rows show that saved alone decides: arrowed = 1 with saved = 100 does not ask, while
    // arrowed = 0 with saved = 0 does. The No stays unused in the rows without a question, so the
    // number of messages is what tells them apart.
    void openAsksWhileSomethingIsUnsaved() {
        QFETCH(int, arrowed);
        QFETCH(int, saved);
        QFETCH(bool, asks);
        Form1Fixture f;
        f.state().arrowed = arrowed;
        f.state().saved = saved;
        f.dialogs.messageAnswers = {answer::kNo};
        f.dialogs.openAnswers = {FileChoice{}};
        QVERIFY(f.trigger("open"));
        QCOMPARE(f.dialogs.askedOf("message").size(), size_t(asks ? 1 : 0));
        const auto opened = f.dialogs.askedOf("open");
        QCOMPARE(opened.size(), size_t(1));
        QCOMPARE(opened[0].filter, QString());
    }

    void openAfterTheQuestion_data() {
        addSaveQuestionColumns();
        for (const SaveQuestionCase& c : kSaveQuestionCases) saveQuestionRow({}, c);
    }
    void openAfterTheQuestion() {
        QFETCH(int, reply);
        QFETCH(int, save);
        QFETCH(bool, goesOn);
        const bool opens = goesOn;
        QTemporaryDir dir;
        const QString picture = greenPicture(dir);
        Form1Fixture f;
        draw(f);
        f.state().saved = 0;
        f.state().pencmode = 1;
        f.state().linemode = 1;
        f.dialogs.messageAnswers = {reply};
        queueSave(f, SaveOutcome(save), dir);
        f.dialogs.openAnswers = {chosenFile(picture)};
        const QImage drawing = f.surface().image();
        const QString caption = f.form->windowTitle();

        QVERIFY(f.trigger("open"));
        // Open clears pencmode in every row, even when the user backs out at the question, but
        // leaves linemode alone.
        QCOMPARE(f.state().pencmode, 0);
        QCOMPARE(f.state().linemode, 1);
        QCOMPARE(f.dialogs.askedOf("open").size(), size_t(opens ? 1 : 0));
        if (opens) {
            QCOMPARE(f.surface().image().pixelColor(10, 10), QColor(Qt::green));
            QCOMPARE(f.surface().image().pixelColor(100, 100), QColor(Qt::white));
            QCOMPARE(f.state().opentitle, QString("green.png"));
            QCOMPARE(f.form->windowTitle(), QString("green.png - Trellwick 2.0 "));
        } else {
            QCOMPARE(f.surface().image(), drawing);
            QCOMPARE(f.form->windowTitle(), caption);
            QVERIFY(!f.surface().hasBackgroundPicture());
        }
    }

    void cancelledOpenChangesNothing() {
        QTemporaryDir dir;
        const QString picture = greenPicture(dir);
        Form1Fixture f;
        // Before any file was opened: the drawing stays, no picture is removed.
        draw(f);
        f.dialogs.openAnswers = {FileChoice{}};
        QVERIFY(f.trigger("open"));
        QVERIFY(isRedAtCross(f.surface().image()));
        QCOMPARE(f.form->windowTitle(), kNewCaption);

        // After one: that file is not loaded again over what was drawn since.
        f.dialogs.openAnswers = {chosenFile(picture), FileChoice{}};
        QVERIFY(f.trigger("open"));
        draw(f);
        QVERIFY(f.trigger("open"));
        QVERIFY(isRedAtCross(f.surface().image()));
        QVERIFY(f.surface().hasBackgroundPicture());
        QCOMPARE(f.form->windowTitle(), QString("green.png - Trellwick 2.0 "));
        QVERIFY(f.dialogs.unexpected.isEmpty());
    }

    void unreadablePictureIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated bitmap") << "half.bmp" << truncatedBmp();
        QTest::newRow("text named .JPEG") << "notes.JPEG" << QByteArray("Resistor 100, coil 1 H\n");
        // Decoded at four bytes a pixel this would take 100000 x 100000 x 4 bytes, or 40 GB, so it
        // has to be refused on the size it claims.
        QTest::newRow("PNG of 100000 x 100000")
            << "huge.png" << testing_support::pngClaiming(100000, 100000);
        QTest::newRow("empty file") << "empty.JPEG" << QByteArray();
    }
    void unreadablePictureIsRefused() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        writeFile(path, content);
        Form1Fixture f;
        draw(f);
        // A title from an earlier file shows whether the refused one overwrites it.
        f.state().opentitle = "before.bmp";
        f.dialogs.openAnswers = {chosenFile(path)};
        f.dialogs.messageAnswers = {answer::kOk};
        const QImage drawing = f.surface().image();

        QVERIFY(f.trigger("open"));
        const auto messages = f.dialogs.askedOf("message");
        QCOMPARE(messages.size(), size_t(1));
        QVERIFY2(messages[0].prompt.contains(name), qPrintable(messages[0].prompt));
        QCOMPARE(messages[0].buttons, 0);
        QCOMPARE(f.surface().image(), drawing);
        QVERIFY(!f.surface().hasBackgroundPicture());
        QCOMPARE(f.state().opentitle, QString("before.bmp"));
        QCOMPARE(f.form->windowTitle(), kNewCaption);
    }

    void print_data() {
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("prints");
        QTest::newRow("Yes") << answer::kYes << true;
        QTest::newRow("No") << answer::kNo << false;
        QTest::newRow("Cancel") << answer::kCancel << false;
    }
    void print() {
        QFETCH(int, reply);
        QFETCH(bool, prints);
        Form1Fixture f;
        draw(f);
        f.dialogs.messageAnswers = {reply};
        QVERIFY(f.trigger("print"));
        const auto questions = f.dialogs.askedOf("message");
        QCOMPARE(questions.size(), size_t(1));
        QCOMPARE(questions[0].prompt, QString(" Do you want to print this form?"));
        QCOMPARE(questions[0].buttons, 51);
        QCOMPARE(questions[0].title, QString("Trellwick 2.0"));
        QCOMPARE(f.printer.printed.size(), size_t(prints ? 1 : 0));
        if (prints) {
            QCOMPARE(f.printer.printed[0].size(), f.canvas()->size());
            QVERIFY(isRedAtCross(f.printer.printed[0]));
        }
    }

    void printWithoutPrinterSaysSo() {
        Form1Fixture f;
        // Makes the recording printer report a missing printer. The text given here must reach the
        // user word for word in a second message, which is why two answers are queued.
        f.printer.nextResult = {platform::PrintResult::Status::NoPrinter, "No printer here."};
        f.dialogs.messageAnswers = {answer::kYes, answer::kOk};
        QVERIFY(f.trigger("print"));
        QVERIFY(f.printer.printed.empty());
        const auto messages = f.dialogs.askedOf("message");
        QCOMPARE(messages.size(), size_t(2));
        QCOMPARE(messages[1].prompt, QString("No printer here."));
        QCOMPARE(messages[1].buttons, 0);
        QCOMPARE(f.state().saved, 100);
    }

    // Exit always asks; the close box asks only while something is unsaved.
    void ending_data() {
        // The shared columns come first and via and saved after them, matching the order in which
        // the rows below are streamed.
        addSaveQuestionColumns();
        QTest::addColumn<QString>("via");
        QTest::addColumn<int>("saved");
        QTest::newRow("exit, saved, No") << answer::kNo << int(NoSave) << true << "exit" << 100;
        QTest::newRow("close, saved: at once") << 0 << int(NoSave) << true << "close" << 100;
        for (const QString via : {"exit", "close"})
            for (const SaveQuestionCase& c : kSaveQuestionCases)
                saveQuestionRow(via.toLatin1() + ", ", c) << via << 0;
    }
    void ending() {
        QFETCH(int, reply);
        QFETCH(int, save);
        QFETCH(bool, goesOn);
        QFETCH(QString, via);
        QFETCH(int, saved);
        const bool ends = goesOn;
        QTemporaryDir dir;
        Form1Fixture f;
        int ended = 0;
        // Replaces the real end of the program with a counter, so the test process lives on to
        // check the result.
        f.form->setEndProgram([&ended] { ++ended; });
        f.form->show();
        draw(f);
        f.state().saved = saved;
        if (reply) f.dialogs.messageAnswers = {reply};
        const QString written = queueSave(f, SaveOutcome(save), dir);

        if (via == "exit")
            QVERIFY(f.trigger("exit"));
        else
            f.form->close();
        QCOMPARE(ended, ends ? 1 : 0);
        // Exit ends the program through the callback and does not close the window, so with a mere
        // counter behind it the form stays visible. The close box hides the form, but only when
        // the command goes on.
        QCOMPARE(f.form->isVisible(), via == "exit" || !ends);
        const auto questions = f.dialogs.askedOf("message");
        QCOMPARE(questions.empty(), reply == 0);
        if (reply) QCOMPARE(questions[0].prompt, QString("Do you want to save changes?"));
        QVERIFY2(f.dialogs.unexpected.isEmpty(), qPrintable(f.dialogs.unexpected.join("; ")));
        // In the failed case the dialog named a path in the missing folder, so this file must not
        // exist there either.
        QCOMPARE(QFileInfo::exists(written), save == Written);
        if (!ends) QVERIFY(isRedAtCross(f.surface().image()));
    }

    // Runs last: leaving the event loop for real stops every later one in this program.
    void closingTheMainWindowLeavesTheLoopWhileOtherWindowsExist() {
        Form1Fixture f;
        f.form->show();
        // The output window exists but is hidden; it must not keep the event loop alive once the
        // main window has closed.
        QVERIFY(f.form->outputWindow() && !f.form->outputWindow()->isVisible());
        QEventLoop loop;
        // A timer of zero fires only when the loop is running, so the form closes inside it. If
        // that does not end the loop, the second timer leaves it with code 1 after five seconds,
        // and the comparison with 0 fails instead of hanging.
        QTimer::singleShot(0, f.form.get(), [&f] { f.form->close(); });
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(f.dialogs.asked.empty());
    }
};

TRELLWICK_TEST_MAIN(DocumentsTest)
#include "tst_documents.moc"
