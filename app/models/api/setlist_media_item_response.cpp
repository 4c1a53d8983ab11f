/*
 * Converts slideshow items between JSON and typed records in both directions. For reading,
 * tryFromJson first settles the item's type, skips the item if that type is unknown, and only then
 * applies the strict checks. For writing, toJson emits the type through the same wire words that
 * the reading side recognises, so the two mapping functions must stay each other's inverse.
 */
#include "models/api/setlist_media_item_response.h"

#include "models/api/json_reader.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

const nlohmann::ordered_json &objectOrEmpty(const nlohmann::ordered_json *value,
                                            const JsonReader &reader, std::string_view key)
{
    // Static because a reference to it is returned; a local object would be gone by the time the
    // caller copies it.
    static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
    if (value == nullptr)
        return empty;
    if (!value->is_object())
        reader.fail(key, "must be an object");
    return *value;
}

} // namespace

QString setlistMediaItemTypeWireValue(SetlistMediaItemType type)
{
    return type == SetlistMediaItemType::countdown ? u"countdown"_s : u"media"_s;
}

std::optional<SetlistMediaItemType> setlistMediaItemTypeFromWire(const QString &value)
{
    if (value == "media"_L1)
        return SetlistMediaItemType::media;
    if (value == "countdown"_L1)
        return SetlistMediaItemType::countdown;
    return std::nullopt;
}

nlohmann::ordered_json SetlistMediaItemInput::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["type"] = setlistMediaItemTypeWireValue(type).toStdString();
    if (type == SetlistMediaItemType::media)
        json["media_id"] = mediaId;
    // Anything but an object, such as null or an array, is replaced by {}, so the sent settings
    // are an object in every case.
    json["settings"] = settings.is_object() ? settings : nlohmann::ordered_json::object();
    return json;
}

std::optional<SetlistMediaItemResponse>
SetlistMediaItemResponse::tryFromJson(const nlohmann::ordered_json &json)
{
    const JsonReader reader(json, "SetlistMediaItemResponse");
    // An item without a type counts as media if it has a media_id. A type that is given but
    // unknown is not rescued this way: "poster" with a media_id is still skipped.
    std::optional<SetlistMediaItemType> type;
    if (const auto wire = reader.optionalText("type"))
        type = setlistMediaItemTypeFromWire(*wire);
    else if (reader.has("media_id"))
        type = SetlistMediaItemType::media;
    // Must come before the checks below, or an item of an unknown type would fail the reply for
    // lacking fields it may not have.
    if (!type)
        return std::nullopt;
    const nlohmann::ordered_json *media = reader.value("media");
    // A media item needs both an integer id and the media object itself; a countdown needs
    // neither.
    if (*type == SetlistMediaItemType::media) {
        const nlohmann::ordered_json *mediaId = reader.value("media_id");
        if (mediaId == nullptr || !mediaId->is_number_integer() || media == nullptr ||
            !media->is_object())
            throw RecordFormatError("Invalid media slideshow item.");
    }
    Fields fields{
        .settings = objectOrEmpty(reader.value("settings"), reader, "settings"),
        .resolved = objectOrEmpty(reader.value("resolved"), reader, "resolved"),
        .id = reader.requiredInt("id"),
        .type = *type,
        .mediaId = reader.optionalInt("media_id"),
        .orderIndex = reader.requiredInt("order_index"),
        .media = reader.optionalRecord<MediaResponse>("media"),
    };
    // Checked, not kept.
    reader.requiredInt("setlist_id");
    reader.requiredDateTime("created_at");
    return SetlistMediaItemResponse(std::move(fields));
}

} // namespace melodeck
