/*
 * Gives QML a flat set of properties over one options object, one document and the window size.
 * Most getters compute their answer on each call instead of storing it, so a property is only as
 * fresh as the signal named in its declaration: code that changes a field must emit the signal of
 * every property derived from it. Setters lead to the preview builder owned here, which receives
 * the registry through attached and may be given a request before or after that.
 */
#pragma once

#include "components/screen_state.h"
#include "features/song_export/presentation/song_export_presentation.h"
#include "features/song_export/presentation/song_export_preview_builder.h"
#include "features/song_export/presentation/song_export_preview_request.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace melodeck {

// The export preview screen's state: the options it shows and exports with, the settings
// surface (side panel with its snapshot, or a modal form with its starting copy), the tab, the
// export that runs and the preview's PDF.
class SongExportPreviewScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant request READ request WRITE setRequest NOTIFY requestChanged)
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
    Q_PROPERTY(double windowHeight READ windowHeight WRITE setWindowHeight NOTIFY layoutChanged)
    // ExportSettingsPresentation: 0 dialog, 1 bottom sheet, 2 side panel.
    Q_PROPERTY(int presentation READ presentation NOTIFY layoutChanged)
    Q_PROPERTY(bool mobile READ mobile NOTIFY layoutChanged)
    Q_PROPERTY(double sidePanelWidth READ sidePanelWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool sidePanelShown READ sidePanelShown NOTIFY layoutChanged)
    Q_PROPERTY(bool isSidePanelOpen READ isSidePanelOpen NOTIFY layoutChanged)
    Q_PROPERTY(int settingsTab READ settingsTab WRITE setSettingsTab NOTIFY settingsTabChanged)
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY exportingChanged)
    Q_PROPERTY(bool showsNewPageSwitch READ showsNewPageSwitch NOTIFY requestChanged)
    Q_PROPERTY(SongExportPreviewBuilder *preview READ preview CONSTANT)
    // The options, field by field.
    Q_PROPERTY(bool sansFont READ sansFont NOTIFY optionsChanged)
    Q_PROPERTY(double fontSize READ fontSize NOTIFY optionsChanged)
    Q_PROPERTY(double chordSizeMultiplier READ chordSizeMultiplier NOTIFY optionsChanged)
    Q_PROPERTY(int lineHeight READ lineHeight NOTIFY optionsChanged)
    Q_PROPERTY(bool showChords READ showChords NOTIFY optionsChanged)
    Q_PROPERTY(bool uppercaseLyrics READ uppercaseLyrics NOTIFY optionsChanged)
    Q_PROPERTY(bool centerText READ centerText NOTIFY optionsChanged)
    Q_PROPERTY(bool twoColumns READ twoColumns NOTIFY optionsChanged)
    Q_PROPERTY(bool landscape READ landscape NOTIFY optionsChanged)
    Q_PROPERTY(int margins READ margins NOTIFY optionsChanged)
    Q_PROPERTY(QString marginsLabel READ marginsLabel NOTIFY optionsChanged)
    Q_PROPERTY(bool showTitle READ showTitle NOTIFY optionsChanged)
    Q_PROPERTY(bool showMetadata READ showMetadata NOTIFY optionsChanged)
    Q_PROPERTY(bool showPageNumbers READ showPageNumbers NOTIFY optionsChanged)
    Q_PROPERTY(bool startEachSongOnNewPage READ startEachSongOnNewPage NOTIFY optionsChanged)
    Q_PROPERTY(double pageAspect READ pageAspect NOTIFY optionsChanged)
public:
    explicit SongExportPreviewScreenState(QObject *parent = nullptr);
    ~SongExportPreviewScreenState() override;

    // Answers with the options as they are now, not as the request brought them, so the value read
    // can differ from the value written.
    QVariant request() const;
    void setRequest(const QVariant &request);
    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    double windowHeight() const { return m_windowHeight; }
    void setWindowHeight(double height);
    int presentation() const { return int(settingsPresentation()); }
    ExportSettingsPresentation settingsPresentation() const;
    // Uses the same limit as the dialog presentation, so it is true exactly when
    // settingsPresentation answers dialog, whatever the height.
    bool mobile() const { return m_windowWidth <= 600; }
    double sidePanelWidth() const { return sidePanelContentWidth(m_windowWidth); }
    bool sidePanelShown() const;
    // The bare flag, which stays true while a narrow window hides the panel; sidePanelShown also
    // takes the window into account.
    bool isSidePanelOpen() const { return m_sidePanelOpen; }
    int settingsTab() const { return m_settingsTab; }
    void setSettingsTab(int tab);
    bool isExporting() const { return m_exporting; }
    // A page break between songs matters from two songs on. Its property notifies with
    // requestChanged because the document is set only in setRequest.
    bool showsNewPageSwitch() const { return m_document.items.size() > 1; }
    // The object belongs to this state and is the same one for the state's whole life, which is
    // what allows the property to be CONSTANT.
    SongExportPreviewBuilder *preview() const { return m_preview.get(); }

    const SongExportOptions &options() const { return m_options; }
    // Filled when the side panel opens and emptied when it is applied or cancelled.
    const std::optional<SongExportOptions> &sidePanelSnapshot() const { return m_snapshot; }
    bool sansFont() const { return m_options.fontFamily == SongExportFontFamily::sans; }
    double fontSize() const { return m_options.fontSize; }
    double chordSizeMultiplier() const { return m_options.chordSizeMultiplier; }
    int lineHeight() const { return int(m_options.lineHeight); }
    bool showChords() const { return m_options.showChords; }
    bool uppercaseLyrics() const { return m_options.uppercaseLyrics; }
    bool centerText() const { return m_options.centered(); }
    // Only exactly 2 counts as two columns; setTwoColumns writes 2 or 1.
    bool twoColumns() const { return m_options.columns == 2; }
    bool landscape() const { return m_options.orientation == SongExportOrientation::landscape; }
    // The enum's own number. It agrees with setMarginsSlider only while compact is 0, normal 1 and
    // wide 2, so reordering the enum would break the slider.
    int margins() const { return int(m_options.margins); }
    QString marginsLabel() const { return marginPresetLabel(m_options.margins); }
    bool showTitle() const { return m_options.showTitle; }
    bool showMetadata() const { return m_options.showMetadata; }
    bool showPageNumbers() const { return m_options.showPageNumbers; }
    bool startEachSongOnNewPage() const { return m_options.startEachSongOnNewPage; }
    // Height over width of the pages, for the preview's placeholder.
    double pageAspect() const;

    // The settings controls: each replaces one field with copyWith.
    Q_INVOKABLE void setSansFont(bool on);
    Q_INVOKABLE void setFontSize(double size);
    Q_INVOKABLE void setChordSizeMultiplier(double multiplier);
    // Numbers outside 0 to 2 are moved to the nearer end instead of being refused.
    Q_INVOKABLE void setLineHeight(int preset);
    Q_INVOKABLE void setShowChords(bool on);
    Q_INVOKABLE void setUppercaseLyrics(bool on);
    // Turning it off sets left alignment; the alignment before it was turned on is not remembered.
    Q_INVOKABLE void setCenterText(bool on);
    Q_INVOKABLE void setTwoColumns(bool on);
    Q_INVOKABLE void setLandscape(bool on);
    Q_INVOKABLE void setMarginsSlider(double value);
    // Answers for a slider position without storing it, so asking starts no preview build. A value
    // of 1.6 rounds to 2 and gives the wide label.
    Q_INVOKABLE QString marginLabelFor(double sliderValue) const
    {
        return marginPresetLabel(marginPresetForSlider(sliderValue));
    }
    Q_INVOKABLE void setShowTitle(bool on);
    Q_INVOKABLE void setShowMetadata(bool on);
    Q_INVOKABLE void setShowPageNumbers(bool on);
    Q_INVOKABLE void setStartEachSongOnNewPage(bool on);

    // The settings action: toggles the side panel (pressed again: applies), or keeps the
    // starting copy for the modal form and answers the presentation the screen opens it in.
    Q_INVOKABLE int showExportSettings();
    // The modal form closed: kept when applied, else back to the starting copy.
    Q_INVOKABLE void finishModalSettings(bool applied);
    // Keeps the edits and closes the panel. The preview is not built again, since each edit has
    // already requested it.
    Q_INVOKABLE void applySettingsPanel();
    // Closes the panel and returns to its snapshot, which builds the preview again if the options
    // had changed.
    Q_INVOKABLE void cancelSettingsPanel();
    // The format picker's answer (SongExportFormat); builds and shares or prints.
    Q_INVOKABLE void exportAs(int format);

Q_SIGNALS:
    // Emitted at most once in the life of the state, because setRequest accepts a single request.
    void requestChanged();
    // Stands for the window size and the panel's open flag together, as the presentation and the
    // panel's visibility derive from both.
    void layoutChanged();
    void settingsTabChanged();
    void exportingChanged();
    // Emitted before the preview is asked to build, so bindings already read the new options when
    // the builder's own signal arrives.
    void optionsChanged();

private:
    // The registry is dereferenced here, so it must be set by the time this runs. A request that
    // came earlier is waiting in the builder and starts from attach.
    void attached() override { m_preview->attach(*registry()); }
    void change(const SongExportOptionsChange &change);
    // Apart from setRequest, the one place that writes the options; going round it would leave QML
    // and the preview with old values.
    void setOptions(const SongExportOptions &options);
    void setExporting(bool exporting);
    QCoro::Task<> runExport(SongExportFormat format);
    QCoro::Task<CatalogChordParser> catalogParser();

    // Created together with the state, so setRequest and attached can both use it without a null
    // check, in either order.
    std::unique_ptr<SongExportPreviewBuilder> m_preview =
        std::make_unique<SongExportPreviewBuilder>();
    SongExportDocument m_document;
    SongExportOptions m_options;
    std::optional<SongExportOptions> m_snapshot;
    std::optional<SongExportOptions> m_modalStart;
    // Until the window reports its size the width is 0, which reads as mobile and selects the
    // dialog.
    double m_windowWidth = 0;
    double m_windowHeight = 0;
    bool m_sidePanelOpen = false;
    int m_settingsTab = 0;
    bool m_exporting = false;
    // Set by the first valid request and not cleared again, which protects later edits from a
    // repeated property write.
    bool m_hasRequest = false;
};

} // namespace melodeck
