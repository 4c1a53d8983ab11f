#include "chat/conversation/reactions/reaction_catalogue.h"

#include "chat/conversation/reactions/chat_reactions.h"

using namespace Qt::StringLiterals;

namespace melodeck {

QStringList ReactionCatalogue::quick() const
{
    return quickReactions();
}

QVariantList ReactionCatalogue::categories() const
{
    QVariantList list;
    for (const EmojiReactionCategory &category : emojiReactionCategories())
        list.append(QVariantMap{{u"name"_s, category.name}, {u"emoji"_s, category.emoji}});
    return list;
}

int ReactionCatalogue::columns(double width) const
{
    return emojiPaneColumns(width);
}

} // namespace melodeck
