/*
 * Runs the preview's PDF builds as coroutines and publishes their outcome through the changed
 * signal. Each request stores its document and options, cancels the token of the build before it
 * and starts another with a fresh token. The stored pair lets attach and the catalogue listener
 * repeat a request that could not be built yet. A build whose token was cancelled leaves the
 * shared state alone, because a newer request owns it by then.
 */
#include "features/song_export/presentation/song_export_preview_builder.h"

#include "features/chords/chord_catalog_providers.h"
#include "localization/translator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcExportPreview, "melodeck.export.preview", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

void SongExportPreviewBuilder::attach(ProviderContainer &container)
{
    m_container = &container;
    m_progressTimer = std::make_unique<ClockTimer>(container.clock());
    // A catalogue that arrives or changes builds the preview again.
    m_catalog = container.listen(catalogChordParserProvider, [this](const auto &, const auto &) {
        if (m_document)
            request(*m_document, m_options);
    });
    // A request made before this point was only stored, so it is repeated now that the registry is
    // known.
    if (m_document)
        request(*m_document, m_options);
}

SongExportPreviewBuilder::~SongExportPreviewBuilder()
{
    // A build still suspended holds a copy of this token and finds it cancelled when it goes on.
    m_cancellation.cancel();
}

std::optional<CatalogChordParser> SongExportPreviewBuilder::loadedParser() const
{
    if (!m_container)
        return std::nullopt;
    const AsyncValue<CatalogChordParser> parser = m_container->read(catalogChordParserProvider);
    return parser.hasValue() ? std::optional(parser.value()) : std::nullopt;
}

void SongExportPreviewBuilder::request(const SongExportDocument &document,
                                       const SongExportOptions &options)
{
    m_document = document;
    m_options = options;
    m_cancellation.cancel();
    m_cancellation = SongExportCancellation();
    if (!m_container)
        return;
    // The delay runs from the first request of a series: with requests at 0 and 200 ms, progress
    // still shows at 250 ms. Restarting it each time would hide progress during steady changes.
    if (!m_building) {
        m_building = true;
        m_progress = 0;
        m_progressTimer->start(progressDelay, [this] {
            m_showsProgress = true;
            Q_EMIT changed();
        });
    }
    Q_EMIT changed();
    // Without a catalogue yet, the listener asks again once one is loaded.
    if (const std::optional<CatalogChordParser> parser = loadedParser())
        build(document, options, *parser, m_cancellation);
}

QCoro::Task<> SongExportPreviewBuilder::build(SongExportDocument document,
                                              SongExportOptions options, CatalogChordParser parser,
                                              SongExportCancellation cancellation)
{
    QPointer<SongExportPreviewBuilder> self(this);
    // Progress can be reported after the builder is gone or a newer request has replaced this
    // build, so both are checked before a member is touched.
    SongExportBuildControl control{cancellation, [self, cancellation](double done) {
                                       if (!self || cancellation.isCancelled())
                                           return;
                                       self->m_progress = done;
                                       Q_EMIT self->changed();
                                   }};
    QByteArray pdf;
    QString error;
    try {
        const SongExportPdfBuild pdfBuild = m_container->read(songExportPdfBuildProvider);
        auto building = pdfBuild(document, options, parser, control);
        pdf = co_await building;
    } catch (const SongExportCancelled &) {
        co_return;
    } catch (const std::exception &failure) {
        qCWarning(lcExportPreview) << "The export preview failed:" << failure.what();
        error = Tr::t(u"songs.export_build_failed"_s);
    }
    // The builder may have been destroyed during the wait, so self must be tested before the
    // members below are used.
    if (!self || cancellation.isCancelled())
        co_return;
    m_progressTimer->stop();
    m_building = false;
    m_showsProgress = false;
    m_progress = 1;
    m_error = error;
    // A failed build keeps the last good PDF beside its message; the revision rises in both cases.
    if (error.isEmpty())
        m_pdf = pdf;
    ++m_revision;
    Q_EMIT changed();
}

} // namespace melodeck
