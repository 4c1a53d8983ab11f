/*
 * Hands the reaction rules of chat_reactions.h to QML, turning their structs into maps that
 * bindings can read by name. It keeps no state: the answers are computed from the arguments or the
 * shared emoji tables, and a language switch signals that the categories have to be read again.
 */
#include "chat/conversation/reactions/reaction_catalogue.h"

#include "chat/conversation/reactions/chat_reactions.h"
#include "localization/language_switch.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ReactionCatalogue::ReactionCatalogue(QObject *parent) : QObject(parent)
{
    // Category names follow the interface language, while the quick strip holds bare emoji and
    // needs no signal.
    onLanguageSwitch(this, &ReactionCatalogue::categoriesChanged);
}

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

QVariantMap ReactionCatalogue::burstParticle(int seed, int index, double t) const
{
    const BurstParticle particle = melodeck::burstParticle(seed, index, t);
    return {{QStringLiteral("x"), particle.position.x()},
            {QStringLiteral("y"), particle.position.y()},
            {QStringLiteral("fontSize"), particle.fontSize},
            {QStringLiteral("visible"), particle.visible}};
}

double ReactionCatalogue::burstOpacity(double t) const
{
    // Unqualified, the name would find this method itself and recurse without end.
    return melodeck::burstOpacity(t);
}

QVariantMap ReactionCatalogue::scrollFlags(double offset, double maxExtent) const
{
    const ReactionScrollFlags flags = reactionScrollFlags(offset, maxExtent);
    return {{u"back"_s, flags.back}, {u"forward"_s, flags.forward}};
}

} // namespace melodeck
