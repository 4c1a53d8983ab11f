/*
 * Lets QML views use the menu layout functions by converting variant lists and maps into typed
 * values and the results back again. The geometry itself is worked out in ActionPopupMenuLayout
 * and SelectionPopupLayout, and nothing is kept between calls. Keys are matched by exact name, so
 * a misspelt one is not reported but reads as its default.
 */
#include "components/popup_menu_metrics.h"

#include "components/action_popup_menu_layout.h"
#include "components/selection_popup_layout.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
// Reduces each section to what the layout needs: whether it has a title, how many options it holds
// and whether it joins the previous one. A missing key counts as no title, no options or not
// joined. The order is kept, since selectionSectionGroups answers with positions in this list.
QList<SelectionPopupLayout::Section> sectionsFrom(const QVariantList &list)
{
    QList<SelectionPopupLayout::Section> sections;
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        sections.append({!map.value(u"title"_s).toString().isEmpty(),
                         static_cast<int>(map.value(u"options"_s).toList().size()),
                         map.value(u"joinPrevious"_s).toBool()});
    }
    return sections;
}
} // namespace

double PopupMenuMetrics::estimateActionMenuHeight(const QVariantList &items, bool cardForm) const
{
    QList<ActionPopupMenuLayout::ItemExtent> extents;
    for (const QVariant &entry : items) {
        const QVariantMap map = entry.toMap();
        // The values fill ItemExtent by position, so their order has to follow its fields. An item
        // without descriptionMaxLines counts as 1 line; the default applies to a missing key, not
        // to a value that fails to convert, which becomes 0.
        extents.append({map.value(u"dividerBefore"_s).toBool(),
                        !map.value(u"sectionLabel"_s).toString().isEmpty(),
                        !map.value(u"description"_s).toString().isEmpty(),
                        map.value(u"descriptionMaxLines"_s, 1).toInt()});
    }
    return ActionPopupMenuLayout::estimateHeight(extents, cardForm);
}

double PopupMenuMetrics::actionMenuRowHeight(bool description, int descriptionMaxLines) const
{
    return ActionPopupMenuLayout::rowHeight(description, descriptionMaxLines);
}

double PopupMenuMetrics::actionMenuLeft(const QRectF &anchor, double overlayWidth, double width,
                                        bool centerOnAnchor) const
{
    return ActionPopupMenuLayout::left(anchor, overlayWidth, width, centerOnAnchor);
}

double PopupMenuMetrics::actionMenuStandardTop(const QRectF &anchor, double overlayHeight,
                                               double estimate) const
{
    return ActionPopupMenuLayout::standardTop(anchor, overlayHeight, estimate);
}

QVariantMap PopupMenuMetrics::actionMenuPanelPlacement(const QRectF &anchor, double overlayHeight,
                                                       bool above) const
{
    const auto placement = ActionPopupMenuLayout::panelPlacement(anchor, overlayHeight, above);
    return {{u"belowTop"_s, placement.belowTop},
            {u"aboveBottom"_s, placement.aboveBottom},
            {u"maxHeight"_s, placement.maxHeight}};
}

int PopupMenuMetrics::switchTargetAt(const QPointF &point, const QVariantList &anchors) const
{
    QList<std::optional<QRectF>> rects;
    for (const QVariant &anchor : anchors) {
        // An anchor without a rectangle still takes its place in the list, because the result is
        // an index into the caller's anchors. With a rectangle, null and a rectangle, a point in
        // the last one gives 2; leaving the null out would give 1.
        if (anchor.canConvert<QRectF>() && !anchor.isNull())
            rects.append(anchor.toRectF());
        else
            rects.append(std::nullopt);
    }
    return ActionPopupMenuLayout::switchTargetAt(point, rects).value_or(-1);
}

double PopupMenuMetrics::selectionNaturalHeight(const QVariantList &sections, bool horizontal,
                                                int columns, bool footer) const
{
    return SelectionPopupLayout::naturalHeight(sectionsFrom(sections), horizontal, columns, footer);
}

QVariantList PopupMenuMetrics::selectionSectionGroups(const QVariantList &sections) const
{
    QVariantList groups;
    for (const QList<int> &group : SelectionPopupLayout::sectionGroups(sectionsFrom(sections))) {
        QVariantList indexes;
        for (int index : group)
            indexes.append(index);
        // The explicit QVariant keeps the group nested. Appending the bare list would pick the
        // overload that joins lists, and the groups [0, 1] and [2] would arrive as [0, 1, 2].
        groups.append(QVariant(indexes));
    }
    return groups;
}

QVariantMap PopupMenuMetrics::selectionLayout(const QString &alignment, const QRectF &anchor,
                                              const QSizeF &overlay, double wanted,
                                              double width) const
{
    using SelectionPopupLayout::Alignment;
    // The comparison is case-sensitive, and any text other than "start" or "center" is treated as
    // "end", an empty or misspelt one included.
    const Alignment a = alignment == u"start"_s    ? Alignment::Start
                        : alignment == u"center"_s ? Alignment::Center
                                                   : Alignment::End;
    const auto layout = SelectionPopupLayout::forAnchor(a, anchor, overlay, wanted, width);
    return {{u"left"_s, layout.left},     {u"top"_s, layout.top},       {u"right"_s, layout.right},
            {u"bottom"_s, layout.bottom}, {u"height"_s, layout.height}, {u"below"_s, layout.below}};
}

} // namespace melodeck
