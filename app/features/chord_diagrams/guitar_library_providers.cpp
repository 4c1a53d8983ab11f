/*
 * Turns the two bundled voicing files into one shared guitar library and supplies the random
 * voicing choices used with it. The library provider fetches the reader through the registry,
 * reads both files, decodes each to a JSON object and hands the pair to GuitarChordLibrary. A
 * missing file, bad JSON or a wrong top-level type all end as GuitarLibraryFormatError.
 */
#include "features/chord_diagrams/guitar_library_providers.h"

#include "features/chord_diagrams/guitar_library_format_error.h"

#include <QFile>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Bytes that do not parse and JSON whose top level is not an object raise the same error, with the
// caller's text; an empty file counts as a parse error.
QJsonObject decode(const QByteArray &bytes, const QString &error)
{
    QJsonParseError status;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &status);
    if (status.error != QJsonParseError::NoError || !document.isObject())
        throw GuitarLibraryFormatError(error);
    return document.object();
}

} // namespace

const Provider<GuitarAssetReader> guitarAssetReaderProvider{
    u"guitarAssetReaderProvider"_s, [](Ref &) -> GuitarAssetReader {
        return [](const QString &path) {
            // The ":/" prefix selects Qt's resource system, so "assets/chords/x.json" opens
            // ":/assets/chords/x.json" and not a file on disk.
            QFile file(u":/"_s + path);
            if (!file.open(QIODevice::ReadOnly))
                throw GuitarLibraryFormatError(u"Missing guitar voicing file "_s + path);
            return file.readAll();
        };
    }};

const FutureProvider<std::shared_ptr<const GuitarChordLibrary>> guitarLibraryProvider =
    makeFutureProvider<std::shared_ptr<const GuitarChordLibrary>>(
        u"guitarLibraryProvider"_s,
        [](Ref &ref) -> QCoro::Task<std::shared_ptr<const GuitarChordLibrary>> {
            const GuitarAssetReader read = ref.read(guitarAssetReaderProvider);
            // Both files are in memory (resources); reading them costs nothing next to decoding.
            const QByteArray handMade = read(u"assets/chords/guitar_voicings.json"_s);
            const QByteArray generated = read(u"assets/chords/guitar_generated.json"_s);
            co_return GuitarChordLibrary::fromJson(
                decode(handMade, u"Invalid guitar voicing"_s),
                decode(generated, u"Unsupported generated guitar library"_s));
        });

const Provider<GuitarVoicingVariants::RandomSource> guitarVariantRandomProvider{
    u"guitarVariantRandomProvider"_s, [](Ref &) { return GuitarVoicingVariants::systemRandom(); }};

const Family<ChordQuery, Provider<std::shared_ptr<GuitarVoicingVariants>>>
    guitarVoicingVariantsProvider =
        makeProviderFamily<ChordQuery, std::shared_ptr<GuitarVoicingVariants>>(
            u"guitarVoicingVariantsProvider"_s, [](Ref &ref, const ChordQuery &) {
                // The query is not used in building the value; it only keys the family, so two
                // queries hold separate choices.
                return std::make_shared<GuitarVoicingVariants>(
                    ref.read(guitarVariantRandomProvider));
            });

} // namespace melodeck
