#pragma once

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QTest>

// Like QTEST_MAIN, but with the locale and the font fixed so that texts and pixels repeat.
#define TRELLWICK_TEST_MAIN(TestObject)                 \
    int main(int argc, char** argv) {                   \
        QLocale::setDefault(QLocale::c());              \
        QApplication app(argc, argv);                   \
        QApplication::setFont(QFont("DejaVu Sans", 8)); \
        TestObject tc;                                  \
        QTEST_SET_MAIN_SOURCE_PATH                      \
        return QTest::qExec(&tc, argc, argv);           \
    }
