#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdio>

// The offscreen platform's notes about window hints would drown the figures: only critical and
// fatal messages reach the terminal.
inline void passOnlyCriticalMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}
