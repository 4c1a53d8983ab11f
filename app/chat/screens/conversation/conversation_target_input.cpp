/*
 * Converts between the loose maps that QML passes and the typed values of the chat models. Going
 * in, set list and organisation ids that are absent, unreadable or not positive become empty
 * optionals; going out, an empty id is written as -1, which reads back as empty. Missing keys are
 * accepted, so a partial map still gives a complete value.
 */
#include "chat/screens/conversation/conversation_target_input.h"

using namespace Qt::StringLiterals;

namespace melodeck {

// For example 42 and the string "42" give 42, while 0, -1, "abc" and an invalid QVariant give
// nullopt.
std::optional<qint64> positiveChatId(const QVariant &value)
{
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok && id > 0 ? std::optional(id) : std::nullopt;
}

ConversationChatTarget chatTargetFromMap(const QVariantMap &map)
{
    // The conversation id is not filtered as the other two ids are: an absent one becomes 0.
    return {map.value(u"conversationId"_s).toLongLong(),
            conversationTypeFromString(map.value(u"type"_s).toString()),
            positiveChatId(map.value(u"setlistId"_s)),
            positiveChatId(map.value(u"organizationId"_s))};
}

DmAvailabilityResponse dmAvailabilityFromMap(const QVariantMap &map)
{
    // A missing flag counts as available, so an empty map reads as available and the reason is
    // looked at only when the flag is false.
    if (map.value(u"isAvailable"_s, true).toBool())
        return DmAvailabilityResponse::available();
    return DmAvailabilityResponse::unavailable(
        dmAvailabilityReasonFromString(map.value(u"reason"_s).toString()));
}

QVariantMap conversationScreenProperties(
    const ConversationSummaryResponse &summary, const QString &fallbackTitle,
    const std::optional<ConversationMessageAttachment> &attachment, bool showOpenSet)
{
    const auto id = [](std::optional<qint64> value) {
        return value ? QVariant(*value) : QVariant(-1);
    };
    // A title of spaces alone gives way to the caller's fallback, while " Band " is passed on with
    // its spaces.
    return {
        {u"conversationId"_s, summary.conversationId()},
        {u"conversationType"_s, conversationTypeApiValue(summary.type())},
        {u"setlistId"_s, id(summary.setlistId())},
        {u"organizationId"_s, id(summary.organizationId())},
        {u"fallbackTitle"_s, summary.title().trimmed().isEmpty() ? fallbackTitle : summary.title()},
        {u"fallbackDirectMessageAvailable"_s, summary.dmAvailability().isAvailable},
        {u"showOpenSet"_s, showOpenSet},
        {u"initialAttachment"_s, attachment ? QVariant::fromValue(*attachment) : QVariant()}};
}

} // namespace melodeck
