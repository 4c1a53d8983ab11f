#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// Which child a ResponsiveBuilder shows, by the width its parent allows it.
class ResponsiveLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("only the enumeration")
public:
    enum Variant { Mobile, Tablet, Desktop };
    Q_ENUM(Variant)

    // Desktop from 1024, tablet from 600, else mobile.
    static Variant variantFor(double width);
    // The screen is a phone's: at most 600 wide (a width that is no number is not).
    static bool isMobileScreen(double screenWidth);
};

} // namespace melodeck
