/*
 * Unpacks an uploaded ZIP in memory into import sources. Each entry passes the path, encryption,
 * file type and size checks before its data is read. An entry that fails one is usually reported
 * as skipped while the rest go on; an unreadable archive, too large a total or no usable entry
 * throws a 422 instead.
 */
#include "import_archive.h"

#include "api_error.h"

#include <zip.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace melodeck::standin {

namespace {

constexpr qsizetype maxUnzippedBytes = 50 * 1024 * 1024;

// Discarding closes the archive without writing anything back.
struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

// Archives made on Windows separate with "\", and a drive prefix is as absolute as "/".
bool leavesTheArchive(const QString &path)
{
    // Looks at whole path components: "../x" and "a/../b" are refused, while "a..b" passes. "C:x"
    // counts as a drive path even without a slash.
    const bool drive = path.size() >= 2 && path.at(1) == u':' && path.at(0).isLetter();
    return path.startsWith(u'/') || drive || path.split(u'/').contains(u".."_s);
}

} // namespace

std::pair<QList<ImportSource>, QList<SkippedEntry>> readImportArchive(const QByteArray &bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads straight from `bytes`, which must stay
    // unchanged until the archive is closed.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
    const std::unique_ptr<zip_t, ZipCloser> archive(
        source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
    zip_error_fini(&error);
    if (!archive) {
        // An opened archive owns its source; after a failed open it is still ours to free.
        if (source)
            zip_source_free(source);
        throw ApiError(422, u"ZIP_NOT_ARCHIVE"_s, u"The file is not a ZIP archive"_s);
    }
    QList<ImportSource> sources;
    QList<SkippedEntry> skipped;
    qsizetype unzipped = 0;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME))
            continue;
        const QString name = QString::fromUtf8(stat.name);
        // The checks use the path with "/" separators, while skipped entries are reported under
        // the name as stored.
        QString path = name;
        path.replace(u'\\', u'/');
        // A trailing slash marks a directory, which is passed over without a report.
        if (path.endsWith(u'/'))
            continue;
        if (leavesTheArchive(path)) {
            skipped.append({name, u"The entry's path leaves the archive"_s, u"ZIP_UNSAFE_PATH"_s});
            continue;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            skipped.append({name, u"Encrypted entries are not imported"_s,
                            u"ZIP_ENTRY_ENCRYPTED_UNSUPPORTED"_s});
            continue;
        }
        const auto kind = importSourceKindOfFile(path);
        if (!kind) {
            skipped.append(
                {name, u"Unsupported file type"_s, u"ZIP_ENTRY_UNSUPPORTED_EXTENSION"_s});
            continue;
        }
        if (!(stat.valid & ZIP_STAT_SIZE)) {
            skipped.append({name, u"The entry could not be read"_s, u"ZIP_ENTRY_READ_FAILED"_s});
            continue;
        }
        // Compared before any cast: a declared size of 2^63 and more would turn negative.
        if (stat.size > zip_uint64_t(maxUnzippedBytes - unzipped))
            throw ApiError(422, u"ZIP_UNCOMPRESSED_TOO_LARGE"_s,
                           u"The archive unpacks too large"_s);
        // Counted before reading, so an entry that then fails to read still uses up the budget.
        // After 30 MiB, 20 MiB remain, and a further entry of 25 MiB ends the whole import.
        unzipped += qsizetype(stat.size);
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(archive.get(), zip_uint64_t(index), 0);
        const bool read =
            file && zip_fread(file, data.data(), zip_uint64_t(data.size())) == data.size();
        if (file)
            zip_fclose(file);
        if (!read) {
            skipped.append({name, u"The entry could not be read"_s, u"ZIP_ENTRY_READ_FAILED"_s});
            continue;
        }
        // Only the last path component is kept, so "a/x" and "b/x" both arrive as "x".
        sources.append({*kind, path.section(u'/', -1), data, {}});
    }
    if (sources.isEmpty())
        throw ApiError(422, u"ZIP_NO_SUPPORTED_FILES"_s, u"The archive holds nothing to import"_s);
    return {sources, skipped};
}

} // namespace melodeck::standin
