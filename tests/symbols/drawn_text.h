#pragma once

#include <QString>
#include <QStringList>
#include <QTest>
#include <vector>

#include "platform/surface.h"

// The primitives a symbol drew, written out one per line so that a comparison failure shows
// what differs: "line 1600,1500 1700,1400 #0", "circle 1800,1500 r200 #255", "text 1600,1450 ' 5 '
// #0".
namespace symbols_testing {

inline QString pointText(platform::Point p) {
    return QString("%1,%2").arg(p.x).arg(p.y);
}

inline QString describe(const platform::Primitive& p) {
    using Kind = platform::Primitive::Kind;
    const QString colour = QString(" #%1").arg(p.colour);
    switch (p.kind) {
        case Kind::Line:
            return "line " + pointText(p.a) + " " + pointText(p.b) + colour;
        case Kind::Box:
            return "box " + pointText(p.a) + " " + pointText(p.b) + colour;
        case Kind::Circle:
            return "circle " + pointText(p.a) + QString(" r%1").arg(p.radius) + colour;
        case Kind::Arc:
            return "arc " + pointText(p.a) +
                   QString(" r%1 %2-%3").arg(p.radius).arg(p.start).arg(p.end) + colour;
        case Kind::Text:
            return "text " + pointText(p.a) + " '" + p.text + "'" + colour;
    }
    return {};
}

inline QStringList describe(const std::vector<platform::Primitive>& drawn) {
    QStringList lines;
    for (const platform::Primitive& p : drawn) lines << describe(p);
    return lines;
}

// The primitives of one kind, in drawing order.
inline std::vector<platform::Primitive> ofKind(const std::vector<platform::Primitive>& drawn,
                                               platform::Primitive::Kind kind) {
    std::vector<platform::Primitive> result;
    for (const platform::Primitive& p : drawn)
        if (p.kind == kind) result.push_back(p);
    return result;
}

}  // namespace symbols_testing

namespace platform {
// Lets QCOMPARE show the points that differ.
inline char* toString(const Point& p) {
    return QTest::toString(symbols_testing::pointText(p));
}
}  // namespace platform
