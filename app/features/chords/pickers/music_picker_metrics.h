#pragma once

#include <QObject>
#include <QRectF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The musical pickers' geometry for QML: which frame opens, where the anchored panel
// sits, and how the choice grid lays its buttons out.
class MusicPickerMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit MusicPickerMetrics(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE bool usesAnchoredPanel(double screenWidth) const;
    Q_INVOKABLE double maxPanelHeight(double screenHeight) const;
    Q_INVOKABLE QRectF panelRect(const QRectF &anchor, double screenWidth, double screenHeight,
                                 double contentHeight) const;
    // {rows, columns, buttonSize, gap, height, positions: [{x, y}]}
    Q_INVOKABLE QVariantMap gridLayout(double width, int count) const;
};

} // namespace melodeck
