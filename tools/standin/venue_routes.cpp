/*
 * Lists, creates, changes and deletes the venues of an organisation. Listing asks only for
 * membership, while the three writing routes also demand the can_edit_organization permission. For
 * an existing venue the organisation is taken from its stored row, not from the request, so the
 * permission checked is the one that applies to that venue. Creating and updating reply with the
 * row as read back from the database.
 */
#include "access.h"
#include "api_error.h"
#include "body_reader.h"
#include "records.h"
#include "routes.h"
#include "setlist_store.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Spaces around the name are dropped before it is measured, so a name of blanks counts as empty
// and "  Hall  " is stored as four characters.
QString venueName(const BodyReader &body)
{
    const QString name = body.requiredText("name").trimmed();
    if (name.isEmpty() || name.size() > 120)
        throw validationError(u"name"_s, u"The name must have 1 to 120 characters"_s);
    return name;
}

// Present, and a text or null (no address); a blank one counts as none.
QVariant venueAddress(const BodyReader &body)
{
    // The key must be sent even for "no address". PUT overwrites the column, so a forgotten key
    // would otherwise erase the stored address unnoticed.
    if (!body.has("address"))
        throw validationError(u"address"_s, u"address is required"_s);
    const std::optional<QString> address = body.optionalText("address");
    // The result is a null QVariant of string type, which is bound as SQL NULL.
    if (!address || address->trimmed().isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    return address->trimmed();
}

QSqlRecord venueRow(Database &db, qint64 venueId)
{
    const auto row = db.one(u"SELECT * FROM venues WHERE id = ?"_s, {venueId});
    if (!row)
        throw ApiError(404, u"VENUE_NOT_FOUND"_s, u"Venue not found"_s, {{"venue_id", venueId}});
    return *row;
}

// Venues are changed by those who may edit the organisation.
QSqlRecord requireWritableVenue(Database &db, qint64 venueId, qint64 userId)
{
    // The row comes first because it names the organisation to check. An unknown id therefore
    // gives 404 before membership is looked at.
    const QSqlRecord venue = venueRow(db, venueId);
    requirePermission(requireMember(db, venue.value(u"organization_id"_s).toLongLong(), userId),
                      "can_edit_organization");
    return venue;
}

} // namespace

void addVenueRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/venue"_s, Access::Session, [&state](RouteContext &context) {
        requireNoBody(context);
        const QueryReader query(context.request().query, {"organization_id"});
        const qint64 organizationId =
            query.integer("organization_id", 0, 1, std::numeric_limits<qint64>::max());
        requireMember(state.db, organizationId, context.userId());
        Json list = Json::array();
        // The id settles the order of venues with equal names.
        for (const QSqlRecord &row :
             state.db.all(u"SELECT * FROM venues WHERE organization_id = ? ORDER BY name, id"_s,
                          {organizationId}))
            list.push_back(venueJson(row));
        return HttpReply::content(list);
    });

    router.add(u"POST"_s, u"/venue"_s, Access::Session, [&state](RouteContext &context) {
        const BodyReader body(context.body(), {"name", "organization_id", "address"});
        const qint64 organizationId = body.requiredInt("organization_id");
        // Checked before name and address are read, so someone without the permission is refused
        // whatever those contain.
        requirePermission(requireMember(state.db, organizationId, context.userId()),
                          "can_edit_organization");
        // The braced list is evaluated from left to right, so a bad name is reported before a bad
        // address, and both before the INSERT runs.
        const qint64 id = state.db.insert(
            u"INSERT INTO venues (organization_id, name, address, created_at, updated_at)"
            " VALUES (?, ?, ?, ?, ?)"_s,
            {organizationId, venueName(body), venueAddress(body), state.nowText(),
             state.nowText()});
        return HttpReply::content(venueJson(venueRow(state.db, id)), "Venue created");
    });

    router.add(u"PUT"_s, u"/venue/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requireWritableVenue(state.db, context.id(), context.userId());
        const BodyReader body(context.body(), {"name", "address"});
        // Replaces both fields; the organisation is not among them, so a venue cannot be moved to
        // another one.
        state.db.run(u"UPDATE venues SET name = ?, address = ?, updated_at = ? WHERE id = ?"_s,
                     {venueName(body), venueAddress(body), state.nowText(), context.id()});
        return HttpReply::content(venueJson(venueRow(state.db, context.id())), "Venue updated");
    });

    router.add(u"DELETE"_s, u"/venue/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requireWritableVenue(state.db, context.id(), context.userId());
        requireNoBody(context);
        state.db.transaction([&] {
            // The set lists at the venue keep their other fields.
            state.db.run(u"UPDATE setlists SET venue_id = NULL, updated_at = ? WHERE venue_id ="
                         " ?"_s,
                         {state.nowText(), context.id()});
            // Comes after the set lists let go of the venue, so that none of them refers to a
            // missing row.
            state.db.run(u"DELETE FROM venues WHERE id = ?"_s, {context.id()});
        });
        return HttpReply::content(nullptr, "Venue deleted");
    });
}

} // namespace melodeck::standin
