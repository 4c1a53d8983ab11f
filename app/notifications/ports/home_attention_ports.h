#pragma once

#include "registry/provider.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

namespace melodeck {

// The app update the homes' attention digest offers first, filled by the updates: its id
// (the card's key is "home-app-update-" and the id) and the card, loaded with
// `update: update`. Watched; none until the updates fill it, and then none while nothing is
// offered.
struct HomeAttentionUpdate
{
    QString id;
    QVariant update;
    QUrl card;

    bool operator==(const HomeAttentionUpdate &) const = default;
};
extern const Provider<std::optional<HomeAttentionUpdate>> homeAttentionUpdateProvider;

// The import's cards in the digest, filled by the import screens; the digest reads the
// running import, its details and review batches itself.
//
// `activityCard`, while an import is not idle: loaded with `openImportActivity` (a function,
// null on the phone). Empty: no activity card, and it takes no room.
//
// `issueCard`, for each import issue notification: loaded with `badge`, `title`,
// `description`, `accentColor`, `icon` (a code point of the icon font), `busy` (false),
// `progress` (undefined), `metrics` (each { icon, text, color }), `actionLabel`,
// `actionIcon` and `callbacks`, one object { tap, action, dismiss } of functions (tap and
// action the notification's action; dismiss null: the card offers none). Empty: the digest
// draws the same texts on its own attention card.
struct HomeAttentionImportCards
{
    QUrl activityCard;
    QUrl issueCard;

    bool operator==(const HomeAttentionImportCards &) const = default;
};
extern const Provider<HomeAttentionImportCards> homeAttentionImportCardsProvider;

} // namespace melodeck
