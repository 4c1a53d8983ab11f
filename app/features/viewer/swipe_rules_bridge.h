/*
 * Exposes stateless viewer calculations to QML as a singleton, with the width of a toolbar button
 * beside the arrow's opacity and scale, so bindings need no instance.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The swipe arrow's rules for QML: SwipeRules.indicatorOpacity(navigable, progress).
class SwipeRulesBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SwipeRules)
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE double indicatorOpacity(bool navigable, double progress) const;
    Q_INVOKABLE double indicatorScale(double progress, double arming) const;
    Q_INVOKABLE double toolButtonWidth(double screenWidth) const;
};

} // namespace melodeck
