#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {

QWidget* owner() {
    return QApplication::activeWindow();
}

QString titleOr(const QString& title) {
    return title.isEmpty() ? QApplication::applicationName() : title;
}

FileChoice choiceOf(const QString& fileName) {
    if (fileName.isEmpty()) return {};
    return {.accepted = true, .fileName = fileName, .fileTitle = QFileInfo(fileName).fileName()};
}

}  // namespace

int QtDialogs::messageBox(const QString& prompt, int buttonsCode, const QString& title) {
    QMessageBox box(owner());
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
            box.setStandardButtons(QMessageBox::Ok);
            break;
    }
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
    QInputDialog dialog(owner());
    dialog.setObjectName("inputBox");
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue();
}

namespace {

// Qt's own file dialog, the same on every desktop, so that it can be driven and tested.
void prepareFileDialog(QFileDialog& dialog, const char* name, QFileDialog::AcceptMode mode,
                       const QString& filter) {
    dialog.setObjectName(name);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!filter.isEmpty()) dialog.setNameFilter(qtFilterOf(filter));
}

}  // namespace

FileChoice QtDialogs::openFile(const QString& filter) {
    QFileDialog dialog(owner());
    prepareFileDialog(dialog, "openDialog", QFileDialog::AcceptOpen, filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return choiceOf(dialog.selectedFiles().constFirst());
}

FileChoice QtDialogs::saveFile(const SaveRequest& request) {
    QFileDialog dialog(owner());
    prepareFileDialog(dialog, "saveDialog", QFileDialog::AcceptSave, request.filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return choiceOf(
        withDefaultExtension(dialog.selectedFiles().constFirst(), request.defaultExtension));
}

std::optional<ColourValue> QtDialogs::chooseColour(ColourValue initial) {
    const QColor colour = QColorDialog::getColor(toQColor(initial), owner());
    if (!colour.isValid()) return std::nullopt;
    return fromQColor(colour);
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

}  // namespace platform
