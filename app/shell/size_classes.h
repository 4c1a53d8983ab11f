#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The window's size classes and the shell's size rules, all in logical pixels. Each test
// reads the size it is given, so bindings on the window's size follow every resize.
class ShellLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double topBarMaxWidth READ topBarMaxWidth CONSTANT)
public:
    enum SizeClass { Compact, Medium, Expanded, Wide };
    Q_ENUM(SizeClass)

    using QObject::QObject;

    // Below 600 compact, below 900 medium, from 1200 wide, else expanded; a width that is
    // no number counts as wide.
    Q_INVOKABLE static SizeClass sizeClass(double width);
    // Side-by-side panes: expanded and wide.
    Q_INVOKABLE static bool usesPaneWorkspace(double width);
    // Above 600 up to 1024, and above 1024 (600 itself is a phone's width).
    Q_INVOKABLE static bool isTablet(double width);
    Q_INVOKABLE static bool isDesktop(double width);
    // The main screen's phone test: the shortest side below 600.
    Q_INVOKABLE static bool isPhoneSized(double width, double height);
    // The large shell from 600 of available width, the phone layout below.
    Q_INVOKABLE static bool usesLargeShell(double availableWidth);

    // Large shell: the brand's wordmark from a window 980 wide, and the gap after the brand.
    Q_INVOKABLE static bool showsWordmark(double windowWidth);
    Q_INVOKABLE static double brandGap(double windowWidth);
    // The side inset of every tab but home: 40 from 1400, 32 from 900, else 24.
    Q_INVOKABLE static double contentSidePadding(double contentWidth);
    // The top bar's content is centred and never wider.
    static constexpr double kTopBarMaxWidth = 1320;
    double topBarMaxWidth() const { return kTopBarMaxWidth; }
};

} // namespace melodeck
