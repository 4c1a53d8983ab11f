/*
 * Hands the shared import rules to QML, turning their structs and optionals into maps and
 * variants. Each method forwards to one rule and keeps no state, so a binding has to pass in
 * everything its result depends on.
 */
#include "features/song_import/screens/song_import_rules_bridge.h"

#include "features/song_import/presentation/import_history_rules.h"
#include "features/song_import/presentation/import_status_badge.h"
#include "features/song_import/presentation/import_workspace_rules.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace melodeck {

QVariantMap SongImportRulesBridge::badgeLook(const QString &type, bool hasMarkReviewed) const
{
    // A hidden badge has no meaningful colour, so its colour goes out as an invalid QVariant.
    const SongImportBadgeLook look =
        songImportBadgeLook(songImportBadgeTypeFromName(type), hasMarkReviewed);
    return {{u"visible"_s, look.visible},
            {u"isButton"_s, look.isButton},
            {u"textKey"_s, look.textKey},
            {u"color"_s, look.visible ? QVariant(QColor::fromRgba(look.color)) : QVariant()}};
}

QVariant SongImportRulesBridge::focusProgress(const QVariant &progress) const
{
    bool ok = false;
    const double value = progress.toDouble(&ok);
    const auto shown = importFocusProgress(
        progress.isValid() && !progress.isNull() && ok ? std::optional(value) : std::nullopt);
    return shown ? QVariant(*shown) : QVariant();
}

QString SongImportRulesBridge::progressText(double progress) const
{
    return importProgressText(progress);
}

QVariantMap SongImportRulesBridge::historyLayout(double availableWidth, double shortestSide) const
{
    const ImportHistoryLayout layout = importHistoryLayout(availableWidth, shortestSide);
    return {{u"stacked"_s, layout.stacked},
            {u"panelWidth"_s, layout.panelWidth},
            {u"gap"_s, layout.gap}};
}

bool SongImportRulesBridge::shouldLoadNextPage(double offset, double maxExtent, bool hasMore,
                                               bool loading) const
{
    // ImportWorkspaceState::handleHistoryScroll asks the same rule, so screens that page through
    // this bridge load at the same point.
    return shouldLoadNextImportPage(offset, maxExtent, hasMore, loading);
}

} // namespace melodeck
