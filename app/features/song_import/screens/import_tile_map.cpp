/*
 * Flattens one import into the map that a row or tile reads. importTileMap takes its wording and
 * colours from the history and workspace rules and sends the chips through chipMaps twice, once
 * for each screen's set. Nothing is kept between calls, so a map is a snapshot and has to be built
 * again when the import changes.
 */
#include "features/song_import/screens/import_tile_map.h"

#include "features/song_import/domain/song_import_enums.h"
#include "features/song_import/presentation/import_history_rules.h"
#include "features/song_import/presentation/import_workspace_rules.h"

#include <QColor>
#include <QVariantList>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

QVariantList chipMaps(const QList<ImportChip> &chips)
{
    QVariantList list;
    // A chip colour of 0 means none and goes out as an invalid QVariant, not as transparent black.
    for (const ImportChip &chip : chips)
        list.append(QVariantMap{
            {u"icon"_s, chip.icon},
            {u"label"_s, chip.label},
            {u"color"_s, chip.color ? QVariant(QColor::fromRgba(chip.color)) : QVariant()}});
    return list;
}

} // namespace

QVariantMap importTileMap(const SongImportResponse &import)
{
    const double progress = import.displayProgress();
    // Here an empty optional means no colour, where chips use 0.
    const auto barColor = importHistoryBarColor(import.status());
    return {{u"id"_s, import.id()},
            {u"title"_s, importDisplayTitle(import)},
            {u"date"_s, importDateLine(import)},
            {u"kind"_s, songImportKindName(import.kind())},
            {u"progress"_s, progress},
            {u"percentText"_s, importProgressText(progress)},
            {u"statusLabel"_s, importHistoryStatusLabel(import)},
            {u"barColor"_s, barColor ? QVariant(QColor::fromRgba(*barColor)) : QVariant()},
            {u"chips"_s, chipMaps(importChips(import, false))},
            {u"errorLabel"_s, importHistoryErrorLabel(import)},
            {u"workspaceStatusLabel"_s, importWorkspaceStatusLabel(import)},
            {u"workspaceColor"_s, QColor::fromRgba(importWorkspaceStatusColor(import.status()))},
            {u"workspaceChips"_s, chipMaps(importChips(import, true))},
            {u"terminal"_s, import.isTerminal()}};
}

} // namespace melodeck
