/*
 * Turns the kept update state into JSON text and back. Reading is strict for texts, which throw on
 * a wrong kind, and lenient for times, which then count as missing; the caller's struct is filled
 * step by step, so a throw leaves the earlier fields usable.
 */
#include "features/app_updates/application/app_update_storage.h"

#include "features/app_updates/domain/app_update_errors.h"
#include "json/bounded_json.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

using Json = nlohmann::ordered_json;

Json timeJson(const std::optional<QDateTime> &time)
{
    if (!time)
        return nullptr;
    // The zone is not written: 12:30 UTC in a zone two hours ahead becomes 14:30:00.000 and is
    // read back as local time.
    return time->toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s).toStdString();
}

Json textJson(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

std::optional<QString> textOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    // An absent key and a null mean the same, so texts written by textJson survive the round trip.
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw AppUpdateTypeError(std::string("The stored \"") + key + "\" is not a text");
    return QString::fromStdString(found->get<std::string>());
}

std::optional<QDateTime> timeOf(const Json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    const QDateTime time =
        QDateTime::fromString(QString::fromStdString(found->get<std::string>()), Qt::ISODateWithMs);
    // Unreadable time text gives no value instead of an error.
    return time.isValid() ? std::optional(time) : std::nullopt;
}

} // namespace

QString StoredAppUpdates::encode() const
{
    Json json = Json::object();
    json["installed"] = textJson(installed);
    json["checkedAt"] = timeJson(checkedAt);
    json["update"] = update ? update->toJson() : Json(nullptr);
    json["skipped"] = textJson(skipped);
    json["snoozed"] = textJson(snoozed);
    json["snoozedUntil"] = timeJson(snoozedUntil);
    return QString::fromStdString(json.dump());
}

void readStoredAppUpdates(const QString &text, const QString &installed, StoredAppUpdates &into)
{
    const Json json = parseJson(text.toUtf8());
    if (!json.is_object())
        throw AppUpdateTypeError("The stored update state is not an object");
    // The user's choices come first, so a broken offer further down cannot lose them.
    into.skipped = textOf(json, "skipped");
    into.snoozed = textOf(json, "snoozed");
    into.snoozedUntil = timeOf(json, "snoozedUntil");
    // A check made by another installed version says nothing about this one. A missing "installed"
    // never matches either.
    if (textOf(json, "installed") == installed)
        into.checkedAt = timeOf(json, "checkedAt");
    if (const auto update = json.find("update"); update != json.end() && update->is_object())
        into.update = AppUpdate::fromJson(*update);
}

} // namespace melodeck
