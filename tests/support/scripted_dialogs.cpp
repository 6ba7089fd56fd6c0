/*
 * Each override records the question in `asked` before it looks for an answer, so askedOf also
 * returns questions that had none queued. It then takes the front of its own kind's queue; only an
 * empty queue adds a line to `unexpected` and leads to the fallback answer. Answers are therefore
 * matched by order within a kind, whatever order the kinds are asked in.
 */
#include "support/scripted_dialogs.h"

#include <QFileInfo>

namespace testing_support {

namespace {

// Uses up the front answer, moving it out before pop_front destroys the element. For
// `colourAnswers` T is itself an optional: an empty outer one means nothing was queued, an empty
// inner one is a cancel the test scripted.
template <typename T>
std::optional<T> take(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

}  // namespace

int ScriptedDialogs::messageBox(const QString& prompt, int buttonsCode, const QString& title) {
    asked.push_back({.kind = "message", .prompt = prompt, .title = title, .buttons = buttonsCode});
    if (auto answer = take(messageAnswers)) return *answer;
    unexpected << "message: " + prompt;
    return buttonsCode == platform::buttons::kOkOnly ? platform::answer::kOk
                                                     : platform::answer::kCancel;
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                  const QString& defaultText) {
    asked.push_back(
        {.kind = "input", .prompt = prompt, .title = title, .defaultText = defaultText});
    // An empty string queued on purpose still counts as an answer and leaves `unexpected` alone.
    if (auto answer = take(inputAnswers)) return *answer;
    unexpected << "input: " + prompt;
    return {};
}

platform::FileChoice ScriptedDialogs::openFile(const QString& filter) {
    asked.push_back({.kind = "open", .filter = filter});
    if (auto answer = take(openAnswers)) return *answer;
    unexpected << "open dialog";
    return {};
}

platform::FileChoice ScriptedDialogs::saveFile(const platform::SaveRequest& request) {
    asked.push_back({.kind = "save",
                     .filter = request.filter,
                     .defaultExtension = request.defaultExtension,
                     .overwritePrompt = request.overwritePrompt});
    if (auto answer = take(saveAnswers)) return *answer;
    unexpected << "save dialog";
    return {};
}

std::optional<platform::ColourValue> ScriptedDialogs::chooseColour(platform::ColourValue initial) {
    asked.push_back({.kind = "colour", .initialColour = initial});
    if (auto answer = take(colourAnswers)) return *answer;
    unexpected << "colour dialog";
    return std::nullopt;
}

std::vector<ScriptedDialogs::Asked> ScriptedDialogs::askedOf(const QString& kind) const {
    std::vector<Asked> result;
    for (const Asked& question : asked)
        if (question.kind == kind) result.push_back(question);
    return result;
}

// For "/tmp/a.txt" the title is "a.txt".
platform::FileChoice chosenFile(const QString& path) {
    return {.accepted = true, .fileName = path, .fileTitle = QFileInfo(path).fileName()};
}

}  // namespace testing_support
