#pragma once

#include <QPointer>

#include "platform/dialogs.h"

class QColorDialog;
class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

namespace platform {

// The real modal dialogs, over Qt's message box, input dialog, file dialogs and colour dialog.
// One dialog of each kind is made on first use and kept for every later question: each new
// dialog costs memory that Qt does not give back, so a long session of prompts would grow.
class QtDialogs : public Dialogs {
public:
    // Dialogs open over the window that is active at the time.
    QtDialogs() = default;
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;

    int messageBox(const QString& prompt, int buttonsCode, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    FileChoice openFile(const QString& filter) override;
    FileChoice saveFile(const SaveRequest& request) override;
    std::optional<ColourValue> chooseColour(ColourValue initial) override;

private:
    // The window that is active now, or the one under a kept dialog that still is.
    QWidget* owner() const;
    // The kept dialog, made when there is none (a dialog goes with the window it opened over),
    // and moved over the window that is active now.
    template <typename T>
    T& kept(QPointer<T>& dialog);

    QPointer<QMessageBox> messageBox_;
    QPointer<QInputDialog> inputBox_;
    QPointer<QFileDialog> openDialog_;
    QPointer<QFileDialog> saveDialog_;
    QPointer<QColorDialog> colourDialog_;
};

// "JPEG Files ( *.jpeg)|*.JPEG|All|*.*" becomes Qt's "JPEG Files ( *.jpeg) (*.JPEG);;All (*.*)".
QString qtFilterOf(const QString& filter);

// The chosen name with the default extension added when it has none.
QString withDefaultExtension(const QString& fileName, const QString& defaultExtension);

// The width a dialog needs for its whole title to show in the title bar, beside the window
// manager's icon and buttons.
int widthForTitle(const QString& title);

}  // namespace platform
