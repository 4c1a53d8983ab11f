#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The homes' geometry rules for QML (home_geometry.h).
class HomeMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE double recentSongTileHeight(double textScale) const;
    Q_INVOKABLE double recentSongsColumnWidth(double width, double windowWidth) const;
    Q_INVOKABLE double setsRailColumnWidth(double width, double windowWidth) const;
    Q_INVOKABLE int recentSongsSkeletonTileCount(double width) const;
    // { columns, spineWidth, spineHeight, spacing }; a width below 0 is unbounded.
    Q_INVOKABLE QVariantMap shelf(double width, int songbooks) const;
    // { columns, tileWidth, spacing }
    Q_INVOKABLE QVariantMap infoGrid(double width) const;
    Q_INVOKABLE int recentSongsGridColumns(double width) const;
    // { positions, bubbleX (-1 without), bubbleText, width, height }
    Q_INVOKABLE QVariantMap avatarRow(int participants, double size, double inset,
                                      int maximum) const;
    // The desktop home's page inset: 40 from 1400, 32 from 900, else 24.
    Q_INVOKABLE double desktopBleed(double windowWidth) const;
    Q_INVOKABLE double desktopSectionErrorInset(double windowWidth) const;
    Q_INVOKABLE double railSideInset(double windowWidth) const;
    // The items split into columns of two, in order.
    Q_INVOKABLE QVariantList pairs(const QVariantList &items) const;
};

} // namespace melodeck
