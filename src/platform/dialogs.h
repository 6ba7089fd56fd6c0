#pragma once

#include <QString>
#include <optional>

#include "platform/colour.h"

namespace platform {

// Button codes and answers of the modal message box, as the program's questions use them.
namespace buttons {
inline constexpr int kOkOnly = 0;
inline constexpr int kYesNoQuestion = 36;
inline constexpr int kYesNoCancelExclamation = 51;
}  // namespace buttons

namespace answer {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;
}  // namespace answer

struct FileChoice {
    bool accepted = false;  // false: the user cancelled the dialog
    QString fileName;       // full path
    QString fileTitle;      // the name without its folder
};

struct SaveRequest {
    QString filter;  // in the form "Description|pattern", e.g. "JPEG Files ( *.jpeg)|*.JPEG"
    QString defaultExtension;  // added when the typed name has no extension, e.g. "JPEG"
    bool overwritePrompt = true;
};

// Every modal thing the program asks goes through here, so tests can answer it.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Returns one of the answer codes; an empty title shows the program's name.
    virtual int messageBox(const QString& prompt, int buttonsCode, const QString& title) = 0;
    // Returns the typed text, or an empty text on Cancel.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // An empty filter shows every file.
    virtual FileChoice openFile(const QString& filter) = 0;
    virtual FileChoice saveFile(const SaveRequest& request) = 0;
    // Empty when the user cancelled.
    virtual std::optional<ColourValue> chooseColour(ColourValue initial) = 0;
};

}  // namespace platform
