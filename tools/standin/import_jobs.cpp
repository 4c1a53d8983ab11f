/*
 * Keeps import jobs in the database and moves them on in small steps, with fixed songs standing in
 * for a real reading of photos. A job's state lives wholly in its rows, so a call picks up where
 * the last one stopped and nothing runs in between. createImportJob writes the rows, and
 * advanceImportJob takes the first unfinished item one stage on. The item's last stage turns its
 * payload into rows in songs and stores the outcome as JSON on the item. importJobJson works out
 * its counts from those item rows, as the job row holds none.
 */
#include "import_jobs.h"

#include "song_writes.h"

#include <QHash>
#include <QImage>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// One song cut from a text. The content keeps its bracketed chords as written; the title is not
// empty once parseSongs has put the song in its list, as "Untitled song" fills the gap.
struct ParsedSong
{
    QString title;
    QString content;
};

// The kinds whose payload processItem reads as UTF-8 text. Apart from image_batch, a kind in
// neither this list nor the next one ends as IMPORT_AI_REJECTED, so a new text kind must be added
// here to give songs.
bool isTextKind(const QString &kind)
{
    return kind == "paste"_L1 || kind == "text_file"_L1 || kind == "chordpro_file"_L1 ||
           kind == "onsong_file"_L1;
}

// What the stand-in cannot read: the formats the service decodes itself, and Word files.
bool isUndecodableKind(const QString &kind)
{
    return kind == "docx_file"_L1 || kind == "musicxml"_L1 || kind == "sbp"_L1 ||
           kind == "ireal_file"_L1 || kind == "ireal_paste"_L1;
}

// ChordPro title directives start songs; otherwise songs are blocks between "---" lines,
// each titled by its first line. Other directives are dropped.
QList<ParsedSong> parseSongs(const QString &text)
{
    // The blanks around the name lie outside the captured group, so "{t:  Amazing Grace }" gives
    // "Amazing Grace".
    static const QRegularExpression title(u"^\\{\\s*(?:title|t)\\s*:\\s*(.*?)\\s*\\}\\s*$"_s);
    // Matches title lines as well, so the loop below has to test for a title first.
    static const QRegularExpression directive(u"^\\{.*\\}\\s*$"_s);
    static const QRegularExpression chords(u"\\[[^\\]]*\\]"_s);
    QList<ParsedSong> songs;
    std::optional<ParsedSong> current;
    QStringList lines;
    // Ends the song being gathered and clears `current` and `lines` for the next. It runs at a
    // title, at "---" and once after the loop, without which the last song would be lost. With no
    // lines gathered it adds nothing, so doubled separators, or a title with nothing beneath it,
    // give no song.
    const auto close = [&] {
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
            lines.removeFirst();
        // Without a title directive the first line left becomes the title, minus its chords, and
        // leaves the content. The lines "Amazing" and "[G]Grace" give the title "Amazing" and the
        // content "[G]Grace". The single line "[G]Amazing" gives "Amazing" for both, as the title
        // is put back as the content.
        if (!current && !lines.isEmpty()) {
            QString heading = lines.takeFirst();
            current = ParsedSong{heading.remove(chords).trimmed(), {}};
            if (lines.isEmpty())
                lines.append(current->title);
        }
        if (current && !lines.isEmpty()) {
            current->content = lines.join(u'\n');
            if (current->title.isEmpty())
                current->title = u"Untitled song"_s;
            songs.append(*current);
        }
        current.reset();
        lines.clear();
    };
    // CRLF becomes LF before the split, so no line keeps a "\r" at its end.
    for (const QString &raw : QString(text).replace(u"\r\n"_s, u"\n"_s).split(u'\n')) {
        // The failure marker on a line of its own turns into a blank line, so it becomes neither
        // the title nor a lyric of the song that a second run creates.
        const QString line = raw.trimmed() == "#fail"_L1 ? QString() : raw;
        if (const auto match = title.match(line); match.hasMatch()) {
            close();
            current = ParsedSong{match.captured(1), {}};
        } else if (line.trimmed() == "---"_L1) {
            close();
        } else if (!directive.match(line).hasMatch()) {
            lines.append(line);
        }
    }
    close();
    return songs;
}

// Gives one entry for each issue about an unreadable chord, with the first content line that holds
// it: for the token "H7" that could be "[H7]Hello [G]there". The "line" key is left out when no
// line holds the token, and a token with two issues is listed twice.
Json unmappedChords(const Json &validation, const QString &content)
{
    Json unmapped = Json::array();
    for (const Json &issue : validation.value("issues", Json::array())) {
        // A chord the catalogue cannot read; ambiguous ones and section tags are not chords
        // of the source that went unmapped.
        const std::string code = issue.value("code", "");
        // The key is tested before it is read because `issue` is const, and nlohmann's operator[]
        // must not be used on a const object for a key that is absent.
        if (!issue.contains("token") || !issue["token"].is_string() ||
            code == "AMBIGUOUS_NOTATION" || code == "INVALID_SECTION_TAG")
            continue;
        const QString token = QString::fromStdString(issue["token"].get<std::string>());
        Json chord{{"chord", token.toStdString()}};
        for (const QString &line : content.split(u'\n')) {
            // The brackets are part of the search, so the token "A" does not match "[Am]".
            if (line.contains(u'[' + token + u']')) {
                chord["line"] = line.toStdString();
                break;
            }
        }
        unmapped.push_back(chord);
    }
    return unmapped;
}

// Adds one song under the job's user and organisation and returns its entry for the item's
// results. It runs inside advanceImportJob's transaction, so the songs and the item's final status
// are written together. Confidence and notes come with photo songs only; for text songs their keys
// are left out, not sent as null.
Json createSong(ServiceState &state, const QSqlRecord &job, const ParsedSong &song,
                std::optional<double> confidence, const std::optional<QString> &notes)
{
    // Comes before the insert because its JSON is stored in the song's row; the same object then
    // goes into the result, so both agree.
    const Json validation = chordValidationJson(state, song.content);
    const qint64 id = state.db.insert(
        u"INSERT INTO songs (title, content, user_id, organization_id, chord_validation,"
        " created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
        {song.title, song.content, job.value(u"user_id"_s), job.value(u"organization_id"_s),
         QString::fromStdString(validation.dump()), state.nowText(), state.nowText()});
    Json result{{"song_id", id},
                {"song_title", song.title.toStdString()},
                {"chord_validation", validation},
                {"chord_review_required", validation["status"] == "needs_review"},
                {"unmapped_chords", unmappedChords(validation, song.content)}};
    if (confidence)
        result["ai_confidence"] = *confidence;
    if (notes)
        result["ai_notes"] = notes->toStdString();
    return result;
}

// How an item ended. An empty errorCode means success, and advanceImportJob decides by that alone,
// so a failure must set a code and not just a message.
struct ItemOutcome
{
    Json results = Json::array();
    QString errorCode;
    QString errorMessage;
};

// Turns an item at its last stage into songs or an error code. These failures are returned, not
// thrown, so advanceImportJob can store them on the item, and the next call goes on with the next
// item.
ItemOutcome processItem(ServiceState &state, const QSqlRecord &job, const QSqlRecord &item)
{
    const QString kind = item.value(u"source_kind"_s).toString();
    ItemOutcome outcome;
    if (kind == "image_batch"_L1) {
        const auto images = state.db.all(
            u"SELECT bytes FROM song_import_images WHERE item_id = ? ORDER BY position"_s,
            {item.value(u"id"_s)});
        int index = 0;
        // The images are all tried before the first song is created, so one unreadable image fails
        // the batch without leaving songs from the images before it.
        for (const QSqlRecord &image : images) {
            if (QImage::fromData(image.value(0).toByteArray()).isNull())
                return {Json::array(), u"IMPORT_IMAGE_INVALID"_s, u"The image could not be read"_s};
        }
        // Each photo gives the same fixed song whatever it shows; only the number in the title
        // changes, starting with "Photo song 1".
        for (qsizetype i = 0; i < images.size(); ++i) {
            const ParsedSong song{u"Photo song %1"_s.arg(++index),
                                  u"[Verse 1]\n[G]Read from the [C]photo, line [D]one\n[G]Line "
                                  "two of the [D]page"_s};
            outcome.results.push_back(createSong(state, job, song, 0.82,
                                                 u"Some words were hard to read; check the "
                                                 "chords against the photo."_s));
        }
        return outcome;
    }
    if (isUndecodableKind(kind))
        return {Json::array(), u"IMPORT_DECODE_FAILED"_s,
                u"Local decode failed: the stand-in reads no %1 sources"_s.arg(kind)};
    if (!isTextKind(kind))
        return {Json::array(), u"IMPORT_AI_REJECTED"_s,
                u"The stand-in reads no text from this kind of file"_s};
    const QString text = QString::fromUtf8(item.value(u"payload"_s).toByteArray());
    // The marker counts anywhere in the text, even inside a line. failed_once is set on the first
    // run and a retry leaves it set, so the second run passes this test and parses the text.
    if (text.contains(u"#fail"_s) && !item.value(u"failed_once"_s).toBool()) {
        state.db.run(u"UPDATE song_import_items SET failed_once = 1 WHERE id = ?"_s,
                     {item.value(u"id"_s)});
        return {Json::array(), u"IMPORT_AI_TRANSIENT"_s,
                u"The stand-in failed this item once, as the text asked"_s};
    }
    const QList<ParsedSong> songs = parseSongs(text);
    // Text made only of blank lines, directives and separators ends here.
    if (songs.isEmpty())
        return {Json::array(), u"IMPORT_NO_SONGS_DETECTED"_s, u"No songs detected"_s};
    for (const ParsedSong &song : songs)
        outcome.results.push_back(createSong(state, job, song, std::nullopt, std::nullopt));
    return outcome;
}

// Sets the job's end status once no item is pending or processing. Of three items, no failure
// gives "completed", one gives "completed_with_errors" and three give "failed". The test for no
// failures comes first, so a job without items is "completed", although 0 also equals its item
// count.
void endJobIfDone(ServiceState &state, qint64 importId)
{
    const auto items =
        state.db.all(u"SELECT status FROM song_import_items WHERE import_id = ?"_s, {importId});
    int failed = 0;
    for (const QSqlRecord &item : items) {
        const QString status = item.value(0).toString();
        if (status == "pending"_L1 || status == "processing"_L1)
            return;
        failed += status == "failed"_L1;
    }
    const QString status = failed == 0              ? u"completed"_s
                           : failed == items.size() ? u"failed"_s
                                                    : u"completed_with_errors"_s;
    state.db.run(u"UPDATE song_imports SET status = ?, completed_at = ? WHERE id = ?"_s,
                 {status, state.nowText(), importId});
}

} // namespace

// Writes the job and its child rows in one transaction, so they are stored together. Positions
// count from 0 in the order given, and advanceImportJob works through the items in that order. No
// source is parsed here; that waits for the item's last stage.
qint64 createImportJob(ServiceState &state, qint64 userId, std::optional<qint64> organizationId,
                       const QString &kind, const std::optional<QString> &fileName,
                       const QList<ImportSource> &sources, const QList<SkippedEntry> &skipped)
{
    return state.db.transaction([&] {
        // source_type is "image" for a photo batch and "text" for everything else, ZIP archives
        // included; `kind` keeps the finer distinction.
        const qint64 id = state.db.insert(
            u"INSERT INTO song_imports (user_id, organization_id, source_type, kind, status,"
            " source_filename, created_at) VALUES (?, ?, ?, ?, 'pending', ?, ?)"_s,
            {userId, nullable(organizationId), kind == "image_batch"_L1 ? u"image"_s : u"text"_s,
             kind, nullable(fileName), state.nowText()});
        int position = 0;
        for (const ImportSource &source : sources) {
            const qint64 item = state.db.insert(
                u"INSERT INTO song_import_items (import_id, position, source_kind,"
                " source_filename, status, progress_stage, payload) VALUES (?, ?, ?, ?,"
                " 'pending', 'queued', ?)"_s,
                {id, position++, source.sourceKind, nullable(source.fileName), source.bytes});
            int imagePosition = 0;
            // Photos go into their own table, tied to the item by its id, and processItem reads
            // them from there and not from the payload.
            for (const auto &[contentType, bytes] : source.images) {
                state.db.run(u"INSERT INTO song_import_images (item_id, position, content_type,"
                             " bytes) VALUES (?, ?, ?, ?)"_s,
                             {item, imagePosition++, QString::fromLatin1(contentType), bytes});
            }
        }
        int skippedPosition = 0;
        for (const SkippedEntry &entry : skipped) {
            state.db.run(u"INSERT INTO song_import_skipped (import_id, position, filename, reason,"
                         " reason_code) VALUES (?, ?, ?, ?, ?)"_s,
                         {id, skippedPosition++, entry.fileName, entry.reason, entry.reasonCode});
        }
        return id;
    });
}

// An item takes three calls: from queued to uploading_to_ai, from there to parsing_response, and a
// third that runs processItem. A job of two items thus needs six calls, and the sixth also ends
// the job.
void advanceImportJob(ServiceState &state, qint64 importId)
{
    const auto job = state.db.one(u"SELECT * FROM song_imports WHERE id = ?"_s, {importId});
    if (!job ||
        (job->value(u"status"_s) != "pending"_L1 && job->value(u"status"_s) != "processing"_L1))
        return;
    state.db.transaction([&] {
        // A retried job is pending again, so it comes through here a second time and gets a new
        // started_at.
        if (job->value(u"status"_s) == "pending"_L1) {
            state.db.run(u"UPDATE song_imports SET status = 'processing', started_at = ?"
                         " WHERE id = ?"_s,
                         {state.nowText(), importId});
        }
        // "processing" is included because an item keeps that status between its stages. With the
        // order by position, one item is finished before the next one starts.
        const auto item = state.db.one(
            u"SELECT * FROM song_import_items WHERE import_id = ? AND status IN ('pending',"
            " 'processing') ORDER BY position LIMIT 1"_s,
            {importId});
        // A job stored without items comes here on its first step and ends as "completed".
        if (!item) {
            endJobIfDone(state, importId);
            return;
        }
        const QString stage = item->value(u"progress_stage"_s).toString();
        const QVariant itemId = item->value(u"id"_s);
        // COALESCE keeps the time of the item's first step when the second one runs, and also
        // after a retry, which does not clear the item's started_at.
        if (stage == "queued"_L1 || stage == "uploading_to_ai"_L1) {
            state.db.run(u"UPDATE song_import_items SET status = 'processing', progress_stage = ?,"
                         " started_at = COALESCE(started_at, ?) WHERE id = ?"_s,
                         {stage == "queued"_L1 ? u"uploading_to_ai"_s : u"parsing_response"_s,
                          state.nowText(), itemId});
            return;
        }
        const ItemOutcome outcome = processItem(state, *job, *item);
        const bool failed = !outcome.errorCode.isEmpty();
        // On success the error columns are null and results holds one entry per song; a failed
        // item stores "[]".
        state.db.run(u"UPDATE song_import_items SET status = ?, progress_stage = ?, error_code = ?,"
                     " error_message = ?, results = ?, completed_at = ? WHERE id = ?"_s,
                     {failed ? u"failed"_s : u"completed"_s, failed ? u"failed"_s : u"done"_s,
                      failed ? QVariant(outcome.errorCode) : QVariant(),
                      failed ? QVariant(outcome.errorMessage) : QVariant(),
                      QString::fromStdString(outcome.results.dump()), state.nowText(), itemId});
        endJobIfDone(state, importId);
    });
}

void finishImportJob(ServiceState &state, qint64 importId)
{
    // The count bounds the loop: at three steps an item, 1000 steps bring a job of up to 333 items
    // to its end. The status is read again each time because advanceImportJob returns nothing.
    for (int step = 0; step < 1000; ++step) {
        const auto job =
            state.db.one(u"SELECT status FROM song_imports WHERE id = ?"_s, {importId});
        if (!job || (job->value(0) != "pending"_L1 && job->value(0) != "processing"_L1))
            return;
        advanceImportJob(state, importId);
    }
}

// Gives JSON null for an unknown id. The item rows are read even when `withItems` is false,
// because the counts come from them; only the entries are then left out.
Json importJobJson(ServiceState &state, qint64 importId, bool withItems)
{
    const auto job = state.db.one(u"SELECT * FROM song_imports WHERE id = ?"_s, {importId});
    if (!job)
        return nullptr;
    const auto items = state.db.all(
        u"SELECT * FROM song_import_items WHERE import_id = ? ORDER BY position"_s, {importId});
    qint64 completed = 0;
    qint64 failed = 0;
    qint64 songs = 0;
    Json itemsJson = Json::array();
    for (const QSqlRecord &item : items) {
        const QString status = item.value(u"status"_s).toString();
        completed += status == "completed"_L1;
        failed += status == "failed"_L1;
        // results is NULL until the item ends, and again after a retry. That counts as no songs,
        // and it must not reach Json::parse, which throws on empty input.
        const QByteArray stored = item.value(u"results"_s).toByteArray();
        const Json results =
            stored.isEmpty() ? Json::array() : Json::parse(stored.constBegin(), stored.constEnd());
        songs += static_cast<qint64>(results.size());
        if (!withItems)
            continue;
        const QString kind = item.value(u"source_kind"_s).toString();
        Json entry{{"id", item.value(u"id"_s).toLongLong()},
                   {"position", item.value(u"position"_s).toLongLong()},
                   {"source_kind", kind.toStdString()},
                   {"source_filename", textOrNull(item.value(u"source_filename"_s))},
                   {"status", status.toStdString()},
                   {"progress_stage", item.value(u"progress_stage"_s).toString().toStdString()},
                   {"error_code", textOrNull(item.value(u"error_code"_s))},
                   {"error_message", textOrNull(item.value(u"error_message"_s))},
                   {"songs_created_count", static_cast<qint64>(results.size())},
                   {"started_at", textOrNull(item.value(u"started_at"_s))},
                   {"completed_at", textOrNull(item.value(u"completed_at"_s))},
                   {"results", results}};
        if (kind == "paste"_L1) {
            const QString text = QString::fromUtf8(item.value(u"payload"_s).toByteArray());
            // size_bytes counts UTF-8 bytes, while the preview is cut at 120 UTF-16 units: a paste
            // of 200 letters "é" has a size of 400 and a preview of 120 letters.
            entry["text"] = {{"size_bytes", item.value(u"payload"_s).toByteArray().size()},
                             {"preview", text.left(120).toStdString()}};
        }
        if (kind == "image_batch"_L1) {
            Json images = Json::array();
            // Only the length of each image is selected, so the image bytes are not loaded for a
            // status reply.
            for (const QSqlRecord &image : state.db.all(
                     u"SELECT position, content_type, LENGTH(bytes) FROM song_import_images"
                     " WHERE item_id = ? ORDER BY position"_s,
                     {item.value(u"id"_s)})) {
                images.push_back({{"position", image.value(0).toLongLong()},
                                  {"content_type", image.value(1).toString().toStdString()},
                                  {"size_bytes", image.value(2).toLongLong()}});
            }
            entry["images"] = images;
        }
        itemsJson.push_back(entry);
    }
    Json json{{"id", importId},
              {"user_id", job->value(u"user_id"_s).toLongLong()},
              {"organization_id", intOrNull(job->value(u"organization_id"_s))},
              {"source_type", job->value(u"source_type"_s).toString().toStdString()},
              {"kind", job->value(u"kind"_s).toString().toStdString()},
              {"status", job->value(u"status"_s).toString().toStdString()},
              {"source_filename", textOrNull(job->value(u"source_filename"_s))},
              {"total_items_count", static_cast<qint64>(items.size())},
              {"completed_items_count", completed},
              {"failed_items_count", failed},
              {"songs_created_count", songs},
              {"created_at", job->value(u"created_at"_s).toString().toStdString()},
              {"started_at", textOrNull(job->value(u"started_at"_s))},
              {"completed_at", textOrNull(job->value(u"completed_at"_s))}};
    if (!withItems)
        return json;
    json["items"] = itemsJson;
    // Skipped entries have no item row, so they are in none of the counts above.
    Json skipped = Json::array();
    for (const QSqlRecord &entry :
         state.db.all(u"SELECT filename, reason, reason_code FROM song_import_skipped"
                      " WHERE import_id = ? ORDER BY position"_s,
                      {importId})) {
        skipped.push_back({{"filename", entry.value(0).toString().toStdString()},
                           {"reason", entry.value(1).toString().toStdString()},
                           {"reason_code", entry.value(2).toString().toStdString()},
                           {"params", Json::object()}});
    }
    json["skipped_zip_entries"] = skipped;
    return json;
}

} // namespace melodeck::standin
