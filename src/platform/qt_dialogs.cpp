#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>

namespace platform {

namespace {

QString titleOr(const QString& title) {
    return title.isEmpty() ? QApplication::applicationName() : title;
}

FileChoice choiceOf(const QString& fileName) {
    if (fileName.isEmpty()) return {};
    return {.accepted = true, .fileName = fileName, .fileTitle = QFileInfo(fileName).fileName()};
}

// Qt's own file dialog, the same on every desktop, so that it can be driven and tested.
QFileDialog* newFileDialog(const char* name, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog;
    dialog->setObjectName(name);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The filter shows as its own description, which already names its pattern.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    return dialog;
}

// An empty filter shows every file, as a new dialog does.
void setFilter(QFileDialog& dialog, const QString& filter) {
    dialog.setNameFilter(filter.isEmpty() ? QFileDialog::tr("All Files (*)") : qtFilterOf(filter));
}

FileChoice chosenFile(QFileDialog& dialog, const QString& defaultExtension) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return choiceOf(withDefaultExtension(dialog.selectedFiles().constFirst(), defaultExtension));
}

}  // namespace

QtDialogs::~QtDialogs() {
    // Those still kept (a dialog made with no window open has no parent to delete it).
    delete messageBox_.data();
    delete inputBox_.data();
    delete openDialog_.data();
    delete saveDialog_.data();
    delete colourDialog_.data();
}

QWidget* QtDialogs::owner() const {
    QWidget* window = QApplication::activeWindow();
    // Right after one question another may come while the first box still counts as active:
    // the new one opens over the window the first opened over, never over a kept dialog.
    const auto isKept = [this](const QWidget* widget) {
        return widget == messageBox_ || widget == inputBox_ || widget == openDialog_ ||
               widget == saveDialog_ || widget == colourDialog_;
    };
    while (window && isKept(window)) window = window->parentWidget();
    return window;
}

template <typename T>
T& QtDialogs::kept(QPointer<T>& dialog) {
    if (!dialog) dialog = new T;
    QWidget* window = owner();
    if (dialog->parentWidget() != window) dialog->setParent(window, dialog->windowFlags());
    return *dialog;
}

int QtDialogs::messageBox(const QString& prompt, int buttonsCode, const QString& title) {
    QMessageBox& box = kept(messageBox_);
    box.setText(prompt);
    box.setWindowTitle(titleOr(title));
    switch (buttonsCode) {
        case buttons::kYesNoQuestion:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case buttons::kYesNoCancelExclamation:
            box.setIcon(QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
    // Qt sizes a message box by its contents alone, so a window manager would cut a long
    // title. The box fixes its size from its layout when shown: the button row, which spans
    // the whole box, holds the width the title needs.
    const QMargins margins = box.layout()->contentsMargins();
    box.findChild<QDialogButtonBox*>()->setMinimumWidth(widthForTitle(box.windowTitle()) -
                                                        margins.left() - margins.right());
    switch (box.exec()) {
        case QMessageBox::Yes:
            return answer::kYes;
        case QMessageBox::No:
            return answer::kNo;
        case QMessageBox::Cancel:
            return answer::kCancel;
        default:
            return buttonsCode == buttons::kOkOnly ? answer::kOk : answer::kCancel;
    }
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title,
                            const QString& defaultText) {
    QInputDialog& dialog = kept(inputBox_);
    dialog.setObjectName("inputBox");
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // An input box's size follows its layout too: the prompt, which spans the whole box, holds
    // the width (the layout's margins come on top).
    dialog.findChild<QLabel*>()->setMinimumWidth(widthForTitle(dialog.windowTitle()));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue();
}

FileChoice QtDialogs::openFile(const QString& filter) {
    if (!openDialog_) openDialog_ = newFileDialog("openDialog", QFileDialog::AcceptOpen);
    QFileDialog& dialog = kept(openDialog_);
    setFilter(dialog, filter);
    return chosenFile(dialog, {});
}

FileChoice QtDialogs::saveFile(const SaveRequest& request) {
    if (!saveDialog_) saveDialog_ = newFileDialog("saveDialog", QFileDialog::AcceptSave);
    QFileDialog& dialog = kept(saveDialog_);
    setFilter(dialog, request.filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog.setDefaultSuffix(request.defaultExtension);
    return chosenFile(dialog, request.defaultExtension);
}

std::optional<ColourValue> QtDialogs::chooseColour(ColourValue initial) {
    QColorDialog& dialog = kept(colourDialog_);
    dialog.setCurrentColor(toQColor(initial));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

QString qtFilterOf(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return filters.join(";;");
}

QString withDefaultExtension(const QString& fileName, const QString& defaultExtension) {
    if (defaultExtension.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
    return fileName + '.' + defaultExtension;
}

int widthForTitle(const QString& title) {
    // Window managers draw titles in their own face, often bold; the system's title font, made
    // bold, errs on the wide side. Beside the title stand the window's icon and up to three
    // buttons, each about twice the title's height wide.
    constexpr int kTitleBarButtons = 4;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + kTitleBarButtons * 2 * metrics.height();
}

}  // namespace platform
