/*
 * Fills a state database that holds no imports with sample import jobs for its users. The entry
 * point checks song_imports once, then walks the users by id: the first gets the whole set of
 * jobs, the rest get one pasted song each. Jobs are described as plain data first and then go
 * through createImportJob and finishImportJob, whatever their kind.
 */
#include "import_seed.h"

#include "import_jobs.h"

#include <QBuffer>
#include <QImage>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

// Draws a plain 64 by 48 picture in memory and returns it encoded as PNG, so the image job needs
// no file on disk.
QByteArray photo()
{
    QImage image(QSize(64, 48), QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xEE, 0xE0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

ImportSource text(const QString &kind, const QString &fileName, const QString &content)
{
    return {kind, fileName, content.toUtf8(), {}};
}

// The notifications of the fixtures name imports 5 (failed), 6 (songs to review) and 7
// (finished with errors): the first user's jobs are made in that order.
void seedFor(ServiceState &state, qint64 userId, bool full)
{
    struct Job
    {
        QString kind;
        std::optional<QString> fileName;
        QList<ImportSource> sources;
        QList<SkippedEntry> skipped;
    };
    // This pasted song is made for each user. List order decides the numbers named above: counting
    // from 1, Notes.txt becomes 5, Choir.zip 6 and Setlist.zip 7, so a job added in between would
    // shift them.
    QList<Job> jobs{{u"text_paste"_s,
                     std::nullopt,
                     {{u"paste"_s,
                       std::nullopt,
                       "Evening Prayer\n[G]Now the [G7]day is [C]over, [G]night is drawing [D]nigh",
                       {}}},
                     {}}};
    if (full) {
        jobs.append({u"image_batch"_s,
                     std::nullopt,
                     {{u"image_batch"_s, std::nullopt, {}, {{"image/png", photo()}}}},
                     {}});
        jobs.append({u"single_file"_s,
                     u"Hymns.docx"_s,
                     {text(u"docx_file"_s, u"Hymns.docx"_s, u"PK"_s)},
                     {}});
        jobs.append({u"text_paste"_s,
                     std::nullopt,
                     {{u"paste"_s,
                       std::nullopt,
                       "Night Song\n[C]Stars above the [Hx7]hill\n[F]All the world is [C]still",
                       {}}},
                     {}});
        jobs.append(
            {u"single_file"_s, u"Notes.txt"_s, {text(u"text_file"_s, u"Notes.txt"_s, {})}, {}});
        QList<ImportSource> choir;
        for (int i = 1; i <= 5; ++i)
            choir.append(text(u"chordpro_file"_s, u"Choir %1.cho"_s.arg(i),
                              u"{title: Choir Song %1}\n[D]Sing it [Qm]out, verse %1\n[G]Sing it "
                              "[A]loud"_s.arg(i)));
        jobs.append({u"zip_archive"_s, u"Choir.zip"_s, choir, {}});
        jobs.append(
            {u"zip_archive"_s,
             u"Setlist.zip"_s,
             {text(u"chordpro_file"_s, u"Opening.cho"_s,
                   u"{title: Opening}\n[E]Here we [A]go\n[B]Here we [E]stand"_s),
              text(u"text_file"_s, u"Closing.txt"_s, u"Closing\n[A]Good [D]night, good [E]night"_s),
              text(u"sbp"_s, u"Songbook.sbp"_s, u"binary"_s)},
             {{u"cover.jpg"_s, u"Unsupported file type"_s, u"ZIP_ENTRY_UNSUPPORTED_EXTENSION"_s}}});
    }
    for (const Job &job : jobs) {
        const qint64 id = createImportJob(state, userId, std::nullopt, job.kind, job.fileName,
                                          job.sources, job.skipped);
        finishImportJob(state, id);
    }
}

} // namespace

void seedImportFixtures(ServiceState &state)
{
    // A single import of any user is enough to stop the seeding, so a second call adds nothing
    // twice.
    if (state.db.count(u"SELECT COUNT(*) FROM song_imports"_s) > 0)
        return;
    bool first = true;
    // Ordering by id gives the full set to the lowest id and creates it first, before another
    // user's job can take one of the numbers 1 to 7.
    for (const QSqlRecord &user : state.db.all(u"SELECT id FROM users ORDER BY id"_s)) {
        seedFor(state, user.value(0).toLongLong(), first);
        first = false;
    }
}

} // namespace melodeck::standin
