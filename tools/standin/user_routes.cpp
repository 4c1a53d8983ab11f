/*
 * Answers what signed-in users ask about their own account: profile, photo, app settings, pending
 * invitations and the deletion of the account. The handlers take the user id from the session's
 * context, not from the path or the body, so a request cannot name another user. Input is checked
 * before the database is written, and a refusal leaves the handler as an exception. The profile
 * and photo handlers write first and then build their reply from a fresh read of the row, so the
 * client sees what was stored.
 */
#include "api_error.h"
#include "body_reader.h"
#include "multipart.h"
#include "records.h"
#include "routes.h"

#include "models/api/record_format_error.h"
#include "models/api/user_app_settings_response.h"

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// A missing row gives 401 and not 404, since the session then has no user behind it. Deleting an
// account through the route below keeps the row, so that alone does not lead here.
QSqlRecord userRow(Database &db, qint64 userId)
{
    const auto row = db.one(u"SELECT * FROM users WHERE id = ?"_s, {userId});
    if (!row)
        throw ApiError(401, u"AUTH_USER_NOT_FOUND"_s, u"The user no longer exists"_s);
    return *row;
}

// Reads the row anew, so a handler that changes it must call this after its UPDATE.
HttpReply userReply(Database &db, qint64 userId)
{
    return HttpReply::content(userJson(userRow(db, userId)));
}

// A notation style or profile the served catalogue does not know is refused.
void checkNotation(const ServiceState &state, const Json &patch)
{
    // Without a catalogue there is nothing to compare with, so all ids pass.
    if (!state.catalog)
        return;
    // True only for a key that is present, holds a string and is not in the catalogue. An absent
    // key means no change, and a value of another type is left to the conversion in the settings
    // handler.
    const auto unknown = [&](const char *key, auto known) {
        const auto found = patch.find(key);
        return found != patch.end() && found->is_string() &&
               !known(QString::fromStdString(found->get<std::string>()));
    };
    const bool style = unknown(
        "notation_style", [&](const QString &id) { return state.catalog->styles().contains(id); });
    const bool profile = unknown("notation_system", [&](const QString &id) {
        return state.catalog->profiles().contains(id);
    });
    if (style || profile) {
        // When both are unknown, only the style is reported. One of the two flags is set here, so
        // the chosen key exists and holds a string, which the at and get calls below rely on.
        const char *key = style ? "notation_style" : "notation_system";
        throw ApiError(
            422, u"CHORD_NOTATION_PROFILE_UNKNOWN"_s,
            u"The chord catalogue has no %1 %2"_s.arg(
                QString::fromLatin1(key), QString::fromStdString(patch.at(key).get<std::string>())),
            {{"field", key}});
    }
}

} // namespace

// The handlers keep references to the state and the sessions, so both must outlive the router.
void addUserRoutes(Router &router, ServiceState &state, Sessions &sessions)
{
    router.add(u"GET"_s, u"/user/me"_s, Access::Session,
               [&state](RouteContext &context) { return userReply(state.db, context.userId()); });

    // Works as a partial update in spite of the PUT: fields that are left out keep their stored
    // values.
    router.add(u"PUT"_s, u"/user/me"_s, Access::Session, [&state](RouteContext &context) {
        const BodyReader body(context.body(), {"first_name", "last_name", "language_code"});
        const auto first = body.optionalText("first_name", false);
        const auto last = body.optionalText("last_name", false);
        const auto language = body.optionalText("language_code", false);
        // An empty language code is refused, while the names below are checked only for their
        // upper length. The checks come before the UPDATE, so one bad field leaves the others
        // unchanged as well.
        if (language && (language->isEmpty() || language->size() > 8))
            throw validationError(u"language_code"_s, u"Not a language code"_s);
        if (first && first->size() > 100)
            throw validationError(u"first_name"_s, u"first_name is too long"_s);
        if (last && last->size() > 100)
            throw validationError(u"last_name"_s, u"last_name is too long"_s);
        // COALESCE keeps the column wherever the bound value is null. A body with only a first
        // name therefore leaves last name and language alone, and a null cannot clear a name.
        state.db.run(u"UPDATE users SET first_name = COALESCE(?, first_name),"
                     " last_name = COALESCE(?, last_name),"
                     " language_code = COALESCE(?, language_code) WHERE id = ?"_s,
                     {nullable(first), nullable(last), nullable(language), context.userId()});
        return userReply(state.db, context.userId());
    });

    // Empties the account instead of removing its row: memberships and personal songs and
    // songbooks go, and the row loses its personal fields.
    router.add(u"DELETE"_s, u"/user/me"_s, Access::Session,
               [&state, &sessions](RouteContext &context) {
                   const qint64 me = context.userId();
                   // Must come before the deletions: the user's memberships are all removed below,
                   // which would leave an owned organisation with an owner who is not a member.
                   if (state.db.count(u"SELECT COUNT(*) FROM organizations WHERE owner_id = ?"_s,
                                      {me}) > 0) {
                       throw ApiError(409, u"USER_OWNS_ORGANIZATIONS"_s,
                                      u"Delete or hand over your organizations first"_s);
                   }
                   // The steps belong together; a stop halfway would leave an account with part of
                   // its data gone and its name still in place.
                   state.db.transaction([&] {
                       sessions.closeAll(me);
                       state.db.run(u"DELETE FROM members WHERE user_id = ?"_s, {me});
                       // Must run before the songbooks are deleted, because the subquery finds the
                       // entries through them. In the other order it would match nothing and the
                       // entries would stay behind.
                       state.db.run(u"DELETE FROM songbook_songs WHERE songbook_id IN (SELECT id"
                                    " FROM songbooks WHERE user_id = ? AND organization_id IS"
                                    " NULL)"_s,
                                    {me});
                       state.db.run(u"DELETE FROM songbooks WHERE user_id = ? AND"
                                    " organization_id IS NULL"_s,
                                    {me});
                       state.db.run(u"DELETE FROM songs WHERE user_id = ? AND organization_id IS"
                                    " NULL"_s,
                                    {me});
                       // Organisation songs stay with their organisation; the row keeps the
                       // creator readable under a neutral e-mail.
                       state.db.run(u"UPDATE users SET email = ?, first_name = NULL,"
                                    " last_name = NULL, profile_photo_url = NULL WHERE id = ?"_s,
                                    {u"deleted-%1@invalid"_s.arg(me), me});
                   });
                   return HttpReply::content(nullptr, "Account deleted");
               });

    // Merges the sent keys into the stored settings, checks the merged whole and saves it.
    router.add(
        u"PATCH"_s, u"/user/me/app-settings"_s, Access::Session, [&state](RouteContext &context) {
            const Json &patch = context.body();
            // The keys of a default-built response serve as the list of known settings, so a new
            // setting in that type is accepted here without a change. device_id is let through
            // besides them.
            const Json known = UserAppSettingsResponse().toJson();
            // Needed before the loop because items() also walks arrays, with "0", "1" and so on as
            // keys.
            if (!patch.is_object())
                throw validationError(u"body"_s, u"The body must be a JSON object"_s);
            for (const auto &[key, _] : patch.items()) {
                if (!known.contains(key) && key != "device_id") {
                    throw validationError(QString::fromStdString(key),
                                          u"Unknown setting %1"_s.arg(QString::fromStdString(key)));
                }
            }
            checkNotation(state, patch);
            const QSqlRecord user = userRow(state.db, context.userId());
            // The last argument turns parse exceptions off. An empty or broken text gives a
            // discarded value, which is not an object, so the merge then starts from an empty one.
            Json stored =
                Json::parse(user.value(u"app_settings"_s).toString().toStdString(), nullptr, false);
            if (!stored.is_object())
                stored = Json::object();
            // Replaces whole values by key and does not merge nested ones: {"a":1,"b":2} patched
            // with {"b":3} becomes {"a":1,"b":3}. A null is stored as null and does not remove the
            // key.
            for (const auto &[key, value] : patch.items())
                stored[key] = value;
            Json settings;
            try {
                // The merged object is converted, not just the patch, so an unfit value already
                // stored also ends in the validation error. Nothing has been written at this
                // point.
                settings = UserAppSettingsResponse::fromJson(stored).toJson();
            } catch (const RecordFormatError &error) {
                throw validationError(u"body"_s, QString::fromUtf8(error.what()));
            }
            state.db.run(u"UPDATE users SET app_settings = ? WHERE id = ?"_s,
                         {QString::fromStdString(settings.dump()), context.userId()});
            return HttpReply::content(settings);
        });

    router.add(u"POST"_s, u"/user/me/photo"_s, Access::Session, [&state](RouteContext &context) {
        const FormPart file = requirePart(parseMultipart(context.request()), u"file"_s);
        // The row is updated only once there is a URL, so a file that is refused with an exception
        // leaves the previous photo in place.
        const QString url = storeImage(state, file, maxProfilePhotoBytes);
        state.db.run(u"UPDATE users SET profile_photo_url = ? WHERE id = ?"_s,
                     {url, context.userId()});
        return userReply(state.db, context.userId());
    });

    // Clears only the reference in the user's row. Repeating the request gives the same reply.
    router.add(u"DELETE"_s, u"/user/me/photo"_s, Access::Session, [&state](RouteContext &context) {
        state.db.run(u"UPDATE users SET profile_photo_url = NULL WHERE id = ?"_s,
                     {context.userId()});
        return userReply(state.db, context.userId());
    });

    router.add(
        u"GET"_s, u"/user/me/invitations"_s, Access::Session, [&state](RouteContext &context) {
            const QueryReader query(context.request().query, {"page", "page_size"});
            const qint64 page = query.integer("page", 1, 1, 1'000'000);
            const qint64 size = query.integer("page_size", 20, 1, 500);
            // Shared by the count and the page query so that the total matches the rows being
            // paged. Its single placeholder is the user id, which must therefore come first in
            // both parameter lists.
            const QString from =
                u" FROM members m JOIN organizations o ON o.id = m.organization_id"
                " JOIN users u ON u.id = m.user_id WHERE m.user_id = ? AND m.status ="
                " 'PENDING'"_s;
            const qint64 total = state.db.count(u"SELECT COUNT(*)"_s + from, {context.userId()});
            Json items = Json::array();
            // Page 3 with a size of 20 skips (3 - 1) * 20 = 40 rows. The fixed order by id
            // matters: without it rows could repeat or go missing between pages.
            for (const QSqlRecord &row :
                 state.db.all(u"SELECT m.*, o.name AS organization_name, o.image_url AS"
                              " organization_image_url, u.email"_s +
                                  from + u" ORDER BY m.id LIMIT ? OFFSET ?"_s,
                              {context.userId(), size, (page - 1) * size}))
                items.push_back(invitationJson(row));
            return HttpReply::page(items, page, size, total);
        });
}

} // namespace melodeck::standin
