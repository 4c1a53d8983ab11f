// The stand-in's ZIP archive reader on any bytes. It refuses with its 422 or gives items that
// unpack to at most 50 MiB together, each named by a file name without a folder, and skipped
// entries with their reasons; no entry whose path leaves the archive becomes an item.
#include "api_error.h"
#include "import_archive.h"

#include <cstdint>
#include <cstdlib>

using namespace melodeck::standin;
using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const auto [sources, skipped] = readImportArchive(bytes);
        qsizetype total = 0;
        for (const ImportSource &source : sources) {
            total += source.bytes.size();
            const QString name = source.fileName.value_or(QString());
            if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u".."_s)
                std::abort();
        }
        if (total > 50 * 1024 * 1024)
            std::abort();
        for (const SkippedEntry &entry : skipped) {
            if (entry.reasonCode.isEmpty())
                std::abort();
        }
    } catch (const ApiError &) {
    }
    return 0;
}
