/*
 * Holds the chat rules over the database: who may read or write a conversation, what may be shared
 * in it, and the JSON a viewer gets. A conversation is of type "ORG", "SETLIST" or "DM", and that
 * type decides which of its id columns count and which access rule applies. The require functions
 * throw ApiError on refusal, so a normal return is the permission. Organization conversations are
 * created on demand, which means that listing a user's conversations can also write. The JSON
 * builders take a viewer id because titles, the direct peer, unread counts and attachment access
 * depend on who is looking.
 */
#include "chat_store.h"

#include "access.h"
#include "api_error.h"
#include "setlist_store.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Keeps SQL NULL apart from an empty text. A column the row does not have also gives null, since
// QSqlRecord returns an invalid variant for it.
Json textOrNull(const QSqlRecord &row, const char *column)
{
    const QVariant value = row.value(QLatin1StringView(column));
    return value.isNull() ? Json(nullptr) : Json(value.toString().toStdString());
}

// Without the null test a NULL column would turn into 0 and pass for an id.
std::optional<qint64> idOrNone(const QSqlRecord &row, const char *column)
{
    const QVariant value = row.value(QLatin1StringView(column));
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

QString typeOf(const QSqlRecord &conversation)
{
    return conversation.value(u"type"_s).toString();
}

// Only an ACCEPTED row counts; a membership in another status gives no access to chat.
bool isMember(Database &db, qint64 organizationId, qint64 userId)
{
    return db
        .one(u"SELECT 1 FROM members WHERE organization_id = ? AND user_id = ? AND status ="
             " 'ACCEPTED'"_s,
             {organizationId, userId})
        .has_value();
}

// Joins the members table to itself on the organization. One organization in which both are
// ACCEPTED is enough.
bool sharesOrganization(Database &db, qint64 a, qint64 b)
{
    return db.count(u"SELECT COUNT(*) FROM members x JOIN members y ON x.organization_id ="
                    " y.organization_id WHERE x.user_id = ? AND y.user_id = ? AND x.status ="
                    " 'ACCEPTED' AND y.status = 'ACCEPTED'"_s,
                    {a, b}) > 0;
}

std::optional<QSqlRecord> userRow(Database &db, qint64 userId)
{
    return db.one(u"SELECT * FROM users WHERE id = ?"_s, {userId});
}

// The row itself marks the user as deactivated: a row gives a value even if its time is NULL, and
// no row gives nullopt.
std::optional<QString> deactivatedAt(Database &db, qint64 userId)
{
    const auto row =
        db.one(u"SELECT deactivated_at FROM deactivated_users WHERE user_id = ?"_s, {userId});
    return row ? std::optional(row->value(0).toString()) : std::nullopt;
}

// For an id without a user row the result is just {"id": ...}, so old messages can still be shown;
// readers must expect the name fields to be absent.
Json senderJson(Database &db, qint64 userId)
{
    const auto user = userRow(db, userId);
    Json json{{"id", userId}};
    if (!user)
        return json;
    json["first_name"] = textOrNull(*user, "first_name");
    json["last_name"] = textOrNull(*user, "last_name");
    json["profile_photo_url"] = textOrNull(*user, "profile_photo_url");
    return json;
}

// With low 3 and high 8, viewer 3 gets 8 and viewer 8 gets 3. Someone who is neither would get 3,
// so the viewer has to be one of the two.
qint64 peerOf(const QSqlRecord &conversation, qint64 viewerId)
{
    const qint64 low = conversation.value(u"dm_low_user_id"_s).toLongLong();
    const qint64 high = conversation.value(u"dm_high_user_id"_s).toLongLong();
    return low == viewerId ? high : low;
}

// Why the two users of a direct conversation cannot write to each other, or nothing.
std::optional<std::pair<QString, QString>> dmRefusal(Database &db, qint64 userId, qint64 peerId)
{
    // Comes first, so a deactivated peer who also shares no organization is reported as
    // USER_DEACTIVATED. The second value of the pair is the time of deactivation; the other
    // refusal has none.
    if (const auto since = deactivatedAt(db, peerId))
        return std::pair(u"USER_DEACTIVATED"_s, *since);
    if (!sharesOrganization(db, userId, peerId))
        return std::pair(u"NO_SHARED_ORGANIZATION"_s, QString());
    return std::nullopt;
}

// The refusals share one status and code, so the reason in the details is what tells them apart.
ApiError dmUnavailable(const QString &reason)
{
    return ApiError(403, u"DM_NOT_AVAILABLE"_s, u"You cannot message this person"_s,
                    {{"reason", reason.toStdString()}});
}

// Returns the id of the row matching `where`, or of a new one. `where` and `insert` go into the
// SQL as they are, so they must be fixed text with changing values passed in the lists, in the
// order of the question marks.
qint64 findOrCreate(ServiceState &state, const QString &where, const QVariantList &values,
                    const QString &insert, const QVariantList &insertValues)
{
    if (const auto row = state.db.one(u"SELECT id FROM conversations WHERE "_s + where, values))
        return row->value(0).toLongLong();
    return state.db.insert(insert, insertValues);
}

QString conversationTitle(Database &db, const QSqlRecord &conversation, qint64 viewerId)
{
    const QString type = typeOf(conversation);
    if (type == "ORG"_L1) {
        const auto org = db.one(u"SELECT name FROM organizations WHERE id = ?"_s,
                                {conversation.value(u"organization_id"_s)});
        return org ? org->value(0).toString() : QString();
    }
    if (type == "SETLIST"_L1) {
        const auto set = db.one(u"SELECT title FROM setlists WHERE id = ?"_s,
                                {conversation.value(u"setlist_id"_s)});
        return set ? set->value(0).toString() : QString();
    }
    // A direct conversation is titled with the other person's name, so its two users see different
    // titles. trimmed() removes the space that is left over when one of the names is missing.
    const auto peer = userRow(db, peerOf(conversation, viewerId));
    return peer ? (peer->value(u"first_name"_s).toString() + u' ' +
                   peer->value(u"last_name"_s).toString())
                      .trimmed()
                : QString();
}

// Describes the shared item as it is now, not as it was when sent. If the item is gone, its type
// and id remain, the descriptive fields are absent and is_accessible is false. A type other than
// SONG and SONGBOOK is read as a set list.
Json attachmentJson(Database &db, const QSqlRecord &message, qint64 viewerId)
{
    const QString type = message.value(u"attachment_type"_s).toString();
    const qint64 id = message.value(u"attachment_id"_s).toLongLong();
    Json json{{"type", type.toStdString()}};
    std::optional<QSqlRecord> row;
    if (type == "SONG"_L1) {
        json["song_id"] = id;
        // A song marked as deleted counts as gone here, although its row still exists.
        row = db.one(u"SELECT * FROM songs WHERE id = ? AND deleted_at IS NULL"_s, {id});
        if (row) {
            json["title"] = textOrNull(*row, "title");
            json["author"] = textOrNull(*row, "artist");
            json["original_key"] = textOrNull(*row, "original_key");
        }
    } else if (type == "SONGBOOK"_L1) {
        json["songbook_id"] = id;
        row = db.one(u"SELECT * FROM songbooks WHERE id = ?"_s, {id});
        if (row) {
            json["title"] = textOrNull(*row, "name");
            json["cover_color"] = textOrNull(*row, "cover_color");
            json["cover_icon"] = textOrNull(*row, "cover_icon");
            json["song_count"] =
                db.count(u"SELECT COUNT(*) FROM songbook_songs WHERE songbook_id = ?"_s, {id});
        }
    } else {
        json["setlist_id"] = id;
        row = db.one(u"SELECT * FROM setlists WHERE id = ?"_s, {id});
        if (row) {
            json["title"] = textOrNull(*row, "title");
            json["performance_date"] = textOrNull(*row, "performance_date");
            json["set_type"] = textOrNull(*row, "set_type");
            json["song_count"] =
                db.count(u"SELECT COUNT(*) FROM setlist_songs WHERE setlist_id = ?"_s, {id});
        }
    }
    const std::optional<qint64> organization =
        row ? idOrNone(*row, "organization_id") : std::nullopt;
    if (organization) {
        json["organization_id"] = *organization;
        if (const auto org = db.one(u"SELECT name, image_url FROM organizations WHERE id = ?"_s,
                                    {*organization})) {
            json["organization_name"] = textOrNull(*org, "name");
            json["organization_image_url"] = textOrNull(*org, "image_url");
        }
    }
    // Needs an existing item, an organization and the viewer's accepted membership in it. A
    // personal item therefore gives false, even for its owner.
    json["is_accessible"] = organization && isMember(db, *organization, viewerId);
    return json;
}

// Groups the rows by emoji, in the order in which each emoji first appears. Rows A by user 1, B by
// user 2 and A by user 3 give A with count 2 and users 1 and 3, then B with count 1.
Json reactionsJson(Database &db, qint64 messageId)
{
    Json list = Json::array();
    const QList<QSqlRecord> rows =
        db.all(u"SELECT emoji, user_id FROM chat_reactions WHERE message_id = ? ORDER BY"
               " created_at, emoji, user_id"_s,
               {messageId});
    for (const QSqlRecord &row : rows) {
        const std::string emoji = row.value(0).toString().toStdString();
        auto entry = std::ranges::find_if(list, [&](const Json &e) { return e["emoji"] == emoji; });
        if (entry == list.end()) {
            list.push_back({{"emoji", emoji}, {"count", 0}, {"users", Json::array()}});
            // push_back() can invalidate iterators, so the new entry is fetched again from the
            // end.
            entry = list.end() - 1;
        }
        (*entry)["users"].push_back(senderJson(db, row.value(1).toLongLong()));
        (*entry)["count"] = (*entry)["users"].size();
    }
    return list;
}

// Leaves out the quoted message's own reply, so a chain of replies stops after one level. A quoted
// message without a row gives JSON null.
Json replyPreviewJson(Database &db, qint64 messageId, qint64 viewerId)
{
    const auto row = db.one(u"SELECT * FROM chat_messages WHERE id = ?"_s, {messageId});
    if (!row)
        return nullptr;
    // A deleted message keeps its row; its text is blanked and its attachment left out, here as in
    // chatMessageJson().
    const bool deleted = row->value(u"is_deleted"_s).toBool();
    Json json{{"id", messageId},
              {"sender", senderJson(db, row->value(u"sender_id"_s).toLongLong())},
              {"content", deleted ? "" : row->value(u"content"_s).toString().toStdString()},
              {"is_deleted", deleted},
              {"created_at", row->value(u"created_at"_s).toString().toStdString()}};
    if (!deleted && !row->value(u"attachment_type"_s).isNull())
        json["attachment"] = attachmentJson(db, *row, viewerId);
    return json;
}

} // namespace

// Tests only that the conversation exists. Code acting for a user goes through
// requireConversation().
QSqlRecord conversationRow(Database &db, qint64 conversationId)
{
    const auto row = db.one(u"SELECT * FROM conversations WHERE id = ?"_s, {conversationId});
    if (!row)
        throw ApiError(404, u"CONVERSATION_NOT_FOUND"_s, u"Conversation not found"_s);
    return *row;
}

// The read check for a conversation, also used when a socket subscribes and when conversations are
// listed. An unknown id gives 404 before any access rule is tried. The row is returned so that the
// caller need not load it again.
QSqlRecord requireConversation(Database &db, qint64 conversationId, qint64 userId)
{
    const QSqlRecord row = conversationRow(db, conversationId);
    const QString type = typeOf(row);
    if (type == "ORG"_L1) {
        if (!isMember(db, row.value(u"organization_id"_s).toLongLong(), userId))
            throw ApiError(403, u"CONVERSATION_FORBIDDEN"_s, u"Not a member"_s);
    } else if (type == "SETLIST"_L1) {
        const qint64 setlistId = row.value(u"setlist_id"_s).toLongLong();
        // An error thrown here goes to the caller unchanged. Being able to read the set is not
        // enough for its chat: the user must also own it or be listed as a participant, which the
        // next test covers.
        const QSqlRecord setlist = requireReadableSetlist(db, setlistId, userId);
        const bool owner = setlist.value(u"user_id"_s).toLongLong() == userId;
        if (!owner && !db.one(u"SELECT 1 FROM setlist_participants WHERE setlist_id = ? AND"
                              " user_id = ?"_s,
                              {setlistId, userId})) {
            throw ApiError(403, u"SETLIST_CHAT_NOT_PARTICIPANT"_s,
                           u"Only the set's participants take part in its chat"_s);
        }
    } else if (row.value(u"dm_low_user_id"_s).toLongLong() != userId &&
               row.value(u"dm_high_user_id"_s).toLongLong() != userId) {
        throw ApiError(403, u"CONVERSATION_FORBIDDEN"_s, u"Not your conversation"_s);
    }
    return row;
}

// Checks only what writing needs beyond reading, so requireConversation() has to pass first. ORG
// and SETLIST conversations have no further rule. A direct one stays readable but refuses new
// messages once the peer is deactivated or the two share no organization.
void requireWritableConversation(Database &db, const QSqlRecord &conversation, qint64 userId)
{
    if (typeOf(conversation) != "DM"_L1)
        return;
    if (const auto refusal = dmRefusal(db, userId, peerOf(conversation, userId)))
        throw dmUnavailable(refusal->first);
}

qint64 organizationConversation(ServiceState &state, qint64 organizationId, qint64 userId)
{
    // Comes before the lookup, so that a refused user neither learns the id nor causes a row to be
    // created.
    requireMember(state.db, organizationId, userId);
    return findOrCreate(state, u"type = 'ORG' AND organization_id = ?"_s, {organizationId},
                        u"INSERT INTO conversations (type, organization_id, created_at) VALUES"
                        " ('ORG', ?, ?)"_s,
                        {organizationId, state.nowText()});
}

qint64 setlistConversation(ServiceState &state, qint64 setlistId, qint64 userId)
{
    const QSqlRecord setlist = requireReadableSetlist(state.db, setlistId, userId);
    // Stored in the new row as well as the set's id; conversationJson() and
    // requireShareableAttachment() read the organization from the conversation, not from the set
    // list.
    const QVariant organization = setlist.value(u"organization_id"_s);
    if (organization.isNull()) {
        throw ApiError(422, u"SETLIST_CHAT_NOT_AVAILABLE"_s, u"Personal set lists have no chat"_s);
    }
    const qint64 id = findOrCreate(
        state, u"type = 'SETLIST' AND setlist_id = ?"_s, {setlistId},
        u"INSERT INTO conversations (type, organization_id, setlist_id, created_at) VALUES"
        " ('SETLIST', ?, ?, ?)"_s,
        {organization, setlistId, state.nowText()});
    // requireReadableSetlist() covers only reading the set. This adds the owner-or-participant
    // rule, and it needs a conversation id, so it follows the creation of the row.
    requireConversation(state.db, id, userId);
    return id;
}

void removeSetlistConversation(Database &db, qint64 setlistId)
{
    const auto conversation = db.one(
        u"SELECT id FROM conversations WHERE type = 'SETLIST' AND setlist_id = ?"_s, {setlistId});
    if (!conversation)
        return;
    const QVariant id = conversation->value(0);
    // Reactions are found through their messages, so they must be deleted before the messages are.
    // The conversation row goes last, after the rows that refer to it.
    db.run(u"DELETE FROM chat_reactions WHERE message_id IN (SELECT id FROM chat_messages WHERE"
           " conversation_id = ?)"_s,
           {id});
    db.run(u"DELETE FROM chat_messages WHERE conversation_id = ?"_s, {id});
    db.run(u"DELETE FROM chat_reads WHERE conversation_id = ?"_s, {id});
    db.run(u"DELETE FROM conversations WHERE id = ?"_s, {id});
}

qint64 directConversation(ServiceState &state, qint64 peerId, qint64 userId)
{
    if (peerId == userId)
        throw ApiError(422, u"DM_NOT_ELIGIBLE"_s, u"You cannot message yourself"_s);
    if (!userRow(state.db, peerId))
        throw ApiError(404, u"USER_NOT_FOUND"_s, u"User not found"_s);
    // The pair is stored in ascending order, so both users reach the same row: 8 writing to 3 and
    // 3 writing to 8 both look for (3, 8). Code that inserts a direct conversation must keep this
    // order.
    const qint64 low = std::min(peerId, userId);
    const qint64 high = std::max(peerId, userId);
    if (const auto row = state.db.one(u"SELECT id FROM conversations WHERE type = 'DM' AND"
                                      " dm_low_user_id = ? AND dm_high_user_id = ?"_s,
                                      {low, high}))
        return row->value(0).toLongLong();
    // Tested only when there is no conversation yet. An existing one is still opened after the
    // peer was deactivated, and requireWritableConversation() then stops new messages.
    if (const auto refusal = dmRefusal(state.db, userId, peerId))
        throw dmUnavailable(refusal->first);
    return state.db.insert(u"INSERT INTO conversations (type, dm_low_user_id, dm_high_user_id,"
                           " created_at) VALUES ('DM', ?, ?, ?)"_s,
                           {low, high, state.nowText()});
}

// The people who belong to the conversation; conversationJson() takes participants_count from the
// length of this list.
QList<qint64> conversationUsers(Database &db, const QSqlRecord &conversation)
{
    const QString type = typeOf(conversation);
    QList<qint64> users;
    if (type == "DM"_L1) {
        users = {conversation.value(u"dm_low_user_id"_s).toLongLong(),
                 conversation.value(u"dm_high_user_id"_s).toLongLong()};
    } else if (type == "ORG"_L1) {
        for (const QSqlRecord &row :
             db.all(u"SELECT user_id FROM members WHERE organization_id = ? AND status ="
                    " 'ACCEPTED' ORDER BY user_id"_s,
                    {conversation.value(u"organization_id"_s)}))
            users.append(row.value(0).toLongLong());
    } else {
        const qint64 setlistId = conversation.value(u"setlist_id"_s).toLongLong();
        // UNION drops duplicates, so an owner who is also listed as a participant appears once.
        // ORDER BY 1 sorts by the only column, the user id.
        for (const QSqlRecord &row :
             db.all(u"SELECT user_id FROM setlists WHERE id = ? UNION SELECT user_id FROM"
                    " setlist_participants WHERE setlist_id = ? ORDER BY 1"_s,
                    {setlistId, setlistId}))
            users.append(row.value(0).toLongLong());
    }
    return users;
}

QList<QSqlRecord> conversationsOf(ServiceState &state, qint64 userId)
{
    // Creates the missing conversations of the user's organizations, so each of them is listed
    // even if nobody has opened its chat. Set list and direct conversations appear only once
    // something else has created them.
    for (const qint64 organization : memberOrganizationIds(state.db, userId))
        organizationConversation(state, organization, userId);
    QList<QSqlRecord> visible;
    // Each row goes through requireConversation(), so the list follows the same rule as opening a
    // conversation. A refusal is the normal way to skip a row here, not a failure.
    for (const QSqlRecord &row : state.db.all(u"SELECT * FROM conversations ORDER BY id"_s)) {
        try {
            requireConversation(state.db, row.value(u"id"_s).toLongLong(), userId);
            visible.append(row);
        } catch (const ApiError &) {
            // Not this user's.
        }
    }
    return visible;
}

// Goes through conversationsOf() and so may insert organization conversations as well.
QList<qint64> readableConversations(ServiceState &state, qint64 userId)
{
    QList<qint64> ids;
    for (const QSqlRecord &row : conversationsOf(state, userId))
        ids.append(row.value(u"id"_s).toLongLong());
    return ids;
}

// `before` is the user's readableConversations() taken ahead of a change, and this runs after it.
// With 1, 4 and 6 before and 1 and 6 now, conversation 4 is reported as lost. Conversations gained
// in between are not reported.
void reportChatAccessLoss(ServiceState &state, qint64 userId, const QList<qint64> &before)
{
    const QList<qint64> after = readableConversations(state, userId);
    QList<qint64> conversations;
    QList<qint64> setlists;
    for (const qint64 id : before) {
        if (after.contains(id))
            continue;
        conversations.append(id);
        // Throws for a conversation that no longer exists, so the lost ones must still have their
        // rows when this runs.
        const QSqlRecord row = conversationRow(state.db, id);
        // Only set list conversations add an entry, so the two lists can differ in length and must
        // not be read in parallel.
        if (const auto setlist = idOrNone(row, "setlist_id"))
            setlists.append(*setlist);
    }
    // The callback is optional; without one, or with nothing lost, the call has no effect beyond
    // what readableConversations() does.
    if (!conversations.isEmpty() && state.chatAccessLost)
        state.chatAccessLost(userId, conversations, setlists);
}

QSqlRecord requireMessage(Database &db, qint64 conversationId, qint64 messageId)
{
    // Both ids are in the query, so a message of another conversation gives 404 just like an
    // unknown one. A message marked as deleted is still returned.
    const auto row = db.one(u"SELECT * FROM chat_messages WHERE id = ? AND conversation_id = ?"_s,
                            {messageId, conversationId});
    if (!row)
        throw ApiError(404, u"CHAT_MESSAGE_NOT_FOUND"_s, u"Message not found"_s);
    return *row;
}

qint64 unreadCount(Database &db, qint64 conversationId, qint64 userId)
{
    const auto read =
        db.one(u"SELECT last_read_at FROM chat_reads WHERE conversation_id = ? AND user_id = ?"_s,
               {conversationId, userId});
    // The user's own messages and deleted ones do not count, and neither does one created exactly
    // at last_read_at. The times are compared as text, which gives the right order only while they
    // are all stored in one format.
    return db.count(u"SELECT COUNT(*) FROM chat_messages WHERE conversation_id = ? AND"
                    " sender_id <> ? AND is_deleted = 0 AND created_at > ?"_s,
                    {conversationId, userId, read ? read->value(0).toString() : u""_s});
}

Json conversationJson(Database &db, const QSqlRecord &conversation, qint64 viewerId)
{
    const qint64 id = conversation.value(u"id"_s).toLongLong();
    const QString type = typeOf(conversation);
    Json json{{"conversation_id", id},
              {"type", type.toStdString()},
              {"title", conversationTitle(db, conversation, viewerId).toStdString()}};
    // The organization column is not filled for a DM, and toLongLong() would turn its NULL into 0,
    // so the key is left out instead.
    if (type != "DM"_L1)
        json["organization_id"] = conversation.value(u"organization_id"_s).toLongLong();
    if (const auto setlist = idOrNone(conversation, "setlist_id"))
        json["setlist_id"] = *setlist;
    const QList<qint64> users = conversationUsers(db, conversation);
    if (type == "DM"_L1) {
        const qint64 peer = peerOf(conversation, viewerId);
        json["peer"] = senderJson(db, peer);
        // Worked out from the viewer's side, with the same function that guards writing, so
        // is_available agrees with what requireWritableConversation() allows.
        const auto refusal = dmRefusal(db, viewerId, peer);
        Json availability{{"is_available", !refusal},
                          {"reason", refusal ? refusal->first.toStdString() : "AVAILABLE"}};
        // dmRefusal() supplies a time only for USER_DEACTIVATED, so NO_SHARED_ORGANIZATION goes
        // out without changed_at.
        if (refusal && !refusal->second.isEmpty())
            availability["changed_at"] = refusal->second.toStdString();
        json["dm_availability"] = availability;
    }
    json["participants_count"] = users.size();
    json["unread_count"] = unreadCount(db, id, viewerId);
    // The fallback for a conversation without messages; the newest message replaces it below.
    QString lastActivity = conversation.value(u"created_at"_s).toString();
    if (const auto last = db.one(u"SELECT * FROM chat_messages WHERE conversation_id = ? ORDER"
                                 " BY id DESC LIMIT 1"_s,
                                 {id})) {
        const bool deleted = last->value(u"is_deleted"_s).toBool();
        // A deleted message can still be the last one: it is shown with is_deleted true, blank
        // text and no attachment. Longer text is cut after 120 UTF-16 units, with nothing added to
        // mark the cut.
        Json preview{{"id", last->value(u"id"_s).toLongLong()},
                     {"content_preview",
                      deleted ? "" : last->value(u"content"_s).toString().left(120).toStdString()},
                     {"sender", senderJson(db, last->value(u"sender_id"_s).toLongLong())},
                     {"is_deleted", deleted},
                     {"created_at", last->value(u"created_at"_s).toString().toStdString()}};
        if (!deleted && !last->value(u"attachment_type"_s).isNull())
            preview["attachment"] = attachmentJson(db, *last, viewerId);
        json["last_message"] = preview;
        lastActivity = last->value(u"created_at"_s).toString();
    }
    json["last_activity_at"] = lastActivity.toStdString();
    return json;
}

// Builds the message as one viewer sees it, so the result must not be reused for another user. A
// deleted message keeps its id, sender, times and reply link, while its text is blank, its
// attachment absent and its reactions empty.
Json chatMessageJson(Database &db, const QSqlRecord &message, qint64 viewerId)
{
    const qint64 id = message.value(u"id"_s).toLongLong();
    const bool deleted = message.value(u"is_deleted"_s).toBool();
    Json json{{"id", id},
              {"conversation_id", message.value(u"conversation_id"_s).toLongLong()},
              {"item_type", "MESSAGE"},
              {"sender", senderJson(db, message.value(u"sender_id"_s).toLongLong())},
              {"content", deleted ? "" : message.value(u"content"_s).toString().toStdString()},
              {"created_at", message.value(u"created_at"_s).toString().toStdString()},
              {"edited_at", textOrNull(message, "edited_at")},
              {"is_deleted", deleted}};
    if (!deleted && !message.value(u"attachment_type"_s).isNull())
        json["attachment"] = attachmentJson(db, message, viewerId);
    // The id is sent even when the quoted message has no row; reply_to_message is then null.
    if (const auto reply = idOrNone(message, "reply_to_message_id")) {
        json["reply_to_message_id"] = *reply;
        json["reply_to_message"] = replyPreviewJson(db, *reply, viewerId);
    }
    json["reactions"] = deleted ? Json::array() : reactionsJson(db, id);
    return json;
}

// The checks run from the item to the sender to the conversation, and the first that fails decides
// the error. For an item of organization 5 shared in a chat of organization 2, a sender outside 5
// gets SENDER_NO_ACCESS and a member of 5 gets DIFFERENT_ORGANIZATION.
void requireShareableAttachment(Database &db, const QSqlRecord &conversation, qint64 senderId,
                                const QString &type, qint64 itemId)
{
    const auto forbidden = [](const char *reason) {
        return ApiError(403, u"CHAT_ATTACHMENT_FORBIDDEN"_s, u"This item cannot be shared here"_s,
                        {{"reason", reason}});
    };
    // Table names cannot be bound as values. Only these three literals can reach the SQL, whatever
    // `type` holds; a type other than SONG and SONGBOOK is looked up as a set list.
    const QString table = type == "SONG"_L1       ? u"songs"_s
                          : type == "SONGBOOK"_L1 ? u"songbooks"_s
                                                  : u"setlists"_s;
    const QString alive = type == "SONG"_L1 ? u" AND deleted_at IS NULL"_s : QString();
    const auto row =
        db.one(u"SELECT organization_id FROM "_s + table + u" WHERE id = ?"_s + alive, {itemId});
    if (!row)
        throw ApiError(404, u"CHAT_ATTACHMENT_NOT_FOUND"_s, u"The item does not exist"_s);
    // An item without an organization cannot be shared, not even by its owner.
    if (row->value(0).isNull())
        throw forbidden("PERSONAL_ITEM");
    const qint64 organization = row->value(0).toLongLong();
    if (!isMember(db, organization, senderId))
        throw forbidden("SENDER_NO_ACCESS");
    // A DM belongs to no organization, so there the sender's own membership is enough. Whether the
    // peer can open the item shows later in is_accessible of attachmentJson().
    if (typeOf(conversation) != "DM"_L1 &&
        conversation.value(u"organization_id"_s).toLongLong() != organization)
        throw forbidden("DIFFERENT_ORGANIZATION");
}

QString readChatTime(const QString &text, const QString &field)
{
    // Neither test is enough alone: the pattern demands seconds and the final Z but would let
    // month 13 through, while isValid() refuses that month but not a time with another offset. Up
    // to six decimals are accepted, though QDateTime holds only milliseconds.
    static const QRegularExpression form(
        u"^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d{1,6})?Z$"_s);
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!form.match(text).hasMatch() || !time.isValid())
        throw validationError(field, field + u" must be a UTC time ending in Z"_s);
    return ServiceState::isoText(time);
}

// Returns 0 when there is no such user; writeAsChatPeer() relies on no membership having that id.
qint64 peerUserId(ServiceState &state)
{
    const auto row = state.db.one(u"SELECT id FROM users WHERE email = 'jonas@melodeck.test'"_s);
    return row ? row->value(0).toLongLong() : 0;
}

// Writes into the existing organization conversation with the lowest id that the peer belongs to,
// and returns the conversation id and message id, in that order. It creates no conversation and
// sends no event itself.
std::optional<std::pair<qint64, qint64>> writeAsChatPeer(ServiceState &state)
{
    const qint64 peer = peerUserId(state);
    const auto conversation = state.db.one(u"SELECT c.id FROM conversations c JOIN members m ON"
                                           " m.organization_id = c.organization_id WHERE c.type ="
                                           " 'ORG' AND m.user_id = ? AND m.status = 'ACCEPTED'"
                                           " ORDER BY c.id LIMIT 1"_s,
                                           {peer});
    if (!conversation)
        return std::nullopt;
    const qint64 conversationId = conversation->value(0).toLongLong();
    // Counted before the insert and over all senders, deleted messages included: with 3 messages
    // present the new text says "Note 4".
    const qint64 count = state.db.count(
        u"SELECT COUNT(*) FROM chat_messages WHERE conversation_id = ?"_s, {conversationId});
    const qint64 id = state.db.insert(
        u"INSERT INTO chat_messages (conversation_id, sender_id,"
        " content, created_at) VALUES (?, ?, ?, ?)"_s,
        {conversationId, peer, u"Note %1 from Jonas"_s.arg(count + 1), state.nowText()});
    return std::pair(conversationId, id);
}

// Fills the chat tables with sample data. It does nothing if any conversation exists, so a second
// call adds nothing, or if there are fewer than two users to talk to each other.
void seedChat(ServiceState &state, int extraMessages)
{
    Database &db = state.db;
    if (db.count(u"SELECT COUNT(*) FROM conversations"_s) > 0 ||
        db.count(u"SELECT COUNT(*) FROM users"_s) < 2)
        return;
    // Messages are placed one minute apart from here, so up to 2880 of them fit before the
    // present.
    const QDateTime start = state.now().addDays(-2);
    const auto userId = [&](const char *email) {
        const auto row =
            db.one(u"SELECT id FROM users WHERE email = ?"_s, {QString::fromLatin1(email)});
        return row ? row->value(0).toLongLong() : 0;
    };
    const qint64 mara = userId("mara@melodeck.test");
    const qint64 jonas = userId("jonas@melodeck.test");
    db.transaction([&] {
        const qint64 ines = db.insert(
            u"INSERT INTO users (email, first_name, last_name, created_at) VALUES (?, ?, ?, ?)"_s,
            {u"ines@melodeck.test"_s, u"Ines"_s, u"Holm"_s, ServiceState::isoText(start)});
        // One hour after the start. With no extra messages and all four conversations present,
        // this user's message is the sixth, at minute 6, and so lies before the deactivation.
        db.run(u"INSERT INTO deactivated_users (user_id, deactivated_at) VALUES (?, ?)"_s,
               {ines, ServiceState::isoText(start.addSecs(3600))});
        const auto choir = db.one(u"SELECT id FROM organizations ORDER BY id LIMIT 1"_s);
        const auto evensong = db.one(u"SELECT id, organization_id FROM setlists WHERE"
                                     " organization_id IS NOT NULL ORDER BY id LIMIT 1"_s);
        const auto conversation = [&](const QString &type, QVariant organization, QVariant setlist,
                                      QVariant low, QVariant high) {
            return db.insert(
                u"INSERT INTO conversations (type, organization_id, setlist_id,"
                " dm_low_user_id, dm_high_user_id, created_at) VALUES (?, ?, ?, ?,"
                " ?, ?)"_s,
                {type, organization, setlist, low, high, ServiceState::isoText(start)});
        };
        // A null of integer type, bound as SQL NULL for the id columns that a conversation's type
        // does not use.
        const QVariant none(QMetaType::fromType<qint64>());
        // Shared by all conversations, so a later insert also has a later time. That keeps order
        // by id, which conversationJson() uses for the last message, in step with order by
        // created_at.
        int minute = 0;
        const auto say = [&](qint64 conversationId, qint64 sender, const QString &text) {
            db.insert(u"INSERT INTO chat_messages (conversation_id, sender_id, content,"
                      " created_at) VALUES (?, ?, ?, ?)"_s,
                      {conversationId, sender, text,
                       ServiceState::isoText(start.addSecs(60 * ++minute))});
        };
        if (choir) {
            const qint64 id = conversation(u"ORG"_s, choir->value(0), none, none, none);
            say(id, mara, u"Welcome to the choir's chat."_s);
            say(id, jonas, u"Thanks! Are we rehearsing the Magnificat on Thursday?"_s);
            say(id, mara, u"Yes, from bar 40 on."_s);
            // The two senders take turns, odd numbers going to `jonas` and even ones to `mara`. A
            // count of zero or less adds nothing.
            for (int i = 1; i <= extraMessages; ++i)
                say(id, i % 2 ? jonas : mara, u"Message %1"_s.arg(i));
        }
        if (evensong) {
            const qint64 id =
                conversation(u"SETLIST"_s, evensong->value(1), evensong->value(0), none, none);
            say(id, jonas, u"I can bring the music stands."_s);
        }
        // min and max keep the ascending pair that directConversation() looks for; stored the
        // other way round, the row would not be found and a second one would be made.
        const qint64 dm =
            conversation(u"DM"_s, none, none, std::min(mara, jonas), std::max(mara, jonas));
        say(dm, jonas, u"Do you have the alto part of the anthem?"_s);
        // Inserted directly because directConversation() refuses a new conversation with a
        // deactivated user. It gives the data a direct chat that can be read but not written to.
        const qint64 gone =
            conversation(u"DM"_s, none, none, std::min(mara, ines), std::max(mara, ines));
        say(gone, ines, u"See you at the concert!"_s);
    });
}

} // namespace melodeck::standin
