/*
 * Opens one SQLite file through Qt SQL, brings its tables, indexes and triggers up to the schema
 * below, and gives the rest of the program short calls for running statements on it. Queries pass
 * through run(), which prepares, binds and executes, and turns a failure into an exception; one(),
 * all(), insert(), count() and the meta calls are thin layers over it. Transactions nest by a
 * depth counter, so a function may open its own inside a caller's. The schema declares no foreign
 * keys: ids that point to other tables are plain integers, and apart from the admin counts and
 * facts, which triggers keep, dependent rows are the callers' business. The free functions at the
 * end convert between nullable columns, optionals and JSON.
 */
#include "database.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QUuid>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// An id the wire carries is never given twice: without AUTOINCREMENT, SQLite gives the next
// row the highest id there is, that of the row deleted last among them, so a link, a cache or
// a permission held for the old row would meet the new one.
const char *const schema[] = {
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " email TEXT NOT NULL UNIQUE, first_name TEXT, last_name TEXT, language_code TEXT NOT NULL"
    " DEFAULT 'en', profile_photo_url TEXT, app_settings TEXT, admin INTEGER NOT NULL DEFAULT 0,"
    " created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS otp_codes (email TEXT PRIMARY KEY, code TEXT NOT NULL,"
    " expires_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " user_id INTEGER NOT NULL, access_token TEXT NOT NULL UNIQUE, access_expires_at TEXT NOT"
    " NULL, refresh_token TEXT NOT NULL UNIQUE, revoked INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS organizations (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL, owner_id INTEGER NOT NULL, organization_type TEXT NOT NULL, image_url"
    " TEXT, created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS members (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " organization_id INTEGER NOT NULL, user_id INTEGER NOT NULL, status TEXT NOT NULL, role TEXT"
    " NOT NULL, joined_at TEXT, can_edit_organization INTEGER NOT NULL DEFAULT 0, can_edit_songs"
    " INTEGER NOT NULL DEFAULT 0, can_edit_songbooks INTEGER NOT NULL DEFAULT 0, can_edit_setlists"
    " INTEGER NOT NULL DEFAULT 0, can_invite_members INTEGER NOT NULL DEFAULT 0,"
    " can_copy_out_of_organization INTEGER NOT NULL DEFAULT 0, UNIQUE (organization_id, user_id))",
    "CREATE TABLE IF NOT EXISTS background_images (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " organization_id INTEGER NOT NULL, name TEXT NOT NULL, extension TEXT, content_type TEXT,"
    " size_bytes INTEGER, image_id INTEGER NOT NULL, uploaded_by_user_id INTEGER, created_at TEXT"
    " NOT NULL)",
    "CREATE TABLE IF NOT EXISTS venues (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " organization_id INTEGER NOT NULL, name TEXT NOT NULL, address TEXT, created_at TEXT NOT"
    " NULL, updated_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS images (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " content_type TEXT NOT NULL, bytes BLOB NOT NULL)",
    "CREATE TABLE IF NOT EXISTS songs (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " title TEXT NOT NULL, alternative_title TEXT, content TEXT NOT NULL, artist TEXT, tempo_bpm"
    " INTEGER, time_signature TEXT, description TEXT, note TEXT, original_key TEXT, tone_range_low"
    " TEXT, tone_range_high TEXT, audio_url TEXT, user_id INTEGER NOT NULL, organization_id"
    " INTEGER, original_song_id INTEGER, tags TEXT NOT NULL DEFAULT '[]', is_favorite INTEGER NOT"
    " NULL DEFAULT 0, version INTEGER NOT NULL DEFAULT 1, chord_validation TEXT, created_at TEXT"
    " NOT NULL, updated_at TEXT NOT NULL, deleted_at TEXT)",
    "CREATE INDEX IF NOT EXISTS songs_by_owner ON songs (organization_id, user_id, deleted_at)",
    "CREATE INDEX IF NOT EXISTS songs_by_title ON songs (title COLLATE NOCASE)",
    "CREATE TABLE IF NOT EXISTS song_opens (song_id INTEGER NOT NULL, user_id INTEGER NOT NULL,"
    " opened_at TEXT NOT NULL, PRIMARY KEY (song_id, user_id))",
    "CREATE TABLE IF NOT EXISTS song_settings (song_id INTEGER NOT NULL, user_id INTEGER NOT NULL,"
    " settings TEXT NOT NULL, updated_at TEXT NOT NULL, PRIMARY KEY (song_id, user_id))",
    "CREATE TABLE IF NOT EXISTS songbooks (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL, cover_color TEXT, cover_icon TEXT, cover_image_url TEXT, user_id INTEGER"
    " NOT NULL, organization_id INTEGER, created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS songbook_songs (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " songbook_id INTEGER NOT NULL, song_id INTEGER NOT NULL, order_index INTEGER NOT NULL,"
    " added_at TEXT NOT NULL, UNIQUE (songbook_id, song_id))",
    "CREATE INDEX IF NOT EXISTS songbook_songs_by_song ON songbook_songs (song_id)",
    "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " user_id INTEGER NOT NULL, notification_type TEXT NOT NULL, title TEXT NOT NULL, message TEXT"
    " NOT NULL, data TEXT NOT NULL DEFAULT '{}', read_at TEXT, created_at TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS notifications_by_user ON notifications (user_id, created_at)",
    "CREATE TABLE IF NOT EXISTS notification_preferences (user_id INTEGER NOT NULL,"
    " preference_group TEXT NOT NULL, push_enabled INTEGER NOT NULL, inbox_enabled INTEGER NOT"
    " NULL, PRIMARY KEY (user_id, preference_group))",
    "CREATE TABLE IF NOT EXISTS device_tokens (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " user_id INTEGER NOT NULL, fcm_token TEXT NOT NULL, platform TEXT NOT NULL, device_label"
    " TEXT, last_seen_at TEXT NOT NULL, created_at TEXT NOT NULL, UNIQUE (user_id, fcm_token))",
    // The push messages the service sent, one per device token (the message as JSON).
    "CREATE TABLE IF NOT EXISTS notification_pushes (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " user_id INTEGER NOT NULL, fcm_token TEXT NOT NULL, notification_id INTEGER NOT NULL, message"
    " TEXT NOT NULL, sent_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS announcements (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " kind TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL, image_url TEXT, cta_label TEXT,"
    " action TEXT NOT NULL DEFAULT '{}', starts_at TEXT NOT NULL, ends_at TEXT, pinned INTEGER NOT"
    " NULL DEFAULT 0)",
    // The admin side of an announcement (language maps and audience as JSON texts).
    "CREATE TABLE IF NOT EXISTS announcement_admin (announcement_id INTEGER PRIMARY KEY,"
    " slug TEXT NOT NULL UNIQUE, enabled INTEGER NOT NULL, priority INTEGER NOT NULL,"
    " title TEXT NOT NULL, body TEXT NOT NULL, cta_label TEXT, audience TEXT, push_at TEXT,"
    " push_sent_at TEXT, test_started_at TEXT, test_push TEXT, translation_status TEXT,"
    " translation_requested_at TEXT, created_by INTEGER, created_at TEXT NOT NULL,"
    " updated_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS announcement_marks (announcement_id INTEGER NOT NULL,"
    " user_id INTEGER NOT NULL, seen INTEGER NOT NULL DEFAULT 0, dismissed INTEGER NOT NULL"
    " DEFAULT 0, home_dismissed INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (announcement_id, user_id))",
    "CREATE TABLE IF NOT EXISTS setlists (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " title TEXT NOT NULL, performance_date TEXT, reminder_minutes_before INTEGER, venue_id"
    " INTEGER, user_id INTEGER NOT NULL, organization_id INTEGER, set_type TEXT NOT NULL,"
    " created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS setlist_songs (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " setlist_id INTEGER NOT NULL, song_id INTEGER NOT NULL, order_index INTEGER NOT NULL,"
    " transpose_steps INTEGER NOT NULL DEFAULT 0, added_at TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS setlist_songs_by_set ON setlist_songs (setlist_id)",
    "CREATE TABLE IF NOT EXISTS setlist_participants (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " setlist_id INTEGER NOT NULL, user_id INTEGER NOT NULL, created_at TEXT NOT NULL, UNIQUE"
    " (setlist_id, user_id))",
    "CREATE TABLE IF NOT EXISTS setlist_song_settings (setlist_id INTEGER NOT NULL,"
    " song_id INTEGER NOT NULL, user_id INTEGER NOT NULL, settings TEXT NOT NULL,"
    " updated_at TEXT NOT NULL, PRIMARY KEY (setlist_id, song_id, user_id))",
    "CREATE TABLE IF NOT EXISTS song_imports (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " user_id INTEGER NOT NULL, organization_id INTEGER, source_type TEXT NOT NULL, kind TEXT NOT"
    " NULL, status TEXT NOT NULL, source_filename TEXT, created_at TEXT NOT NULL, started_at TEXT,"
    " completed_at TEXT)",
    "CREATE INDEX IF NOT EXISTS song_imports_by_user ON song_imports (user_id, created_at)",
    "CREATE TABLE IF NOT EXISTS song_import_items (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " import_id INTEGER NOT NULL, position INTEGER NOT NULL, source_kind TEXT NOT NULL,"
    " source_filename TEXT, status TEXT NOT NULL, progress_stage TEXT NOT NULL, payload BLOB,"
    " error_code TEXT, error_message TEXT, results TEXT, failed_once INTEGER NOT NULL DEFAULT 0,"
    " started_at TEXT, completed_at TEXT)",
    "CREATE INDEX IF NOT EXISTS song_import_items_by_import ON song_import_items (import_id)",
    "CREATE TABLE IF NOT EXISTS song_import_images (item_id INTEGER NOT NULL,"
    " position INTEGER NOT NULL, content_type TEXT NOT NULL, bytes BLOB NOT NULL)",
    "CREATE TABLE IF NOT EXISTS song_import_skipped (import_id INTEGER NOT NULL,"
    " position INTEGER NOT NULL, filename TEXT NOT NULL, reason TEXT NOT NULL,"
    " reason_code TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS live_sessions (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " setlist_id INTEGER NOT NULL, leader_user_id INTEGER, current_song_id INTEGER,"
    " current_setlist_song_id INTEGER, current_transpose_steps INTEGER NOT NULL DEFAULT 0,"
    " current_line_offset INTEGER NOT NULL DEFAULT 0, state_version INTEGER NOT NULL DEFAULT 0,"
    " invite_broadcast_at TEXT, paused_at TEXT, started_at TEXT NOT NULL, ended_at TEXT)",
    "CREATE INDEX IF NOT EXISTS live_sessions_by_set ON live_sessions (setlist_id)",
    "CREATE TABLE IF NOT EXISTS live_presence (session_id INTEGER NOT NULL,"
    " user_id INTEGER NOT NULL, joined_at TEXT NOT NULL, last_seen_at TEXT NOT NULL,"
    " PRIMARY KEY (session_id, user_id))",
    "CREATE TABLE IF NOT EXISTS live_leadership_requests (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " session_id INTEGER NOT NULL, requested_by_user_id INTEGER NOT NULL, status TEXT NOT NULL,"
    " created_at TEXT NOT NULL, expires_at TEXT NOT NULL, resolved_at TEXT)",
    "CREATE TABLE IF NOT EXISTS live_song_requests (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " session_id INTEGER NOT NULL, song_id INTEGER NOT NULL, requested_by_user_id INTEGER NOT"
    " NULL, insertion_position TEXT NOT NULL, status TEXT NOT NULL, reason TEXT, created_at TEXT"
    " NOT NULL, resolved_at TEXT, resolved_by_user_id INTEGER)",
    "CREATE TABLE IF NOT EXISTS live_audit (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " setlist_id INTEGER NOT NULL, session_id INTEGER NOT NULL, event_type TEXT NOT NULL,"
    " actor_user_id INTEGER, occurred_at TEXT NOT NULL, payload TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS deactivated_users (user_id INTEGER PRIMARY KEY,"
    " deactivated_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS conversations (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " type TEXT NOT NULL, organization_id INTEGER, setlist_id INTEGER, dm_low_user_id INTEGER,"
    " dm_high_user_id INTEGER, created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS chat_messages (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " conversation_id INTEGER NOT NULL, sender_id INTEGER NOT NULL, content TEXT NOT NULL,"
    " reply_to_message_id INTEGER, attachment_type TEXT, attachment_id INTEGER, created_at TEXT"
    " NOT NULL, edited_at TEXT, is_deleted INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS chat_messages_by_conversation ON chat_messages"
    " (conversation_id, id)",
    "CREATE TABLE IF NOT EXISTS chat_reactions (message_id INTEGER NOT NULL,"
    " user_id INTEGER NOT NULL, emoji TEXT NOT NULL, created_at TEXT NOT NULL,"
    " PRIMARY KEY (message_id, user_id, emoji))",
    "CREATE TABLE IF NOT EXISTS chat_reads (conversation_id INTEGER NOT NULL,"
    " user_id INTEGER NOT NULL, last_read_at TEXT NOT NULL,"
    " PRIMARY KEY (conversation_id, user_id))",
    "CREATE TABLE IF NOT EXISTS recordings (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " song_id INTEGER NOT NULL, user_id INTEGER NOT NULL, label TEXT, filename TEXT NOT NULL,"
    " content_type TEXT NOT NULL, size_bytes INTEGER NOT NULL, duration_seconds INTEGER NOT NULL,"
    " bytes BLOB NOT NULL, created_at TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS recordings_by_song ON recordings (song_id)",
    // Each recording's playback address holds a random token, as a signed address would.
    "CREATE TABLE IF NOT EXISTS recording_addresses (recording_id INTEGER PRIMARY KEY,"
    " token TEXT NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS admin_user_facts (user_id INTEGER PRIMARY KEY,"
    " platforms TEXT NOT NULL, login_providers TEXT NOT NULL, clients TEXT NOT NULL,"
    " last_active TEXT, last_login_at TEXT, active INTEGER NOT NULL, deleted INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS presentation_settings (scope TEXT NOT NULL,"
    " scope_id INTEGER NOT NULL, settings TEXT NOT NULL, PRIMARY KEY (scope, scope_id))",
    "CREATE TABLE IF NOT EXISTS venue_presentation (venue_id INTEGER PRIMARY KEY,"
    " aspect_ratio TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS media (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " organization_id INTEGER NOT NULL, kind TEXT NOT NULL, name TEXT NOT NULL, extension TEXT NOT"
    " NULL, content_type TEXT NOT NULL, size_bytes INTEGER NOT NULL, file_name TEXT NOT NULL,"
    " duration_seconds REAL, uploaded_by_user_id INTEGER, client_upload_id TEXT, processed_at TEXT"
    " NOT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS setlist_media (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " setlist_id INTEGER NOT NULL, type TEXT NOT NULL, media_id INTEGER, settings TEXT NOT NULL,"
    " order_index INTEGER NOT NULL, created_at TEXT NOT NULL)",
    // The directory's per-user counts, kept on every write so that a sorted page reads
    // columns and indexes only.
    "CREATE TABLE IF NOT EXISTS admin_user_counts (user_id INTEGER PRIMARY KEY,"
    " songs INTEGER NOT NULL DEFAULT 0, setlists INTEGER NOT NULL DEFAULT 0,"
    " songbooks INTEGER NOT NULL DEFAULT 0, live_sessions_30d INTEGER NOT NULL DEFAULT 0,"
    " otp_requested_at TEXT)",
    "CREATE INDEX IF NOT EXISTS admin_user_counts_songs ON admin_user_counts (songs, user_id)",
    "CREATE INDEX IF NOT EXISTS admin_user_counts_setlists ON admin_user_counts"
    " (setlists, user_id)",
    "CREATE INDEX IF NOT EXISTS admin_user_counts_live ON admin_user_counts"
    " (live_sessions_30d, user_id)",
    "CREATE INDEX IF NOT EXISTS admin_user_facts_last_active ON admin_user_facts"
    " (last_active, user_id)",
    "CREATE INDEX IF NOT EXISTS users_by_creation ON users (created_at, id)",
    // A directory row counts the user's organisations.
    "CREATE INDEX IF NOT EXISTS organizations_by_owner ON organizations (owner_id)",
    "CREATE INDEX IF NOT EXISTS members_by_user ON members (user_id, status)",
    "CREATE TABLE IF NOT EXISTS admin_organization_status (organization_id INTEGER PRIMARY KEY,"
    " status TEXT NOT NULL)",
    "CREATE TRIGGER IF NOT EXISTS admin_counts_user AFTER INSERT ON users BEGIN"
    " INSERT OR IGNORE INTO admin_user_counts (user_id) VALUES (NEW.id); END",
    "CREATE TRIGGER IF NOT EXISTS admin_counts_user_gone AFTER DELETE ON users BEGIN"
    " DELETE FROM admin_user_counts WHERE user_id = OLD.id;"
    " DELETE FROM admin_user_facts WHERE user_id = OLD.id; END",
    "CREATE TRIGGER IF NOT EXISTS admin_counts_song AFTER INSERT ON songs BEGIN"
    " UPDATE admin_user_counts SET songs = songs + 1 WHERE user_id = NEW.user_id; END",
    "CREATE TRIGGER IF NOT EXISTS admin_counts_song_gone AFTER DELETE ON songs BEGIN"
    " UPDATE admin_user_counts SET songs = songs - 1 WHERE user_id = OLD.user_id; END",
    "CREATE TRIGGER IF NOT EXISTS admin_counts_setlist AFTER INSERT ON setlists BEGIN"
    " UPDATE admin_user_counts SET setlists = setlists + 1 WHERE user_id = NEW.user_id; END",
    "CREATE TRIGGER IF NOT EXISTS admin_counts_setlist_gone AFTER DELETE ON setlists BEGIN"
    " UPDATE admin_user_counts SET setlists = setlists - 1 WHERE user_id = OLD.user_id; END",
    "CREATE TRIGGER IF NOT EXISTS admin_counts_songbook AFTER INSERT ON songbooks BEGIN"
    " UPDATE admin_user_counts SET songbooks = songbooks + 1 WHERE user_id = NEW.user_id; END",
    "CREATE TRIGGER IF NOT EXISTS admin_counts_songbook_gone AFTER DELETE ON songbooks BEGIN"
    " UPDATE admin_user_counts SET songbooks = songbooks - 1 WHERE user_id = OLD.user_id; END",
    "CREATE TRIGGER IF NOT EXISTS admin_counts_live AFTER INSERT ON live_presence BEGIN"
    " UPDATE admin_user_counts SET live_sessions_30d = live_sessions_30d + 1"
    " WHERE user_id = NEW.user_id; END",
};

// Reports both prepare and execute errors for run(). The message holds the database's text and the
// statement with its placeholders, not the bound values. Being noreturn, it lets callers go
// straight on after the check.
[[noreturn]] void fail(const QSqlQuery &query, const QString &sql)
{
    throw std::runtime_error(
        (u"SQL failed: "_s + query.lastError().text() + u" in "_s + sql).toStdString());
}

// SQLite takes an initial U+FEFF of a UTF-16 text for its byte-order mark and drops it; a
// second one in front keeps the text's own.
QVariant boundValue(const QVariant &value)
{
    // Numbers, blobs and other non-text values have no byte-order mark to lose and pass unchanged.
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString text = value.toString();
    // A text of U+FEFF and "abc" is bound as five characters, of which SQLite drops the first and
    // stores the four that were meant. Other texts return the variant as it came, so a null string
    // is still null when bound.
    return text.startsWith(QChar(0xFEFF)) ? QVariant(QChar(0xFEFF) + text) : value;
}

} // namespace

// Qt keeps connections in a process-wide list by name, and adding a name again replaces the
// earlier connection. The random UUID therefore lets several Database objects live side by side,
// even on the same path. Qt ties a connection to the thread that created it, so an object is to be
// used from that thread.
Database::Database(const QString &path)
    : m_connection(u"standin-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    m_db.setDatabaseName(path);
    // SQLite creates a file that does not exist yet, so a new path opens as an empty database and
    // gets its tables from createSchema(). What fails here is a path that cannot be opened or
    // created, such as one in a missing directory.
    if (!m_db.open())
        throw std::runtime_error(
            (u"Cannot open "_s + path + u": "_s + m_db.lastError().text()).toStdString());
    // With a write-ahead log, readers on other connections are not blocked while one writes. The
    // journal mode cannot be changed inside a transaction, so it is set before createSchema() may
    // start one.
    run(u"PRAGMA journal_mode = WAL"_s);
    // In WAL mode this level syncs at checkpoints instead of at every commit. A power cut may lose
    // the latest commits, but the file stays consistent. The negative cache size that follows
    // counts KiB instead of pages: 65536 KiB are 64 MiB.
    run(u"PRAGMA synchronous = NORMAL"_s);
    // Pages over 10,000 generated users read far more than the default 2 MB of pages.
    run(u"PRAGMA cache_size = -65536"_s);
    createSchema();
}

// The order matters: Qt warns that a connection is still in use if removeDatabase() is called
// while a QSqlDatabase copy refers to it. Queries returned by run() belong to the same connection
// and must be gone before this object is.
Database::~Database()
{
    m_db.close();
    // Assigning an empty handle drops the member's reference, which would otherwise last until
    // after the destructor's body, too late for the removal below.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

// Runs at every opening. Each statement says IF NOT EXISTS, so what is already there is left as it
// is. This also means that a column added to a table's text does not reach a file that already
// holds that table, unless the step for old keys rebuilds it.
void Database::createSchema()
{
    // This has to come before the loop: the loop would leave an old table untouched, and it is the
    // loop that restores the triggers and indexes lost in a rebuild.
    makeKeysAutoincrement();
    // Statements run in the order of the array, so a table must stand before its indexes and
    // triggers. Each entry is a single statement, because Qt's SQLite driver refuses several in
    // one call; the semicolons inside a trigger's BEGIN and END belong to that trigger. The texts
    // have to stay ASCII, since fromLatin1 takes every byte for one character.
    for (const char *statement : schema)
        run(QString::fromLatin1(statement));
}

// Finds the tables whose stored definition lacks AUTOINCREMENT, then renames, recreates, copies
// and drops each of them. On a new or current file the search finds nothing and no transaction is
// opened.
void Database::makeKeysAutoincrement()
{
    // Picks the tables with an id key of their own and captures the name: "users" matches, while
    // "meta", "announcement_marks" and "deactivated_users" do not, as their first column is
    // another one. The pattern depends on the exact wording and spacing, so a new table whose
    // statement starts differently is passed over.
    static const QRegularExpression ownKey(
        u"^CREATE TABLE IF NOT EXISTS (\\w+) \\(id INTEGER PRIMARY KEY AUTOINCREMENT,"_s);
    QList<std::pair<QString, QString>> outdated;
    for (const char *statement : schema) {
        const QString sql = QString::fromLatin1(statement);
        const QRegularExpressionMatch match = ownKey.match(sql);
        if (!match.hasMatch())
            continue;
        // sqlite_master keeps the text a table was created with, so the file itself tells whether
        // its key has the keyword. No row means that the table does not exist yet; the schema loop
        // will create it in its present form.
        const auto made = one(u"SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"_s,
                              {match.captured(1)});
        if (made && !made->value(0).toString().contains(u"AUTOINCREMENT"_s))
            outdated.append({match.captured(1), sql});
    }
    if (outdated.isEmpty())
        return;
    // A state file made before: each such table is made again with its rows. Its triggers and
    // indexes went with the old one; the schema makes them again.
    transaction([&] {
        // All triggers go, also those of tables that are not rebuilt. The copying below therefore
        // fires none of them, and a copied song is not added to its user's count a second time.
        // all() has read the names to the end before the first DROP, so no open SELECT stands in
        // the way of the schema change.
        for (const QSqlRecord &trigger :
             all(u"SELECT name FROM sqlite_master WHERE type = 'trigger'"_s))
            run(u"DROP TRIGGER \"%1\""_s.arg(trigger.value(0).toString()));
        for (const auto &[table, sql] : outdated) {
            // Table names cannot be bound as values, so they are put into the SQL text. They come
            // from the schema constants through the \w+ capture and need no quoting.
            const QString old = table + u"_before_autoincrement"_s;
            // Renaming first frees the name. Otherwise the IF NOT EXISTS in the schema's statement
            // would find the old table and create nothing.
            run(u"ALTER TABLE %1 RENAME TO %2"_s.arg(table, old));
            run(sql);
            // Only columns found in both tables are copied. A column new to the schema takes its
            // default or NULL, so one that is NOT NULL without a default makes the copy fail; a
            // column the schema no longer has is lost with the old table.
            QStringList kept;
            const QStringList columns = columnsOf(old);
            for (const QString &column : columnsOf(table)) {
                if (columns.contains(column))
                    kept.append(column);
            }
            // With id and title in common, songs gets "INSERT INTO songs (id, title) SELECT id,
            // title FROM songs_before_autoincrement". Naming the columns makes their order in the
            // two tables irrelevant. Rows keep their ids, so references from other tables still
            // hold, and SQLite counts on from the highest one: after ids 1, 2 and 5 the next row
            // gets 6.
            run(u"INSERT INTO %1 (%2) SELECT %2 FROM %3"_s.arg(table, kept.join(u", "_s), old));
            // Dropping the old table also removes its indexes, which followed it through the
            // rename and still held their names. Only then can the schema loop create indexes of
            // those names on the new table.
            run(u"DROP TABLE %1"_s.arg(old));
        }
    });
}

QStringList Database::columnsOf(const QString &table)
{
    QStringList names;
    for (const QSqlRecord &column : all(u"SELECT name FROM pragma_table_info(?)"_s, {table}))
        names.append(column.value(0).toString());
    return names;
}

// Values fill the ? placeholders by position, so their order must be that of the SQL. The returned
// query has been executed but stands before its first row: a caller that reads must call next()
// first.
QSqlQuery Database::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_db);
    // Has to be set before the execution. Rows can then be read once from first to last, and Qt
    // need not cache them for stepping back.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(query, sql);
    for (const QVariant &value : values)
        query.addBindValue(boundValue(value));
    if (!query.exec())
        fail(query, sql);
    return query;
}

// Fetches the first row only, so a query that can match several needs an ORDER BY for a definite
// answer. An empty result means no row; a row whose columns are NULL still comes back as a record.
std::optional<QSqlRecord> Database::one(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = run(sql, values);
    if (!query.next())
        return std::nullopt;
    return query.record();
}

// Reads the whole result into memory and ends the query before returning. The caller can thus
// change the same tables while looping over the rows.
QList<QSqlRecord> Database::all(const QString &sql, const QVariantList &values)
{
    QSqlQuery query = run(sql, values);
    QList<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    return rows;
}

// Returns the new row's id. Rows inserted by a trigger do not disturb it: adding a user also adds
// a row of admin_user_counts, yet the user's id is returned. A statement that inserts nothing,
// such as an ignored duplicate, leaves SQLite reporting the id of an earlier insert.
qint64 Database::insert(const QString &sql, const QVariantList &values)
{
    return run(sql, values).lastInsertId().toLongLong();
}

qint64 Database::count(const QString &sql, const QVariantList &values)
{
    const auto row = one(sql, values);
    // Takes the first column as an integer. No row and NULL both give 0, as with a SUM over no
    // rows, so a caller who must tell these from a real 0 needs one().
    return row ? row->value(0).toLongLong() : 0;
}

std::optional<QString> Database::meta(const QString &key)
{
    const auto row = one(u"SELECT value FROM meta WHERE key = ?"_s, {key});
    if (!row)
        return std::nullopt;
    return row->value(0).toString();
}

// Inserts the key or, where it exists, overwrites its value in the same statement; "excluded" is
// SQLite's name for the row that could not be inserted.
void Database::setMeta(const QString &key, const QString &value)
{
    run(u"INSERT INTO meta (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value ="
        " excluded.value"_s,
        {key, value});
}

// SQLite does not nest BEGIN, so only the step from depth 0 to 1 reaches the database. For begin,
// begin, commit, commit the depth goes 1, 2, 1, 0, and just the first and last call act. Each
// begin() needs exactly one commit() or rollback() to match.
void Database::begin()
{
    if (m_depth++ == 0 && !m_db.transaction())
        throw std::runtime_error("Cannot start a transaction");
}

// An inner commit only lowers the depth; its writes become permanent when the outermost one
// succeeds.
void Database::commit()
{
    if (--m_depth == 0 && !m_db.commit())
        throw std::runtime_error("Cannot commit");
}

// An inner rollback undoes nothing by itself. The outermost level has to roll back too, so a
// failure inside must be passed on to it, for instance by letting the exception travel up.
void Database::rollback()
{
    if (--m_depth == 0)
        m_db.rollback();
}

// Keeps NULL apart from an empty text: the first becomes JSON null, the second "". The string is
// converted to UTF-8.
Json textOrNull(const QVariant &value)
{
    if (value.isNull())
        return nullptr;
    return value.toString().toStdString();
}

// A stored 0 stays the number 0; only NULL becomes JSON null.
Json intOrNull(const QVariant &value)
{
    if (value.isNull())
        return nullptr;
    return value.toLongLong();
}

// The reverse direction, for binding: an absent value becomes a null variant that still carries
// its type, and is stored as NULL. A present but empty, non-null string is stored as text.
QVariant nullable(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant(QMetaType::fromType<QString>());
}

// As for text, an absent number is stored as NULL, while a present 0 is stored as 0.
QVariant nullable(const std::optional<qint64> &number)
{
    return number ? QVariant(*number) : QVariant(QMetaType::fromType<qint64>());
}

} // namespace melodeck::standin
