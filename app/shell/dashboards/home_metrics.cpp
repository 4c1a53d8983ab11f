/*
 * Offers the free geometry functions to QML, which gets the layout structs as maps with named
 * entries. Most methods only forward; the rest translate between C++ types and what QML can pass,
 * such as a negative width in place of an absent one.
 */
#include "shell/dashboards/home_metrics.h"

#include "shell/dashboards/home_geometry.h"
#include "shell/size_classes.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// The namespace is needed in the forwarding methods: inside the class the bare name finds the
// method itself, which would call itself without end.
double HomeMetrics::recentSongTileHeight(double textScale) const
{
    return melodeck::recentSongTileHeight(textScale);
}

double HomeMetrics::recentSongsColumnWidth(double width, double windowWidth) const
{
    return melodeck::recentSongsColumnWidth(width, windowWidth);
}

double HomeMetrics::setsRailColumnWidth(double width, double windowWidth) const
{
    return melodeck::setsRailColumnWidth(width, windowWidth);
}

int HomeMetrics::recentSongsSkeletonTileCount(double width) const
{
    return melodeck::recentSongsSkeletonTileCount(width);
}

// Zero is still a bounded width and gives one column at the narrowest spine, 188; only a negative
// width leaves the layout at its defaults, one column of 252.
QVariantMap HomeMetrics::shelf(double width, int songbooks) const
{
    const ShelfLayout layout =
        shelfLayout(width < 0 ? std::nullopt : std::optional(width), songbooks);
    return {{u"columns"_s, layout.columns},
            {u"spineWidth"_s, layout.spineWidth},
            {u"spineHeight"_s, layout.spineHeight},
            {u"spacing"_s, layout.spacing}};
}

QVariantMap HomeMetrics::infoGrid(double width) const
{
    const InfoGridLayout layout = infoGridLayout(width);
    return {{u"columns"_s, layout.columns},
            {u"tileWidth"_s, layout.tileWidth},
            {u"spacing"_s, layout.spacing}};
}

int HomeMetrics::recentSongsGridColumns(double width) const
{
    return melodeck::recentSongsGridColumns(width);
}

QVariantMap HomeMetrics::avatarRow(int participants, double size, double inset, int maximum) const
{
    const AvatarRowLayout layout = avatarRowLayout(participants, size, inset, maximum);
    QVariantList positions;
    for (double x : layout.positions)
        positions.append(x);
    return {{u"positions"_s, positions},
            {u"bubbleX"_s, layout.bubbleX},
            {u"bubbleText"_s, layout.bubbleText},
            {u"width"_s, layout.width},
            {u"height"_s, layout.height}};
}

double HomeMetrics::desktopBleed(double windowWidth) const
{
    return ShellLayout::contentSidePadding(windowWidth);
}

double HomeMetrics::desktopSectionErrorInset(double windowWidth) const
{
    return melodeck::desktopSectionErrorInset(windowWidth);
}

double HomeMetrics::railSideInset(double windowWidth) const
{
    return melodeck::railSideInset(windowWidth);
}

// Five items become columns of two, two and one, as mid() stops at the end of the list. An empty
// list gives no columns.
QVariantList HomeMetrics::pairs(const QVariantList &items) const
{
    QVariantList columns;
    // The QVariant around the pair keeps it as one nested entry; appending the bare list would add
    // its items one by one and flatten the columns.
    for (qsizetype i = 0; i < items.size(); i += 2)
        columns.append(QVariant(items.mid(i, 2)));
    return columns;
}

} // namespace melodeck
