/*
 * Decides whether the action bar of a selection is visible and which buttons it carries, working
 * only from the input the host hands in. Neither function keeps anything between calls, so a
 * changed input needs a new call. An optional feature the host lacks loses its button, while one
 * that is merely not allowed now stays in the row disabled.
 */
#include "features/songs/selection_bar_actions.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

SelectionBarAction makeAction(const QString &id, const std::optional<QString> &label,
                              const QString &defaultKey, QColor color, bool enabled)
{
    // Only presence counts, so an empty label still wins over the default key.
    if (label)
        return {id, *label, QString(), color, enabled};
    return {id, QString(), defaultKey, color, enabled};
}

} // namespace

bool selectionBarShown(const SelectionBarInput &input)
{
    // showWhenEmpty lifts the count condition alone; outside selection mode the bar stays hidden.
    return input.isSelectionMode && (input.showWhenEmpty || input.selectedCount > 0);
}

QList<SelectionBarAction> selectionBarActions(const SelectionBarInput &input)
{
    const bool hasSelection = input.selectedCount > 0;
    const QColor white(Qt::white);
    QList<SelectionBarAction> actions;
    if (input.hasAddToSetlist)
        actions.append(makeAction(u"setlist"_s, input.addToSetlistLabel, u"common.add_to_setlist"_s,
                                  white, hasSelection && input.canAddToSetlist));
    if (input.hasAddToSongbook)
        actions.append(makeAction(u"songbook"_s, input.addToSongbookLabel,
                                  u"songs.add_to_songbook_action"_s, white,
                                  hasSelection && input.canAddToSongbook));
    if (input.hasCopy)
        actions.append(makeAction(u"copy"_s, input.copyLabel, u"common.copy"_s, white,
                                  hasSelection && input.canCopy));
    // A host's own label overrides either wording.
    actions.append(makeAction(u"delete"_s, input.deleteLabel,
                              input.deleteIsRemove ? u"common.remove"_s : u"common.delete"_s,
                              QColor(0xFF, 0x55, 0x55), hasSelection && input.canDelete));
    return actions;
}

} // namespace melodeck
