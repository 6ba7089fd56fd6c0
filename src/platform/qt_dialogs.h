#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace platform {

// The real modal dialogs, over Qt's message box, input dialog, file dialogs and colour dialog.
class QtDialogs : public Dialogs {
public:
    // Dialogs open over the window that is active at the time.
    QtDialogs() = default;

    int messageBox(const QString& prompt, int buttonsCode, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    FileChoice openFile(const QString& filter) override;
    FileChoice saveFile(const SaveRequest& request) override;
    std::optional<ColourValue> chooseColour(ColourValue initial) override;
};

// "JPEG Files ( *.jpeg)|*.JPEG|All|*.*" becomes Qt's "JPEG Files ( *.jpeg) (*.JPEG);;All (*.*)".
QString qtFilterOf(const QString& filter);

// The chosen name with the default extension added when it has none.
QString withDefaultExtension(const QString& fileName, const QString& defaultExtension);

}  // namespace platform
