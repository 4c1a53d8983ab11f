/*
 * Reads an attachment from the service's JSON and builds the short form used to send one. Parsing
 * gathers every value into one Fields aggregate, and the kind in its type field then decides which
 * of the three ids counts. targetId() makes that choice, and toSendJson() pairs its result with
 * the matching key, so the two must agree on each kind.
 */
#include "chat/models/api/conversation_message_attachment.h"

#include "models/api/iso_date_time.h"
#include "models/api/json_reader.h"
#include "models/api/utf8_text.h"

using Json = nlohmann::ordered_json;

namespace melodeck {

ConversationMessageAttachment ConversationMessageAttachment::fromJson(const Json &json)
{
    const JsonReader reader(json, "ConversationMessageAttachment");
    // Tolerant: a date the service wrote badly is no date.
    std::optional<QDateTime> performanceDate;
    // The pointer declared here is also in scope in the else branch. A string goes to the date
    // parser, a value of another kind fails the record, and a null pointer runs neither branch,
    // leaving the date empty.
    if (const Json *date = reader.value("performance_date"); date && date->is_string())
        performanceDate = parseIsoDateTime(utf8Text(date->get_ref<const std::string &>()));
    else if (date)
        reader.fail("performance_date", "must be a text");
    return ConversationMessageAttachment({
        .type = conversationAttachmentTypeFromString(reader.optionalText("type", QString())),
        .songId = reader.optionalInt("song_id"),
        .songbookId = reader.optionalInt("songbook_id"),
        .setlistId = reader.optionalInt("setlist_id"),
        .title = reader.optionalText("title", QString()),
        .author = reader.optionalText("author"),
        .originalKey = reader.optionalText("original_key"),
        .coverColor = reader.optionalText("cover_color"),
        .coverIcon = reader.optionalText("cover_icon"),
        .coverImageUrl = reader.optionalText("cover_image_url"),
        .songCount = reader.optionalInt("song_count"),
        .performanceDate = performanceDate,
        .setType = reader.optionalText("set_type"),
        .organizationId = reader.optionalInt("organization_id"),
        .organizationName = reader.optionalText("organization_name"),
        .organizationImageUrl = reader.optionalText("organization_image_url"),
        .isAccessible = reader.optionalBool("is_accessible", false),
    });
}

std::optional<qint64> ConversationMessageAttachment::targetId() const
{
    // Only the id of the attachment's own kind is looked at: a song that carries just a setlist id
    // yields nothing.
    switch (m_fields.type) {
    case ConversationAttachmentType::song:
        return m_fields.songId;
    case ConversationAttachmentType::songbook:
        return m_fields.songbookId;
    case ConversationAttachmentType::setlist:
        return m_fields.setlistId;
    }
    return std::nullopt;
}

ConversationMessageAttachment ConversationMessageAttachment::inaccessible() const
{
    // Works on a copy, so this attachment keeps its own flag and the result differs in that flag
    // alone.
    Fields fields = m_fields;
    fields.isAccessible = false;
    return ConversationMessageAttachment(std::move(fields));
}

Json ConversationMessageAttachment::toSendJson() const
{
    // Any kind other than song or songbook takes the set list key, so a new kind needs a branch
    // here as well as a case in targetId().
    const char *key = m_fields.type == ConversationAttachmentType::song       ? "song_id"
                      : m_fields.type == ConversationAttachmentType::songbook ? "songbook_id"
                                                                              : "setlist_id";
    const std::optional<qint64> id = targetId();
    // Without an id the key is still written, with a JSON null: a song gives "song_id": null
    // beside its type.
    return Json{{"type", conversationAttachmentTypeApiValue(m_fields.type).toStdString()},
                {key, id ? Json(*id) : Json()}};
}

} // namespace melodeck
