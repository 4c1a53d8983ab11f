#pragma once

#include "async/clock_timer.h"
#include "features/chords/catalog_chord_parser.h"
#include "features/song_export/pdf/song_export_pdf.h"
#include "registry/provider_container.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

// Builds the preview's PDF whenever it is asked to: a newer build cancels the one running, and
// a build waits for a catalogue when none is loaded yet. A build running past a moment shows
// its progress; a failed one its message.
class SongExportPreviewBuilder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the export preview screen state")
    Q_PROPERTY(QByteArray pdf READ pdf NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(bool building READ building NOTIFY changed)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    static constexpr auto progressDelay = std::chrono::milliseconds(250);

    explicit SongExportPreviewBuilder(QObject *parent = nullptr) : QObject(parent) {}
    ~SongExportPreviewBuilder() override;

    // The registry whose catalogue and clock the builds use; requests wait until it is known.
    void attach(ProviderContainer &container);

    void request(const SongExportDocument &document, const SongExportOptions &options);

    const QByteArray &pdf() const { return m_pdf; }
    int revision() const { return m_revision; }
    bool building() const { return m_building; }
    bool showsProgress() const { return m_showsProgress; }
    double progress() const { return m_progress; }
    const QString &error() const { return m_error; }

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> build(SongExportDocument document, SongExportOptions options,
                        CatalogChordParser parser, SongExportCancellation cancellation);
    std::optional<CatalogChordParser> loadedParser() const;

    QPointer<ProviderContainer> m_container;
    Subscription m_catalog;
    std::unique_ptr<ClockTimer> m_progressTimer;
    std::optional<SongExportDocument> m_document;
    SongExportOptions m_options;
    SongExportCancellation m_cancellation;
    QByteArray m_pdf;
    int m_revision = 0;
    bool m_building = false;
    bool m_showsProgress = false;
    double m_progress = 0;
    QString m_error;
};

} // namespace melodeck
