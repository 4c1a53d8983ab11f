#pragma once

#include <QObject>
#include <QRectF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The context overlay's placement for QML.
class OverlayLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit OverlayLayout(QObject *parent = nullptr) : QObject(parent) {}
    // {bubbleX, bubbleY, menuX, menuY, menuWidth, pickerX, pickerY, pickerWidth}.
    Q_INVOKABLE QVariantMap place(double width, double height, const QRectF &bubble,
                                  bool ownMessage, bool pickerShown, bool paneExpanded,
                                  int actionCount) const;
};

} // namespace melodeck
