/*
 * Hands the grid, header, popover and filter rules to QML as plain maps. A filter selection makes
 * a round trip: fromMap reads it with clamping and defaults, a rule of SongbookFilterSelection
 * changes it, and toMap writes a new map. Nothing is stored between calls, so the caller keeps the
 * current selection and passes it in each time.
 */
#include "features/songbooks/songbook_layout.h"

#include "features/songbooks/rules/filters_popover_placement.h"
#include "features/songbooks/rules/songbook_filter_selection.h"
#include "features/songbooks/rules/songbook_grid_geometry.h"
#include "features/songbooks/rules/songbook_header_collapse.h"
#include "features/songbooks/rules/songbook_sort_labels.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QVariantMap gridMap(const SongbookGridGeometry &grid, double width)
{
    // The card sizes hold for this one width, so the map has to be fetched again when the width
    // changes.
    return {{u"columns"_s, grid.columns},
            {u"aspectRatio"_s, grid.aspectRatio},
            {u"spacing"_s, grid.spacing},
            {u"cardWidth"_s, grid.cardWidth(width)},
            {u"cardHeight"_s, grid.cardHeight(width)}};
}

SongbookFilterSelection fromMap(const QVariantMap &map)
{
    SongbookFilterSelection selection;
    // Clamped before the cast, because the label switches treat a value outside the enum as
    // unreachable: 7 becomes 2, and a missing entry reads as 0.
    selection.sortField =
        SongbookSearchSortField(std::clamp(map.value(u"sortField"_s).toInt(), 0, 2));
    // A missing order counts as 1, descending, as does every number but 0.
    selection.sortOrder =
        map.value(u"sortOrder"_s, 1).toInt() == 0 ? SortOrder::asc : SortOrder::desc;
    selection.searchAuthor = map.value(u"searchAuthor"_s).toBool();
    selection.searchLyrics = map.value(u"searchLyrics"_s).toBool();
    return selection;
}

QVariantMap toMap(const SongbookFilterSelection &selection)
{
    // showsOrderSection is worked out at each write and ignored by fromMap, so setting it in QML
    // has no effect.
    return {{u"sortField"_s, int(selection.sortField)},
            {u"sortOrder"_s, selection.sortOrder == SortOrder::asc ? 0 : 1},
            {u"searchAuthor"_s, selection.searchAuthor},
            {u"searchLyrics"_s, selection.searchLyrics},
            {u"showsOrderSection"_s, selection.showsOrderSection()}};
}

} // namespace

QVariantMap SongbookLayout::workspaceGrid(double availableWidth) const
{
    // A width of 900 gives four columns: (900 - 54) / 4 = 211.5 wide and 211.5 / 0.72 = 293.75
    // high.
    return gridMap(workspaceSongbookGrid(availableWidth), availableWidth);
}

QVariantMap SongbookLayout::compactGrid(double availableWidth) const
{
    return gridMap(compactSongbookGrid(), availableWidth);
}

QVariantMap SongbookLayout::headerCollapse(double currentHeight, double topInset) const
{
    const SongbookHeaderCollapse collapse = songbookHeaderCollapse(currentHeight, topInset);
    return {{u"t"_s, collapse.t},
            {u"heroOpacity"_s, collapse.heroOpacity},
            {u"barOpacity"_s, collapse.barOpacity},
            {u"coverShift"_s, collapse.coverShift},
            {u"heroShift"_s, collapse.heroShift}};
}

QVariant SongbookLayout::filtersPopover(double anchorX, double anchorY, double anchorWidth,
                                        double anchorHeight, double overlayWidth,
                                        double overlayHeight) const
{
    const auto placement = placeFiltersPopover(QRectF(anchorX, anchorY, anchorWidth, anchorHeight),
                                               QSizeF(overlayWidth, overlayHeight));
    // An invalid QVariant becomes undefined in QML; an empty map would arrive as an object and
    // pass a plain truth test.
    if (!placement)
        return {};
    return QVariantMap{{u"left"_s, placement->left},
                       {u"top"_s, placement->top},
                       {u"width"_s, placement->width},
                       {u"maxHeight"_s, placement->maxHeight}};
}

QVariantMap SongbookLayout::withSortField(const QVariantMap &selection, int field) const
{
    // The given order is not kept: field 2 on a descending selection comes back as title,
    // ascending.
    return toMap(
        fromMap(selection).withSortField(SongbookSearchSortField(std::clamp(field, 0, 2))));
}

QVariantMap SongbookLayout::applied(const QVariantMap &selection) const
{
    return toMap(fromMap(selection).applied());
}

QVariantMap SongbookLayout::defaultSelection() const
{
    return toMap(SongbookFilterSelection{});
}

QStringList SongbookLayout::orderLabels(int field) const
{
    // The list's positions match the sortOrder numbers, 0 ascending and 1 descending.
    const auto [ascending, descending] =
        orderOptionKeys(SongbookSearchSortField(std::clamp(field, 0, 2)));
    return {Tr::t(ascending), Tr::t(descending)};
}

QString SongbookLayout::sortLabel(const QVariantMap &selection) const
{
    const SongbookFilterSelection parsed = fromMap(selection);
    return Tr::t(songbookSortLabelKey(parsed.sortField, parsed.sortOrder));
}

} // namespace melodeck
