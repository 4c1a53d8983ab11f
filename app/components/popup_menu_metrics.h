#pragma once

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The arithmetic of the action and selection menus for their QML views.
class PopupMenuMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Items: [{ dividerBefore, sectionLabel, description, descriptionMaxLines }].
    Q_INVOKABLE double estimateActionMenuHeight(const QVariantList &items, bool cardForm) const;
    Q_INVOKABLE double actionMenuRowHeight(bool description, int descriptionMaxLines) const;
    Q_INVOKABLE double actionMenuLeft(const QRectF &anchor, double overlayWidth, double width,
                                      bool centerOnAnchor) const;
    Q_INVOKABLE double actionMenuStandardTop(const QRectF &anchor, double overlayHeight,
                                             double estimate) const;
    // { belowTop, aboveBottom, maxHeight }.
    Q_INVOKABLE QVariantMap actionMenuPanelPlacement(const QRectF &anchor, double overlayHeight,
                                                     bool above) const;
    // Anchors: a rectangle each, or null when it is not laid out; -1 when none holds the point.
    Q_INVOKABLE int switchTargetAt(const QPointF &point, const QVariantList &anchors) const;

    // Sections: [{ title, options: [...], joinPrevious }].
    Q_INVOKABLE double selectionNaturalHeight(const QVariantList &sections, bool horizontal,
                                              int columns, bool footer) const;
    Q_INVOKABLE QVariantList selectionSectionGroups(const QVariantList &sections) const;
    // Alignment "start", "center" or "end"; gives { left, top, right, bottom, height, below }.
    Q_INVOKABLE QVariantMap selectionLayout(const QString &alignment, const QRectF &anchor,
                                            const QSizeF &overlay, double wanted,
                                            double width) const;
};

} // namespace melodeck
