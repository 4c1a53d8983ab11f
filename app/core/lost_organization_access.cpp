/*
 * Finds out which organisation a failed request was about and announces that access to it is lost.
 * The search goes from what the service said to what the client had asked, and stops at the first
 * place that yields an id. Only two pairs of status and error code lead to an announcement.
 */
#include "core/lost_organization_access.h"

#include "core/auth_error_checks.h"
#include "core/org_access_forbidden_events.h"
#include "models/api/json_reader.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Spellings tried in this order; in a JSON object or a query, an earlier one wins over a later
// one.
constexpr std::array<const char *, 4> organizationIdKeys{"organization_id", "organizationId",
                                                         "org_id", "orgId"};

std::optional<qint64> idInObject(const nlohmann::ordered_json &object)
{
    if (!object.is_object())
        return std::nullopt;
    for (const char *key : organizationIdKeys) {
        const auto found = object.find(key);
        if (found == object.end())
            continue;
        // A value that is not a usable id does not end the search: with a null "organization_id"
        // and an "orgId" of 7, the result is 7.
        if (const auto id = intValue(*found))
            return id;
    }
    return std::nullopt;
}

std::optional<qint64> idInText(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Wrapped as a JSON string so that text goes through the same intValue() rules as values in a
    // body.
    return intValue(nlohmann::ordered_json(text->toStdString()));
}

std::optional<qint64> idInQuery(const ApiRequest &request)
{
    for (const char *key : organizationIdKeys) {
        if (const auto id = idInText(request.queryValue(QString::fromLatin1(key))))
            return id;
    }
    return std::nullopt;
}

// Here the order of the fields decides, not that of the spellings.
std::optional<qint64> idInFields(const QList<QPair<QString, QString>> &fields)
{
    for (const auto &[name, value] : fields) {
        for (const char *key : organizationIdKeys) {
            if (name == QLatin1StringView(key)) {
                if (const auto id = idInText(value))
                    return id;
            }
        }
    }
    return std::nullopt;
}

// Matches only at the start of the path and only a whole segment: "/organization/12/songs" gives
// 12, "/organization/12a" gives none.
std::optional<qint64> idInPath(const QString &path)
{
    static const QRegularExpression pattern(u"^/organization/(\\d+)(?:/|\\z)"_s);
    const auto match = pattern.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    return idInText(match.captured(1));
}

} // namespace

std::optional<qint64> organizationIdFromError(const ApiClientError &error)
{
    if (const auto &response = error.response()) {
        if (const auto id = idInObject(response->data))
            return id;
        if (response->data.is_object()) {
            const auto params = response->data.find("params");
            if (params != response->data.end()) {
                // The params may be of another type than an object; idInObject() then finds
                // nothing.
                if (const auto id = idInObject(*params))
                    return id;
            }
        }
    }
    const ApiRequest &request = error.request();
    if (const auto id = idInQuery(request))
        return id;
    if (const auto *json = std::get_if<nlohmann::ordered_json>(&request.body)) {
        if (const auto id = idInObject(*json))
            return id;
    }
    if (const auto *form = std::get_if<MultipartForm>(&request.body)) {
        if (const auto id = idInFields(form->fields()))
            return id;
    }
    if (const auto *form = std::get_if<UrlEncodedForm>(&request.body)) {
        if (const auto id = idInFields(form->fields()))
            return id;
    }
    return idInPath(request.path);
}

void reportLostOrganizationAccessIfNeeded(const ApiClientError &error)
{
    const auto &response = error.response();
    if (!response)
        return;
    const auto code = apiErrorCode(*response);
    // Status and code must both fit, so a 403 with another code is not taken for a lost
    // organisation.
    const bool forbidden = response->status == 403 && code == "ORG_FORBIDDEN"_L1;
    const bool notFound = response->status == 404 && code == "ORG_NOT_FOUND"_L1;
    // An id that could not be found is still reported, as absent.
    if (forbidden || notFound)
        reportOrgAccessForbidden(organizationIdFromError(error));
}

} // namespace melodeck
