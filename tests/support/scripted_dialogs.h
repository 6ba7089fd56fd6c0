#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "platform/dialogs.h"

namespace testing_support {

// Answers every modal question from queues that a test fills beforehand, and records what was
// asked. A question with nothing queued is recorded in `unexpected` and answered as a cancel, so
// a test that did not expect it fails on that list instead of hanging.
class ScriptedDialogs : public platform::Dialogs {
public:
    struct Asked {
        QString kind;  // "message", "input", "open", "save", "colour"
        QString prompt;
        QString title;
        int buttons = 0;
        QString defaultText;
        QString filter;
        QString defaultExtension;
        bool overwritePrompt = false;
        platform::ColourValue initialColour = 0;  // the colour a colour dialog opened on
    };

    std::deque<int> messageAnswers;
    std::deque<QString> inputAnswers;
    std::deque<platform::FileChoice> openAnswers;
    std::deque<platform::FileChoice> saveAnswers;
    std::deque<std::optional<platform::ColourValue>> colourAnswers;

    std::vector<Asked> asked;
    QStringList unexpected;

    int messageBox(const QString& prompt, int buttonsCode, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    platform::FileChoice openFile(const QString& filter) override;
    platform::FileChoice saveFile(const platform::SaveRequest& request) override;
    std::optional<platform::ColourValue> chooseColour(platform::ColourValue initial) override;

    // The questions of one kind, in order.
    std::vector<Asked> askedOf(const QString& kind) const;
};

// A file choice as the dialogs return it for a path.
platform::FileChoice chosenFile(const QString& path);

}  // namespace testing_support
