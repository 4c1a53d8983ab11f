#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The songbook screens' geometry and filter rules for QML.
class SongbookLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SongbookLayout(QObject *parent = nullptr) : QObject(parent) {}

    // { columns, aspectRatio, spacing, cardWidth, cardHeight } of the workspace grid, or the
    // compact two-column grid.
    Q_INVOKABLE QVariantMap workspaceGrid(double availableWidth) const;
    Q_INVOKABLE QVariantMap compactGrid(double availableWidth) const;
    // { t, heroOpacity, barOpacity, coverShift, heroShift } of the songbook screen's header.
    Q_INVOKABLE QVariantMap headerCollapse(double currentHeight, double topInset) const;
    // { left, top, width, maxHeight } of the filters popover, or undefined.
    Q_INVOKABLE QVariant filtersPopover(double anchorX, double anchorY, double anchorWidth,
                                        double anchorHeight, double overlayWidth,
                                        double overlayHeight) const;
    // Filter selections as { sortField (0 last viewed, 1 date added, 2 title), sortOrder
    // (0 ascending, 1 descending), searchAuthor, searchLyrics }.
    Q_INVOKABLE QVariantMap withSortField(const QVariantMap &selection, int field) const;
    Q_INVOKABLE QVariantMap applied(const QVariantMap &selection) const;
    Q_INVOKABLE QVariantMap defaultSelection() const;
    // The translated labels of the ascending and descending choice for a sort field.
    Q_INVOKABLE QStringList orderLabels(int field) const;
    // The translated label of the sort chip of a selection.
    Q_INVOKABLE QString sortLabel(const QVariantMap &selection) const;
};

} // namespace melodeck
