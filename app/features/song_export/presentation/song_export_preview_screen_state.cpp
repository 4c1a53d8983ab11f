/*
 * Keeps one set of options that the settings controls edit and that both the preview and the
 * export read. A control's setter passes through change and setOptions, which signals the new
 * values and asks the builder for another preview at once. The settings surfaces therefore edit
 * live: applying only drops the saved copy, and cancelling puts that copy back. Exports run as a
 * coroutine apart from the preview's builds, one at a time, and check after their waits for the
 * parser and the PDF that the screen and registry still exist.
 */
#include "features/song_export/presentation/song_export_preview_screen_state.h"

#include "components/app_toast_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/song_export/output/song_export_output.h"
#include "localization/translator.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcExportScreen, "SongExportPreviewScreen", QtInfoMsg)

using namespace Qt::StringLiterals;

namespace melodeck {

SongExportPreviewScreenState::SongExportPreviewScreenState(QObject *parent) : ScreenState(parent) {}

SongExportPreviewScreenState::~SongExportPreviewScreenState() = default;

QVariant SongExportPreviewScreenState::request() const
{
    return QVariant::fromValue(SongExportPreviewRequest{m_document, m_options});
}

// A variant of another type is ignored without setting the flag, so a valid request written later
// is still taken.
void SongExportPreviewScreenState::setRequest(const QVariant &request)
{
    // The options start as the screen's once; later changes stay the screen's own.
    if (m_hasRequest || !request.canConvert<SongExportPreviewRequest>())
        return;
    const auto value = request.value<SongExportPreviewRequest>();
    m_hasRequest = true;
    m_document = value.document;
    m_options = value.options;
    Q_EMIT requestChanged();
    Q_EMIT optionsChanged();
    // The builder is asked directly because setOptions returns early on equal options: a request
    // carrying the default options would otherwise get no preview.
    m_preview->request(m_document, m_options);
}

void SongExportPreviewScreenState::setWindowWidth(double width)
{
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    Q_EMIT layoutChanged();
}

void SongExportPreviewScreenState::setWindowHeight(double height)
{
    if (height == m_windowHeight)
        return;
    m_windowHeight = height;
    Q_EMIT layoutChanged();
}

ExportSettingsPresentation SongExportPreviewScreenState::settingsPresentation() const
{
    return settingsPresentationFor(m_windowWidth, m_windowHeight);
}

bool SongExportPreviewScreenState::sidePanelShown() const
{
    // The open flag outlives a resize. A panel opened at 1200 by 800 is hidden at 900 by 1000,
    // where the bottom sheet applies, and shows again once the window is wide enough.
    return m_sidePanelOpen && settingsPresentation() == ExportSettingsPresentation::sidePanel;
}

void SongExportPreviewScreenState::setSettingsTab(int tab)
{
    if (tab == m_settingsTab)
        return;
    m_settingsTab = tab;
    Q_EMIT settingsTabChanged();
}

double SongExportPreviewScreenState::pageAspect() const
{
    const PdfPageFormat format = m_options.pdfPageFormat();
    return format.height / format.width;
}

void SongExportPreviewScreenState::setOptions(const SongExportOptions &options)
{
    // Equal options stop here, so a control that writes back its current value neither signals nor
    // cancels a running build.
    if (options == m_options)
        return;
    m_options = options;
    Q_EMIT optionsChanged();
    m_preview->request(m_document, m_options);
}

void SongExportPreviewScreenState::change(const SongExportOptionsChange &change)
{
    setOptions(m_options.copyWith(change));
}

void SongExportPreviewScreenState::setSansFont(bool on)
{
    change({.fontFamily = on ? SongExportFontFamily::sans : SongExportFontFamily::monospace});
}

void SongExportPreviewScreenState::setFontSize(double size)
{
    change({.fontSize = size});
}

void SongExportPreviewScreenState::setChordSizeMultiplier(double multiplier)
{
    change({.chordSizeMultiplier = multiplier});
}

void SongExportPreviewScreenState::setLineHeight(int preset)
{
    // The clamp comes before the cast so that a number from QML cannot become a value outside 0 to
    // 2: -1 gives 0 and 5 gives 2.
    change({.lineHeight = SongExportLineHeight(std::clamp(preset, 0, 2))});
}

void SongExportPreviewScreenState::setShowChords(bool on)
{
    change({.showChords = on});
}

void SongExportPreviewScreenState::setUppercaseLyrics(bool on)
{
    change({.uppercaseLyrics = on});
}

void SongExportPreviewScreenState::setCenterText(bool on)
{
    change({.textAlign = on ? SongPreviewTextAlign::center : SongPreviewTextAlign::left});
}

void SongExportPreviewScreenState::setTwoColumns(bool on)
{
    change({.columns = on ? 2 : 1});
}

void SongExportPreviewScreenState::setLandscape(bool on)
{
    change(
        {.orientation = on ? SongExportOrientation::landscape : SongExportOrientation::portrait});
}

void SongExportPreviewScreenState::setMarginsSlider(double value)
{
    change({.margins = marginPresetForSlider(value)});
}

void SongExportPreviewScreenState::setShowTitle(bool on)
{
    change({.showTitle = on});
}

void SongExportPreviewScreenState::setShowMetadata(bool on)
{
    change({.showMetadata = on});
}

void SongExportPreviewScreenState::setShowPageNumbers(bool on)
{
    change({.showPageNumbers = on});
}

void SongExportPreviewScreenState::setStartEachSongOnNewPage(bool on)
{
    change({.startEachSongOnNewPage = on});
}

// The surface is chosen from the window size at the moment of the call, and the returned number
// tells the caller which one applies. For the side panel all the work is done here; for the other
// two the caller has to open the form and later report to finishModalSettings.
int SongExportPreviewScreenState::showExportSettings()
{
    const ExportSettingsPresentation shown = settingsPresentation();
    if (shown == ExportSettingsPresentation::sidePanel) {
        if (m_sidePanelOpen) {
            applySettingsPanel();
        } else {
            // The copy must be taken before the panel can be edited, as cancelSettingsPanel
            // returns to exactly these options.
            m_snapshot = m_options;
            setSettingsTab(0);
            m_sidePanelOpen = true;
            Q_EMIT layoutChanged();
        }
        return int(shown);
    }
    // This copy is separate from the panel's snapshot, so closing a modal form leaves an open
    // panel's snapshot untouched.
    m_modalStart = m_options;
    setSettingsTab(0);
    return int(shown);
}

void SongExportPreviewScreenState::finishModalSettings(bool applied)
{
    // The exchange empties the saved copy while reading it, so a second call for the same form
    // finds none and changes nothing.
    const std::optional<SongExportOptions> start = std::exchange(m_modalStart, std::nullopt);
    if (!applied && start)
        setOptions(*start);
}

void SongExportPreviewScreenState::applySettingsPanel()
{
    // The edits are already in the options, so applying needs no rebuild, only an end to the way
    // back.
    m_snapshot.reset();
    m_sidePanelOpen = false;
    Q_EMIT layoutChanged();
}

void SongExportPreviewScreenState::cancelSettingsPanel()
{
    const std::optional<SongExportOptions> snapshot = std::exchange(m_snapshot, std::nullopt);
    // Without a snapshot, as when the panel was not open, the options stay as they are and only
    // the closed state is signalled.
    if (snapshot)
        setOptions(*snapshot);
    m_sidePanelOpen = false;
    Q_EMIT layoutChanged();
}

void SongExportPreviewScreenState::setExporting(bool exporting)
{
    if (exporting == m_exporting)
        return;
    m_exporting = exporting;
    Q_EMIT exportingChanged();
}

void SongExportPreviewScreenState::exportAs(int format)
{
    // The range is checked before the number is cast to the enum, with print as the highest value
    // accepted. A call during a running export is dropped, not queued.
    if (m_exporting || !registry() || format < 0 || format > int(SongExportFormat::print))
        return;
    runExport(SongExportFormat(format));
}

// Uses the parser already loaded, or else waits for the catalogue and makes a parser from its
// snapshot. An export started early therefore waits where the preview would rely on its listener.
QCoro::Task<CatalogChordParser> SongExportPreviewScreenState::catalogParser()
{
    const AsyncValue<CatalogChordParser> loaded = registry()->read(catalogChordParserProvider);
    if (loaded.hasValue())
        co_return loaded.value();
    auto loading = registry()->notifier(chordCatalogProvider).future();
    const ChordCatalogSnapshotPtr snapshot = co_await loading;
    co_return CatalogChordParser(snapshot->catalog);
}

QCoro::Task<> SongExportPreviewScreenState::runExport(SongExportFormat format)
{
    // The screen can close while the coroutine is suspended. These pointers turn null in that
    // case, and they are tested after each of the first two waits, before members or the registry
    // are used.
    QPointer<SongExportPreviewScreenState> self(this);
    QPointer<ProviderContainer> container = registry();
    const SongExportDocument document = m_document;
    setExporting(true);
    try {
        auto waiting = catalogParser();
        const CatalogChordParser parser = co_await waiting;
        if (!self || !container)
            co_return;
        const SongExportPdfBuild pdfBuild = container->read(songExportPdfBuildProvider);
        // The export gets a control of its own, so a new preview request, which cancels only the
        // builder's token, does not stop it.
        auto building = pdfBuild(document, m_options, parser, SongExportBuildControl());
        const QByteArray pdf = co_await building;
        if (!self || !container)
            co_return;
        const SongExportOutputs outputs = SongExportOutputs::of(*container);
        if (format == SongExportFormat::print) {
            auto printing = printSongExport(outputs, document, m_options, pdf);
            co_await printing;
        } else {
            auto sharing = shareSongExport(outputs, document, format, pdf);
            co_await sharing;
        }
    } catch (const std::exception &failure) {
        qCWarning(lcExportScreen) << "Failed to export song document" << failure.what();
        // The toast needs only the registry, so a failure is still reported after the screen has
        // closed.
        if (container)
            container->notifier(appToastProvider)
                .showErrorToast(Tr::t(format == SongExportFormat::print ? u"songs.print_failed"_s
                                                                        : u"songs.share_failed"_s));
    }
    // Reached after success and after a caught failure alike, which lets the next export start.
    if (self)
        self->setExporting(false);
}

} // namespace melodeck
