/*
 * Fills an empty database from a JSON fixture file and can top it up with numbered, generated
 * songs. The fixture rows are inserted in order of dependency, from users and organisations
 * through songs to recordings, songbooks and set lists. The early steps keep the new row ids in
 * hashes keyed by email, name or title, and later steps resolve their references through them. A
 * running index shared by the steps sets the creation times. Generated songs need an existing user
 * as owner, so they come after the fixtures.
 */
#include "seed.h"

#include "song_writes.h"

#include "features/song_recordings/domain/wav_encoder.h"

#include <QFile>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// A missing key and a value that is not a string both give a null QString, so a number written
// where text is expected reads as absent.
QString text(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

// An empty string counts as absent too, and the typed null stands for SQL NULL.
QVariant optionalText(const Json &object, const char *key)
{
    const QString value = text(object, key);
    return value.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value);
}

// Spread the fixtures' times over the past weeks so sorting by date means something.
QString pastTime(ServiceState &state, int index)
{
    // Index 0 lies 960 hours back, which is 40 days, and each step moves 13 hours forward: index 1
    // is 947 hours ago. Index 73 is the last one in the past, 11 hours ago; index 74 would be 2
    // hours ahead.
    return ServiceState::isoText(state.now().addSecs(-3600LL * (24 * 40 - index * 13)));
}

// A set's date: that many days from today at the local time of day, stored in UTC.
QVariant setlistDate(ServiceState &state, const Json &setlist)
{
    if (!setlist.contains("days_from_today"))
        return QVariant(QMetaType::fromType<QString>());
    // The day is counted from the local date, because near midnight the UTC date can be a
    // different one. A negative number gives a set in the past.
    const QDate day =
        state.now().toLocalTime().date().addDays(setlist.at("days_from_today").get<int>());
    const QTime time = QTime::fromString(text(setlist, "time"), u"HH:mm"_s);
    // A missing or unreadable time becomes midnight, while a missing day above leaves the whole
    // date NULL.
    return ServiceState::isoText(
        QDateTime(day, time.isValid() ? time : QTime(0, 0), Qt::LocalTime));
}

void seedSetlists(ServiceState &state, const Json &fixtures, const QHash<QString, qint64> &users,
                  const QHash<QString, qint64> &organizations, const QHash<QString, qint64> &songs,
                  int &index)
{
    // The organisations' venues are seeded with them; a set names its venue.
    QHash<QString, qint64> venues;
    // Venues are looked up by name alone, across all organisations. If two share a name, the row
    // read last wins, so fixture names should be distinct.
    for (const QSqlRecord &row : state.db.all(u"SELECT id, name FROM venues"_s))
        venues.insert(row.value(1).toString(), row.value(0).toLongLong());
    for (const Json &setlist : fixtures.value("setlists", Json::array())) {
        const QString organization = text(setlist, "organization");
        const QString venue = text(setlist, "venue");
        // The index is a reference to the caller's counter, so set lists continue its sequence of
        // times.
        const QString created = pastTime(state, index++);
        // An absent reminder, venue or organisation is bound as NULL, which keeps a reminder of 0
        // minutes distinct from none. A name that is given but unknown makes the hash return id 0;
        // the lookup itself reports nothing.
        const qint64 id = state.db.insert(
            u"INSERT INTO setlists (title, performance_date, reminder_minutes_before, venue_id,"
            " user_id, organization_id, set_type, created_at, updated_at) VALUES (?, ?, ?, ?, ?,"
            " ?, ?, ?, ?)"_s,
            {text(setlist, "title"), setlistDate(state, setlist),
             setlist.contains("reminder_minutes_before")
                 ? QVariant(setlist.at("reminder_minutes_before").get<qint64>())
                 : QVariant(QMetaType::fromType<qint64>()),
             venue.isEmpty() ? QVariant(QMetaType::fromType<qint64>())
                             : QVariant(venues.value(venue)),
             users.value(text(setlist, "owner")),
             organization.isEmpty() ? QVariant(QMetaType::fromType<qint64>())
                                    : QVariant(organizations.value(organization)),
             text(setlist, "set_type"), created, created});
        // Positions start at 0 and follow the order of the fixture's array.
        int order = 0;
        for (const Json &song : setlist.value("songs", Json::array())) {
            state.db.run(u"INSERT INTO setlist_songs (setlist_id, song_id, order_index,"
                         " transpose_steps, added_at) VALUES (?, ?, ?, ?, ?)"_s,
                         {id, songs.value(text(song, "title")), order++,
                          song.value("transpose_steps", 0), created});
        }
        // Participants are plain email strings, unlike the songs above, which are objects with a
        // title and an optional transposition.
        for (const Json &email : setlist.value("participants", Json::array())) {
            state.db.run(
                u"INSERT INTO setlist_participants (setlist_id, user_id, created_at)"
                " VALUES (?, ?, ?)"_s,
                {id, users.value(QString::fromStdString(email.get<std::string>())), created});
        }
    }
}

// A mono 44.1 kHz sine of that pitch, faded in and out over 50 ms.
QByteArray tone(double hertz, int seconds)
{
    // The LL suffix makes this a 64-bit product. Each mono sample takes two bytes, hence the
    // doubled buffer size below.
    const qsizetype samples = 44100LL * seconds;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < samples; ++i) {
        // The smallest of the three terms wins: 0 at the first sample, about 0.5 at sample 1102,
        // 1.0 through the middle and 1/2205 at the last sample. The tone thus starts and ends near
        // silence, without a click.
        const double fade = std::min({1.0, double(i) / 2205.0, double(samples - i) / 2205.0});
        const double value = 0.4 * fade * std::sin(2 * M_PI * hertz * double(i) / 44100.0);
        // The peak is 0.4 * 32767, about 13107, well within 16 bits. WAV stores PCM as
        // little-endian, whatever the byte order of the host. The loop writes every byte of the
        // uninitialised buffer.
        qToLittleEndian<qint16>(qint16(std::lround(value * 32767.0)), pcm.data() + 2 * i);
    }
    return pcm;
}

} // namespace

void seedFixtures(ServiceState &state, const QString &fixturesPath)
{
    // One user is enough to count as seeded, so a restart keeps the existing data. The fixture
    // file is not even opened then, and a wrong path shows only with an empty database.
    if (state.db.count(u"SELECT COUNT(*) FROM users"_s) > 0)
        return;
    QFile file(fixturesPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error((u"Cannot read "_s + fixturesPath).toStdString());
    const QByteArray bytes = file.readAll();
    // Malformed JSON throws here, before the transaction begins.
    const Json fixtures = Json::parse(bytes.constBegin(), bytes.constEnd());

    // The guard above looks at users alone, so users stored without the remaining rows would pass
    // for a finished seeding on the next start. A single transaction keeps all the rows together.
    state.db.transaction([&] {
        QHash<QString, qint64> users;
        QHash<QString, qint64> organizations;
        int index = 0;
        // Users, organisations, songs and songbooks are read with at(), which throws if the
        // section is missing; recordings and set lists may be left out.
        for (const Json &user : fixtures.at("users")) {
            // The email is the key by which owners, members and participants refer to a user.
            // Settings are stored as JSON text, "{}" when the fixture has none.
            users.insert(
                text(user, "email"),
                state.db.insert(
                    u"INSERT INTO users (email, first_name, last_name,"
                    " language_code, app_settings, admin, created_at) VALUES (?, ?,"
                    " ?, ?, ?, ?, ?)"_s,
                    {text(user, "email"), optionalText(user, "first_name"),
                     optionalText(user, "last_name"), text(user, "language_code"),
                     QString::fromStdString(user.value("app_settings", Json::object()).dump()),
                     user.value("admin", false) ? 1 : 0, pastTime(state, index++)}));
        }
        for (const Json &organization : fixtures.at("organizations")) {
            const qint64 owner = users.value(text(organization, "owner"));
            const qint64 id = state.db.insert(
                u"INSERT INTO organizations (name, owner_id, organization_type, created_at,"
                " updated_at) VALUES (?, ?, ?, ?, ?)"_s,
                {text(organization, "name"), owner, text(organization, "organization_type"),
                 pastTime(state, index), pastTime(state, index)});
            // The owner, members and venues below use the advanced index, so they date 13 hours
            // after the organisation. With two users before it, the first organisation has index
            // 2, 934 hours ago, and its owner joins at index 3, 921 hours ago.
            ++index;
            organizations.insert(text(organization, "name"), id);
            // The owner gets a member row with all six permissions set, so the fixture need not
            // list the owner among the members.
            state.db.run(u"INSERT INTO members (organization_id, user_id, status, role, joined_at,"
                         " can_edit_organization, can_edit_songs, can_edit_songbooks,"
                         " can_edit_setlists, can_invite_members, can_copy_out_of_organization)"
                         " VALUES (?, ?, 'ACCEPTED', 'OWNER', ?, 1, 1, 1, 1, 1, 1)"_s,
                         {id, owner, pastTime(state, index)});
            for (const Json &venue : organization.value("venues", Json::array())) {
                state.db.insert(u"INSERT INTO venues (organization_id, name, address, created_at,"
                                " updated_at) VALUES (?, ?, ?, ?, ?)"_s,
                                {id, text(venue, "name"), optionalText(venue, "address"),
                                 pastTime(state, index), pastTime(state, index)});
            }
            for (const Json &member : organization.value("members", Json::array())) {
                const Json permissions = member.value("permissions", Json::array());
                // Permissions are matched by their column names. One that is not listed is stored
                // as false, and an unknown name in the fixture has no effect.
                const auto has = [&](const char *name) {
                    return std::find(permissions.begin(), permissions.end(), name) !=
                           permissions.end();
                };
                const QString status = text(member, "status");
                // Only an accepted member has a joining time; any other status leaves joined_at
                // NULL.
                state.db.run(u"INSERT INTO members (organization_id, user_id, status, role,"
                             " joined_at, can_edit_organization, can_edit_songs,"
                             " can_edit_songbooks, can_edit_setlists, can_invite_members,"
                             " can_copy_out_of_organization) VALUES (?, ?, ?, 'MEMBER', ?, ?, ?,"
                             " ?, ?, ?, ?)"_s,
                             {id, users.value(text(member, "email")), status,
                              status == "ACCEPTED"_L1 ? QVariant(pastTime(state, index))
                                                      : QVariant(QMetaType::fromType<QString>()),
                              has("can_edit_organization"), has("can_edit_songs"),
                              has("can_edit_songbooks"), has("can_edit_setlists"),
                              has("can_invite_members"), has("can_copy_out_of_organization")});
            }
        }
        // Recordings, songbooks and set lists find songs by title. Of two songs with the same
        // title both rows are stored, but later references reach only the second.
        QHash<QString, qint64> songs;
        for (const Json &song : fixtures.at("songs")) {
            const QString content = text(song, "content");
            const QString organization = text(song, "organization");
            const QString created = pastTime(state, index++);
            // The chord validation is computed from the content instead of being read from the
            // fixture, so the two agree. Tags are stored as a JSON array, "[]" when absent, and a
            // missing tempo becomes NULL rather than 0.
            songs.insert(
                text(song, "title"),
                state.db.insert(
                    u"INSERT INTO songs (title, alternative_title, content, artist,"
                    " tempo_bpm, time_signature, original_key, audio_url, user_id,"
                    " organization_id, tags, chord_validation, created_at, updated_at)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {text(song, "title"), optionalText(song, "alternative_title"), content,
                     optionalText(song, "artist"),
                     song.contains("tempo_bpm") ? QVariant(song.at("tempo_bpm").get<int>())
                                                : QVariant(QMetaType::fromType<int>()),
                     optionalText(song, "time_signature"), optionalText(song, "original_key"),
                     optionalText(song, "audio_url"), users.value(text(song, "owner")),
                     organization.isEmpty() ? QVariant(QMetaType::fromType<qint64>())
                                            : QVariant(organizations.value(organization)),
                     QString::fromStdString(song.value("tags", Json::array()).dump()),
                     QString::fromStdString(chordValidationJson(state, content).dump()), created,
                     created}));
        }
        for (const Json &recording : fixtures.value("recordings", Json::array())) {
            const QString created = pastTime(state, index++);
            const int seconds = recording.at("seconds").get<int>();
            // The channel count and sample rate given to the encoder have to match what tone()
            // produces, or the pitch and length would change.
            const QByteArray wav = WavEncoder::encodePcm16(
                1, tone(recording.at("tone_hz").get<double>(), seconds), 44100);
            // The index has already advanced, so a recording timed with index 20 is named
            // "melodeck-recording-21.wav". One step per recording keeps the names distinct. The
            // size is that of the whole encoded WAV, header included.
            state.db.run(u"INSERT INTO recordings (song_id, user_id, label, filename, content_type,"
                         " size_bytes, duration_seconds, bytes, created_at) VALUES (?, ?, ?, ?, ?,"
                         " ?, ?, ?, ?)"_s,
                         {songs.value(text(recording, "song")),
                          users.value(text(recording, "owner")), text(recording, "label"),
                          u"melodeck-recording-%1.wav"_s.arg(index), u"audio/wav"_s,
                          qint64(wav.size()), seconds, wav, created});
        }
        for (const Json &songbook : fixtures.at("songbooks")) {
            const QString organization = text(songbook, "organization");
            const QString created = pastTime(state, index++);
            const qint64 id = state.db.insert(
                u"INSERT INTO songbooks (name, cover_color, cover_icon, user_id, organization_id,"
                " created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                {text(songbook, "name"), optionalText(songbook, "cover_color"),
                 optionalText(songbook, "cover_icon"), users.value(text(songbook, "owner")),
                 organization.isEmpty() ? QVariant(QMetaType::fromType<qint64>())
                                        : QVariant(organizations.value(organization)),
                 created, created});
            int order = 0;
            // Songs are bare titles here; an entry that is not a string throws and ends the
            // seeding.
            for (const Json &title : songbook.at("songs")) {
                state.db.run(u"INSERT INTO songbook_songs (songbook_id, song_id, order_index,"
                             " added_at) VALUES (?, ?, ?, ?)"_s,
                             {id, songs.value(QString::fromStdString(title.get<std::string>())),
                              order++, created});
            }
        }
        // Set lists come last because they refer to users, organisations, venues and songs; the
        // venues are read back from the rows inserted above.
        seedSetlists(state, fixtures, users, organizations, songs, index);
    });
}

void generateSongs(ServiceState &state, int count)
{
    // The stored number is the count reached by earlier runs. Going from 100 to 250 adds songs 101
    // to 250, while an equal or lower count adds nothing and removes nothing.
    const qint64 have = state.db.meta(u"generated_songs"_s).value_or(u"0"_s).toLongLong();
    // The user with the lowest id owns every generated song; without any user the function returns
    // quietly.
    const auto owner = state.db.one(u"SELECT id FROM users ORDER BY id LIMIT 1"_s);
    if (have >= count || !owner)
        return;
    // The loop below indexes four rows of four chords with a fixed 4, so a row of another length
    // needs a change there too.
    static const QStringList progressions[] = {
        {u"G"_s, u"D"_s, u"Em"_s, u"C"_s},
        {u"C"_s, u"Am"_s, u"F"_s, u"G7"_s},
        {u"D"_s, u"A"_s, u"Bm"_s, u"G"_s},
        {u"Am"_s, u"Dm"_s, u"E7"_s, u"Am"_s},
    };
    static const QStringList words{u"river"_s,  u"morning"_s, u"lantern"_s, u"harbour"_s,
                                   u"meadow"_s, u"winter"_s,  u"candle"_s,  u"valley"_s};
    // Computed once from a minimal line and shared by all generated songs, which avoids a
    // validation for each of them.
    const Json validation = chordValidationJson(state, u"[G]la"_s);
    state.db.transaction([&] {
        for (qint64 n = have + 1; n <= count; ++n) {
            // Song 1 takes the second progression and the word "morning", so its first line is
            // "[C]Sing of the morning [Am]number 1". The combination repeats every eight songs.
            const QStringList &chords = progressions[n % 4];
            const QString word = words.at(n % words.size());
            QString content = u"[Verse 1]\n"_s;
            for (int line = 0; line < 4; ++line) {
                // The second chord is the next one in the progression and wraps on the last line,
                // giving "[G7]" and then "[C]" for song 1. The three texts are filled in together,
                // which leaves only %4 for the number.
                content += u"[%1]Sing of the %2 [%3]number %4\n"_s
                               .arg(chords.at(line), word, chords.at((line + 1) % 4))
                               .arg(n);
            }
            // Higher numbers are older: song 1 dates from one minute ago and song 90 from an hour
            // and a half ago, measured from the run that creates them.
            const QString created = ServiceState::isoText(state.now().addSecs(-n * 60));
            // Titles are padded to five digits, as in "Generated song 00042", so sorting by text
            // follows the numbers up to 99999.
            state.db.insert(
                u"INSERT INTO songs (title, content, artist, original_key, user_id, tags,"
                " chord_validation, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                {u"Generated song %1"_s.arg(n, 5, 10, QChar(u'0')), content,
                 u"Stand-in generator"_s, chords.first(), owner->value(0), u"[\"generated\"]"_s,
                 QString::fromStdString(validation.dump()), created, created});
        }
        // The counter is saved in the same transaction as the songs, so it and the rows change
        // together and the next run continues at the right number.
        state.db.setMeta(u"generated_songs"_s, QString::number(count));
    });
}

} // namespace melodeck::standin
