/*
 * Serves organisations, their members and their images over HTTP. A handler that touches an
 * existing organisation first looks up the caller's membership and the right it needs, then reads
 * the input, writes, and mostly answers with the row read back from the database. Membership is a
 * row in members that holds a status, a role and six permission flags; changeStatus decides which
 * moves between statuses are open to whom. The owner is recorded twice, as owner_id of the
 * organisation and as the row with the role OWNER.
 */
#include "access.h"
#include "api_error.h"
#include "body_reader.h"
#include "chat_store.h"
#include "multipart.h"
#include "records.h"
#include "routes.h"

#include "models/api/member_status.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// The order is a contract: permissionValues returns its values in this order, and the INSERT and
// UPDATE statements that bind them list their columns the same way. A key moved here alone would
// store one right under another's name.
constexpr const char *permissionKeys[] = {"can_edit_organization", "can_edit_songs",
                                          "can_edit_songbooks",    "can_edit_setlists",
                                          "can_invite_members",    "can_copy_out_of_organization"};
const QStringList organizationTypes{u"CHURCH"_s, u"BAND"_s,   u"CHOIR"_s, u"SCHOOL"_s,
                                    u"EVENT"_s,  u"STUDIO"_s, u"OTHER"_s};

// Case and outer spaces do not matter: " band " is stored as BAND.
QString organizationType(const BodyReader &body)
{
    const QString type = body.requiredText("organization_type").trimmed().toUpper();
    if (!organizationTypes.contains(type))
        throw validationError(u"organization_type"_s, u"Unknown organization type"_s);
    return type;
}

// The length is checked after trimming, so a name of spaces only is refused. size() counts UTF-16
// units, so an emoji outside the basic plane takes two of the 120.
QString organizationName(const BodyReader &body)
{
    const QString name = body.requiredText("name").trimmed();
    if (name.isEmpty() || name.size() > 120)
        throw validationError(u"name"_s, u"The name must have 1 to 120 characters"_s);
    return name;
}

// Reads the organisation anew, so call it after the write; the reply then shows what was stored,
// updated_at included.
HttpReply organizationReply(Database &db, qint64 id)
{
    return HttpReply::content(organizationJson(db, requireOrganization(db, id)));
}

// Ends after the join so that callers can append their own WHERE and ORDER BY. Those must use the
// alias m or u, as both tables have an id.
QString memberSelect()
{
    return u"SELECT m.*, u.email, u.first_name, u.last_name, u.profile_photo_url,"
           " u.app_settings FROM members m JOIN users u ON u.id = m.user_id"_s;
}

// Finds a row in whatever status, a declined or removed one too, so success does not mean that the
// user is an active member. Some callers use it only for its 404.
QSqlRecord memberRow(Database &db, qint64 organizationId, qint64 userId)
{
    const auto row = db.one(memberSelect() + u" WHERE m.organization_id = ? AND m.user_id = ?"_s,
                            {organizationId, userId});
    if (!row) {
        throw ApiError(404, u"ORG_MEMBER_NOT_FOUND"_s, u"No such member"_s,
                       {{"organization_id", organizationId}});
    }
    return *row;
}

// Returns six booleans in the order of permissionKeys.
QVariantList permissionValues(const BodyReader &body)
{
    QVariantList values;
    for (const char *key : permissionKeys) {
        const auto value = body.optionalBool(key);
        // A missing flag is an error and does not count as false, so a client cannot take a right
        // away by leaving it out.
        if (!value)
            throw validationError(QString::fromLatin1(key),
                                  u"%1 is required"_s.arg(QLatin1StringView(key)));
        values.append(*value);
    }
    return values;
}

// Checks a move from the stored status to the wanted one and writes it. Users answer their own
// invitation or leave; managers cancel an invitation or take a member out. Whatever is not listed
// here is refused, a change to the same status included.
void changeStatus(ServiceState &state, qint64 organizationId, qint64 me, qint64 target,
                  MemberStatus status)
{
    const QSqlRecord organization = requireOrganization(state.db, organizationId);
    const QSqlRecord row = memberRow(state.db, organizationId, target);
    const MemberStatus current = memberStatusFromString(row.value(u"status"_s).toString());
    // Goes by owner_id, not by the role in the member row.
    const bool ownerRow = organization.value(u"owner_id"_s).toLongLong() == target;
    bool allowed = false;
    if (target == me) {
        // A pending user may accept or decline, an accepted one may leave. PENDING to LEFT fails,
        // for example, as does DECLINED to ACCEPTED: after declining, a new invitation is needed.
        allowed = (current == MemberStatus::pending &&
                   (status == MemberStatus::accepted || status == MemberStatus::declined)) ||
                  (current == MemberStatus::accepted && status == MemberStatus::left && !ownerRow);
        // The owner's wish to leave gets its own 403 here, ahead of the general message about the
        // status below.
        if (current == MemberStatus::accepted && status == MemberStatus::left && ownerRow)
            throw ApiError(403, u"ORG_OWNER_ONLY"_s, u"The owner cannot leave"_s);
    } else {
        // The caller's own membership counts here, not the target's.
        const Membership manager = requireMember(state.db, organizationId, me);
        requirePermission(manager, "can_invite_members");
        // Taking a member out takes the right to edit the organisation too.
        if (status == MemberStatus::removed)
            requirePermission(manager, "can_edit_organization");
        // A manager cannot accept for someone else: PENDING to ACCEPTED is open only to the
        // invited user. An invitation is canceled and a member removed, never the other way round.
        allowed =
            (current == MemberStatus::pending && status == MemberStatus::canceled) ||
            (current == MemberStatus::accepted && status == MemberStatus::removed && !ownerRow);
    }
    if (!allowed) {
        throw validationError(u"status"_s,
                              u"Cannot change %1 to %2"_s.arg(wireForm(current), wireForm(status)));
    }
    // joined_at is set only on the move to ACCEPTED; leaving or being removed keeps the old time.
    // The second placeholder is the condition of the CASE, so the order of the bound values
    // matters.
    state.db.run(u"UPDATE members SET status = ?, joined_at = CASE WHEN ? THEN ? ELSE joined_at"
                 " END WHERE organization_id = ? AND user_id = ?"_s,
                 {wireForm(status), status == MemberStatus::accepted, state.nowText(),
                  organizationId, target});
}

} // namespace

// The handlers keep a reference to the state, so it must outlive the router. In a path with two
// {id} places, id(0) is the organisation and id(1) the member or image.
void addOrganizationRoutes(Router &router, ServiceState &state)
{
    router.add(u"GET"_s, u"/organization"_s, Access::Session, [&state](RouteContext &context) {
        QueryReader(context.request().query, {});
        Json list = Json::array();
        for (const qint64 id : memberOrganizationIds(state.db, context.userId()))
            list.push_back(organizationJson(state.db, requireOrganization(state.db, id)));
        return HttpReply::content(list);
    });

    router.add(u"POST"_s, u"/organization"_s, Access::Session, [&state](RouteContext &context) {
        const BodyReader body(context.body(), {"name", "organization_type"});
        const QString name = organizationName(body);
        const QString type = organizationType(body);
        // The organisation and its owner's member row are written together. The member list is
        // read from members, so without the second insert the owner would be missing from it. The
        // owner starts as accepted, with all six rights.
        const qint64 id = state.db.transaction([&] {
            const qint64 created = state.db.insert(
                u"INSERT INTO organizations (name, owner_id, organization_type, created_at,"
                " updated_at) VALUES (?, ?, ?, ?, ?)"_s,
                {name, context.userId(), type, state.nowText(), state.nowText()});
            state.db.run(u"INSERT INTO members (organization_id, user_id, status, role, joined_at,"
                         " can_edit_organization, can_edit_songs, can_edit_songbooks,"
                         " can_edit_setlists, can_invite_members, can_copy_out_of_organization)"
                         " VALUES (?, ?, 'ACCEPTED', 'OWNER', ?, 1, 1, 1, 1, 1, 1)"_s,
                         {created, context.userId(), state.nowText()});
            return created;
        });
        return organizationReply(state.db, id);
    });

    router.add(u"PUT"_s, u"/organization/{id}"_s, Access::Session, [&state](RouteContext &context) {
        requirePermission(requireMember(state.db, context.id(), context.userId()),
                          "can_edit_organization");
        const BodyReader body(context.body(), {"name", "organization_type"});
        // A field is checked only when it was sent; one left out stays empty and reaches the
        // statement below as NULL.
        const std::optional<QString> name =
            body.has("name") ? std::optional(organizationName(body)) : std::nullopt;
        const std::optional<QString> type =
            body.has("organization_type") ? std::optional(organizationType(body)) : std::nullopt;
        // COALESCE keeps the stored value where NULL is bound: sending only a name leaves the type
        // alone. updated_at moves even when neither field was sent.
        state.db.run(u"UPDATE organizations SET name = COALESCE(?, name),"
                     " organization_type = COALESCE(?, organization_type),"
                     " updated_at = ? WHERE id = ?"_s,
                     {nullable(name), nullable(type), state.nowText(), context.id()});
        return organizationReply(state.db, context.id());
    });

    router.add(
        u"DELETE"_s, u"/organization/{id}"_s, Access::Session, [&state](RouteContext &context) {
            // Being the owner is asked for here; can_edit_organization is not enough.
            if (!requireMember(state.db, context.id(), context.userId()).owner)
                throw ApiError(403, u"ORG_OWNER_ONLY"_s, u"Only the owner may do this"_s);
            // The order matters: songbook_songs has no organisation of its own and is found
            // through songbooks, so its rows must go while the songbooks still exist. The
            // organisation goes last, after the rows that refer to it.
            state.db.transaction([&] {
                const QVariantList id{context.id()};
                state.db.run(u"DELETE FROM songbook_songs WHERE songbook_id IN (SELECT id"
                             " FROM songbooks WHERE organization_id = ?)"_s,
                             id);
                state.db.run(u"DELETE FROM songbooks WHERE organization_id = ?"_s, id);
                state.db.run(u"DELETE FROM songs WHERE organization_id = ?"_s, id);
                state.db.run(u"DELETE FROM background_images WHERE organization_id = ?"_s, id);
                state.db.run(u"DELETE FROM members WHERE organization_id = ?"_s, id);
                state.db.run(u"DELETE FROM organizations WHERE id = ?"_s, id);
            });
            return HttpReply::content(nullptr, "Organization deleted");
        });

    router.add(u"POST"_s, u"/organization/{id}/logo"_s, Access::Session,
               [&state](RouteContext &context) {
                   // The right is checked before the upload is parsed, so nothing is stored for a
                   // caller who may not edit.
                   requirePermission(requireMember(state.db, context.id(), context.userId()),
                                     "can_edit_organization");
                   // A form without a "file" part, or with two of them, ends in a 422 before an
                   // image is stored.
                   const QString url =
                       storeImage(state, requirePart(parseMultipart(context.request()), u"file"_s));
                   state.db.run(u"UPDATE organizations SET image_url = ?, updated_at = ? WHERE"
                                " id = ?"_s,
                                {url, state.nowText(), context.id()});
                   return organizationReply(state.db, context.id());
               });

    router.add(u"DELETE"_s, u"/organization/{id}/logo"_s, Access::Session,
               [&state](RouteContext &context) {
                   requirePermission(requireMember(state.db, context.id(), context.userId()),
                                     "can_edit_organization");
                   // Only the reference is cleared; this statement leaves the stored image itself
                   // alone.
                   state.db.run(u"UPDATE organizations SET image_url = NULL, updated_at = ?"
                                " WHERE id = ?"_s,
                                {state.nowText(), context.id()});
                   return organizationReply(state.db, context.id());
               });

    router.add(u"GET"_s, u"/organization/{id}/members"_s, Access::Session,
               [&state](RouteContext &context) {
                   // Membership is enough to read the list; no further right is asked for.
                   requireMember(state.db, context.id(), context.userId());
                   Json list = Json::array();
                   // Sorting the role downwards puts OWNER before MEMBER, as O comes after M; the
                   // rest follow in the order their rows were made. Members of every status are
                   // listed.
                   for (const QSqlRecord &row :
                        state.db.all(memberSelect() + u" WHERE m.organization_id = ? ORDER BY"
                                                      " m.role DESC, m.id"_s,
                                     {context.id()}))
                       list.push_back(memberJson(row));
                   return HttpReply::content(list);
               });

    // Invites a user who has already signed up. The checks run from the inviter's rights over the
    // input to the state of the invited user, and nothing is written until all have passed. The
    // new row is PENDING until that user accepts it through the status route.
    router.add(
        u"POST"_s, u"/organization/{id}/members"_s, Access::Session,
        [&state](RouteContext &context) {
            const qint64 organizationId = context.id();
            const Membership inviter = requireMember(state.db, organizationId, context.userId());
            requirePermission(inviter, "can_invite_members");
            const BodyReader body(context.body(),
                                  {"email", "can_edit_organization", "can_edit_songs",
                                   "can_edit_songbooks", "can_edit_setlists", "can_invite_members",
                                   "can_copy_out_of_organization"});
            // Lowercased because the lookup below compares the text as it is, which expects stored
            // addresses in lower case.
            const QString email = body.requiredText("email").trimmed().toLower();
            const QVariantList permissions = permissionValues(body);
            // Nobody but the owner hands out a right they do not hold themselves.
            for (qsizetype i = 0; i < permissions.size(); ++i) {
                // The index works for both lists because permissionValues keeps the order of
                // permissionKeys. Only a right set to true is checked: an inviter without
                // can_edit_songs may send false for it, but not true.
                if (permissions.at(i).toBool())
                    requirePermission(inviter, permissionKeys[i]);
            }
            const auto user = state.db.one(u"SELECT id FROM users WHERE email = ?"_s, {email});
            if (!user) {
                throw ApiError(404, u"ORG_USER_NOT_FOUND"_s,
                               u"Nobody has signed up with this e-mail"_s,
                               {{"email", email.toStdString()}});
            }
            const qint64 userId = user->value(0).toLongLong();
            const QSqlRecord organization = requireOrganization(state.db, organizationId);
            if (organization.value(u"owner_id"_s).toLongLong() == userId)
                throw ApiError(409, u"ORG_CANNOT_INVITE_OWNER"_s, u"That is the owner"_s);
            const auto existing = state.db.one(
                u"SELECT status FROM members WHERE organization_id = ? AND user_id = ?"_s,
                {organizationId, userId});
            // Only an open invitation or a current membership stands in the way. Someone who
            // declined, left, was removed or whose invitation was canceled can be invited again.
            if (existing &&
                (existing->value(0) == u"PENDING"_s || existing->value(0) == u"ACCEPTED"_s)) {
                throw ApiError(409, u"ORG_MEMBER_ALREADY_EXISTS"_s,
                               u"Already invited or a member"_s);
            }
            // A row left from an earlier membership is deleted first, so the new invitation starts
            // over with its own rights and without the old joined_at. For a first invitation the
            // DELETE matches nothing.
            state.db.transaction([&] {
                state.db.run(u"DELETE FROM members WHERE organization_id = ? AND"
                             " user_id = ?"_s,
                             {organizationId, userId});
                // Two ids and six flags fill the eight placeholders, the flags in the order of
                // permissionKeys.
                state.db.insert(u"INSERT INTO members (organization_id, user_id, status,"
                                " role, can_edit_organization, can_edit_songs,"
                                " can_edit_songbooks, can_edit_setlists,"
                                " can_invite_members, can_copy_out_of_organization)"
                                " VALUES (?, ?, 'PENDING', 'MEMBER', ?, ?, ?, ?, ?, ?)"_s,
                                QVariantList{organizationId, userId} + permissions);
            });
            return HttpReply::content(memberJson(memberRow(state.db, organizationId, userId)));
        });

    router.add(u"PUT"_s, u"/organization/{id}/members/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   const BodyReader body(context.body(), {"status"});
                   const QString text = body.requiredText("status");
                   const MemberStatus status = memberStatusFromString(text);
                   // Converting back and comparing catches text that is not a status as well as
                   // other spellings: lower-case "accepted" is refused, since the wire form is
                   // upper case.
                   if (wireForm(status) != text)
                       throw validationError(u"status"_s, u"Unknown status"_s);
                   // The caller comes third and the target fourth. Swapping them would apply the
                   // rules for one's own row to somebody else's.
                   changeStatus(state, context.id(0), context.userId(), context.id(1), status);
                   return HttpReply::content(
                       memberJson(memberRow(state.db, context.id(0), context.id(1))));
               });

    router.add(u"PUT"_s, u"/organization/{id}/members/{id}/permissions"_s, Access::Session,
               [&state](RouteContext &context) {
                   if (!requireMember(state.db, context.id(0), context.userId()).owner)
                       throw ApiError(403, u"ORG_OWNER_ONLY"_s, u"Only the owner may do this"_s);
                   const BodyReader body(context.body(),
                                         {"can_edit_organization", "can_edit_songs",
                                          "can_edit_songbooks", "can_edit_setlists",
                                          "can_invite_members", "can_copy_out_of_organization"});
                   // All six flags are needed, as the statement below overwrites all of them.
                   const QVariantList permissions = permissionValues(body);
                   // Called for its 404, since an UPDATE that matches no row would pass without an
                   // error.
                   memberRow(state.db, context.id(0), context.id(1));
                   // The role condition protects the owner's rights: aimed at the owner, the
                   // request changes nothing and the reply shows the row as it was.
                   state.db.run(u"UPDATE members SET can_edit_organization = ?, can_edit_songs ="
                                " ?, can_edit_songbooks = ?, can_edit_setlists = ?,"
                                " can_invite_members = ?, can_copy_out_of_organization = ?"
                                " WHERE organization_id = ? AND user_id = ? AND role <> 'OWNER'"_s,
                                permissions + QVariantList{context.id(0), context.id(1)});
                   return HttpReply::content(
                       memberJson(memberRow(state.db, context.id(0), context.id(1))));
               });

    // Deletes the row outright, unlike the status route, which keeps it as REMOVED. Afterwards the
    // user is no longer in the member list, and asking for the row gives a 404.
    router.add(u"DELETE"_s, u"/organization/{id}/members/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   const Membership manager =
                       requireMember(state.db, context.id(0), context.userId());
                   // The same two rights that changeStatus asks for when it sets REMOVED; keep
                   // them alike.
                   requirePermission(manager, "can_invite_members");
                   requirePermission(manager, "can_edit_organization");
                   const QSqlRecord row = memberRow(state.db, context.id(0), context.id(1));
                   if (row.value(u"role"_s) == u"OWNER"_s)
                       throw ApiError(403, u"ORG_OWNER_ONLY"_s, u"The owner cannot be removed"_s);
                   // Has to be taken before the delete, because it records what the user could
                   // read while still a member. The call after the delete gets this earlier list.
                   const QList<qint64> readable = readableConversations(state, context.id(1));
                   state.db.run(u"DELETE FROM members WHERE organization_id = ? AND user_id = ?"_s,
                                {context.id(0), context.id(1)});
                   reportChatAccessLoss(state, context.id(1), readable);
                   return HttpReply::content(nullptr, "Member removed");
               });

    router.add(u"GET"_s, u"/organization/{id}/background-images"_s, Access::Session,
               [&state](RouteContext &context) {
                   requireMember(state.db, context.id(), context.userId());
                   Json list = Json::array();
                   for (const QSqlRecord &row : state.db.all(
                            u"SELECT * FROM background_images WHERE organization_id = ? ORDER BY"
                            " id"_s,
                            {context.id()}))
                       list.push_back(backgroundImageJson(row, state.baseUrl));
                   return HttpReply::content(list);
               });

    router.add(u"POST"_s, u"/organization/{id}/background-images"_s, Access::Session,
               [&state](RouteContext &context) {
                   requirePermission(requireMember(state.db, context.id(), context.userId()),
                                     "can_edit_organization");
                   const QList<FormPart> parts = parseMultipart(context.request());
                   // A missing "name" part gives the 422 of requirePart; one that is sent but
                   // blank gives MEDIA_NAME_REQUIRED below. Both are settled before the file is
                   // stored.
                   const QString name =
                       QString::fromUtf8(requirePart(parts, u"name"_s).data).trimmed();
                   if (name.isEmpty())
                       throw ApiError(422, u"MEDIA_NAME_REQUIRED"_s, u"The image needs a name"_s);
                   const FormPart file = requirePart(parts, u"file"_s);
                   const QString url = storeImage(state, file);
                   // Relies on the address ending in the image's id: ".../media/7" gives 7. If
                   // storeImage returned another form, the conversion would give 0.
                   const qint64 imageId = url.section(u'/', -1).toLongLong();
                   // The content type is copied from the stored image, not from what the form
                   // claims, which is why imageId is bound twice. The extension does come from the
                   // client's file name: "Stage.Old.PNG" gives png.
                   const qint64 id = state.db.insert(
                       u"INSERT INTO background_images (organization_id, name, extension,"
                       " content_type, size_bytes, image_id, uploaded_by_user_id, created_at)"
                       " VALUES (?, ?, ?, (SELECT content_type FROM images WHERE id = ?), ?, ?,"
                       " ?, ?)"_s,
                       {context.id(), name, QFileInfo(file.fileName).suffix().toLower(), imageId,
                        file.data.size(), imageId, context.userId(), state.nowText()});
                   return HttpReply::content(backgroundImageJson(
                       *state.db.one(u"SELECT * FROM background_images WHERE id = ?"_s, {id}),
                       state.baseUrl));
               });

    router.add(u"DELETE"_s, u"/organization/{id}/background-images/{id}"_s, Access::Session,
               [&state](RouteContext &context) {
                   requirePermission(requireMember(state.db, context.id(0), context.userId()),
                                     "can_edit_organization");
                   // The image comes first to match the placeholders of both statements, the
                   // reverse of the order in the path.
                   const QVariantList ids{context.id(1), context.id(0)};
                   // Asking for the organisation too makes an image of another organisation a 404,
                   // although its id exists.
                   if (!state.db.one(u"SELECT id FROM background_images WHERE id = ? AND"
                                     " organization_id = ?"_s,
                                     ids))
                       throw ApiError(404, u"MEDIA_NOT_FOUND"_s, u"No such image"_s);
                   state.db.run(u"DELETE FROM background_images WHERE id = ? AND"
                                " organization_id = ?"_s,
                                ids);
                   return HttpReply::content(nullptr, "Image deleted");
               });
}

} // namespace melodeck::standin
