// The import endpoints' replies on any JSON: the envelopes as the repository reads them (an
// import, its detail, a page of the history), then every object of the reply through each
// record reader, and the derived values the screens show. A reader refuses with
// RecordFormatError or gives a record; the shown progress stays within 0..1.
#include "../../fuzz_json.h"
#include "features/song_import/domain/song_import_response.h"
#include "models/api/paginated_response.h"
#include "models/api/standard_response.h"

using namespace melodeck;
using namespace melodeck::fuzz;

namespace {

void readImport(const SongImportResponse &import)
{
    const double progress = import.displayProgress();
    check(progress >= 0.0 && progress <= 1.0);
    static_cast<void>(import.primaryProgressStage());
    static_cast<void>(import.isPermanentLocalDecodeFailure());
    static_cast<void>(import.asDetail());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Json reply = parsedJson(data, size);
    readRecord([&] {
        readImport(
            StandardResponse<SongImportResponse>::fromJson(reply, &SongImportResponse::fromJson)
                .content());
    });
    readRecord([&] {
        readImport(StandardResponse<SongImportDetailResponse>::fromJson(
                       reply, &SongImportDetailResponse::fromJson)
                       .content());
    });
    readRecord([&] {
        const auto page =
            PaginatedResponse<SongImportResponse>::fromJson(reply, &SongImportResponse::fromJson);
        for (const SongImportResponse &import : page.content())
            readImport(import);
    });
    forEachObject(reply, [](const Json &object) {
        readRecord([&] { readImport(SongImportResponse::fromJson(object)); });
        readRecord([&] { readImport(SongImportDetailResponse::fromJson(object)); });
        readRecord([&] { static_cast<void>(SongImportItemResponse::fromJson(object)); });
        readRecord([&] { static_cast<void>(SongImportResultItem::fromJson(object)); });
        readRecord([&] { static_cast<void>(SongImportUnmappedChord::fromJson(object)); });
        readRecord([&] { static_cast<void>(ZipImportSkippedItem::fromJson(object)); });
    });
    return 0;
}
