// The File commands, the new-drawing reset, ending the program and the output window.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "output/form4.h"
#include "platform/pictures.h"
#include "shell/canvas_widget.h"
#include "shell/form1.h"
#include "shell/ownerless_window.h"

namespace shell {

namespace {

constexpr char kProgramTitle[] = "Trellwick 2.0";
constexpr char kSaveQuestion[] = "Do you want to save changes?";
constexpr char kPrintQuestion[] = " Do you want to print this form?";
constexpr char kSaveError[] = "Unkown error while saving file ";
constexpr char kSaveFilter[] = "JPEG Files ( *.jpeg)|*.JPEG";
constexpr char kSaveExtension[] = "JPEG";

void tellFailure(platform::Dialogs& dialogs, const QString& message) {
    dialogs.messageBox(message, platform::buttons::kOkOnly, QString());
}

// The picture is drawn at the surface's top-left corner and the surface is never larger than a
// screen, so no more of a picture than that can ever be seen.
QSize largestSurface() {
    QSize largest(0, 0);
    for (const QScreen* screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->availableGeometry().size());
    return largest;
}

}  // namespace

Form1::SaveAnswer Form1::askToSave() {
    switch (dialogs_.messageBox(kSaveQuestion, platform::buttons::kYesNoCancelExclamation,
                                kProgramTitle)) {
        case platform::answer::kYes:
            // Going on after a save that wrote nothing would lose the drawing.
            return saveDrawing() ? SaveAnswer::Saved : SaveAnswer::Stop;
        case platform::answer::kNo:
            return SaveAnswer::NotSaved;
        default:
            return SaveAnswer::Stop;
    }
}

void Form1::new_Click() {
    state_.arrowed = 0;
    if (state_.saved == 0 && askToSave() == SaveAnswer::Stop) return;
    Command4_Click();
}

void Form1::Command4_Click() {
    surface_.setBackgroundPicture(std::nullopt);
    surface_.setBackColour(platform::kWhite);
    output::Form4& window = form4();
    window.Form_Load();
    window.hideLabels();
    surface_.clear();
    Form_Load();
}

void Form1::open_Click() {
    state_.pencmode = 0;
    SaveAnswer answer = SaveAnswer::NotSaved;
    // Only a change not yet saved is worth the question: an arrow key marks the drawing changed
    // like every other key, and a drawing saved since has nothing left to lose.
    if (state_.saved == 0) answer = askToSave();
    if (answer == SaveAnswer::Stop) return;
    openPicture(answer == SaveAnswer::Saved);
}

void Form1::openPicture(bool afterYes) {
    const platform::FileChoice choice = dialogs_.openFile(QString());
    if (!choice.accepted) return;
    platform::PictureLoad picture = platform::loadPicture(choice.fileName, largestSurface());
    if (picture.image.isNull()) {
        tellFailure(dialogs_, picture.error);
        return;
    }
    surface_.setBackgroundPicture(std::move(picture.image));
    state_.opentitle = choice.fileTitle;
    if (state_.opentitle.isEmpty() && !afterYes)
        setCaption(QString(kNewFileTitle) + kTitleSuffix);
    else
        setCaption(state_.opentitle + kTitleSuffix);
}

void Form1::save_Click() {
    saveDrawing();
}

bool Form1::saveDrawing() {
    const QImage picture = surface_.image();
    const platform::FileChoice choice = dialogs_.saveFile(
        {.filter = kSaveFilter, .defaultExtension = kSaveExtension, .overwritePrompt = true});
    if (!choice.accepted) return false;
    QString reason;
    if (!platform::writeBitmap(choice.fileName, picture, &reason)) {
        // The reason the system gave tells the user what to do about it.
        tellFailure(dialogs_, kSaveError + choice.fileName + '\n' + reason);
        return false;
    }
    state_.saved = 100;
    state_.savetitle = choice.fileTitle;
    setCaption(state_.savetitle + kTitleSuffix);
    return true;
}

void Form1::print_Click() {
    if (dialogs_.messageBox(kPrintQuestion, platform::buttons::kYesNoCancelExclamation,
                            kProgramTitle) != platform::answer::kYes)
        return;
    const platform::PrintResult result = printer_.print(canvas_->grab().toImage());
    if (result.status != platform::PrintResult::Status::Printed)
        tellFailure(dialogs_, result.message);
}

void Form1::exit_Click() {
    if (askToSave() != SaveAnswer::Stop) endProgram_();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (state_.saved == 0 && askToSave() == SaveAnswer::Stop) {
        event->ignore();
        return;
    }
    event->accept();
    // The hidden help, output and about windows must not keep the program running.
    endProgram_();
}

output::Form4* Form1::outputWindow() const {
    return form4_;
}

output::Form4& Form1::form4() {
    return ownerlessWindow(form4_, this, dialogs_, printer_);
}

void Form1::runOutputComputation() {
    output::Form4& window = form4();
    const output::OutputRun run = output::computeOutput({.resist = state_.resist,
                                                         .induc = state_.induc,
                                                         .capac = state_.capac,
                                                         .supvolt = state_.supvolt,
                                                         .supcur = state_.supcur,
                                                         .resfreq = state_.resfreq},
                                                        window.values());
    state_.resfreq = run.resfreq;
    window.setValues(run.texts);
}

void Form1::endf() {
    output::Form4& window = form4();
    window.showLabels();
    window.show();
    runOutputComputation();
}

void Form1::output_Click() {
    endf();
    form4().show();
}

}  // namespace shell
