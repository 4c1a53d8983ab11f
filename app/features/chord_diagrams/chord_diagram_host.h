#pragma once

#include "components/screen_state.h"
#include "features/chord_diagrams/chord_diagram_instrument.h"
#include "features/chord_diagrams/guitar_chord_library.h"
#include "features/chord_diagrams/guitar_voicing_variants.h"
#include "features/chords/catalog_chord_parser.h"
#include "features/chords/chord_notation_style.h"
#include "features/chords/chord_query.h"
#include "features/chords/musical_notation_system.h"
#include "registry/provider_container.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

// What the chord panel and the diagram sequence share: the host's song query and
// notation, and the registry entries they follow (catalogue parser, instrument, guitar
// library, voicing choices of the query).
class ChordDiagramHost : public ScreenState
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY inputsChanged)
    Q_PROPERTY(QVariant preferFlats READ preferFlats WRITE setPreferFlats NOTIFY inputsChanged)
    Q_PROPERTY(int transposeSteps READ transposeSteps WRITE setTransposeSteps NOTIFY inputsChanged)
    Q_PROPERTY(
        QString notationSystem READ notationSystem WRITE setNotationSystem NOTIFY inputsChanged)
    Q_PROPERTY(QString notationStyle READ notationStyle WRITE setNotationStyle NOTIFY inputsChanged)
    Q_PROPERTY(
        int guitarDifficulty READ guitarDifficulty WRITE setGuitarDifficulty NOTIFY inputsChanged)
    Q_PROPERTY(QString instrument READ instrument NOTIFY changed)
    Q_PROPERTY(QString libraryStatus READ libraryStatus NOTIFY changed)
    Q_PROPERTY(QStringList stringNames READ stringNames NOTIFY changed)
    Q_PROPERTY(QString tuningLegend READ tuningLegend NOTIFY changed)
public:
    explicit ChordDiagramHost(QObject *parent = nullptr);

    QString content() const { return m_query.content; }
    void setContent(const QString &content);
    QVariant preferFlats() const;
    void setPreferFlats(const QVariant &value);
    int transposeSteps() const { return m_query.transposeSteps; }
    void setTransposeSteps(int steps);
    QString notationSystem() const { return m_system.id(); }
    void setNotationSystem(const QString &id);
    QString notationStyle() const { return m_style.id(); }
    void setNotationStyle(const QString &id);
    int guitarDifficulty() const { return m_difficulty; }
    void setGuitarDifficulty(int level);

    QString instrument() const { return instrumentName(instrumentValue()); }
    // "loading", "error" or "ready".
    QString libraryStatus() const;
    QStringList stringNames() const;
    // The standard tuning, its strings named as the diagrams name them (B or H).
    QString tuningLegend() const;

    Q_INVOKABLE void retryLibrary();

Q_SIGNALS:
    void inputsChanged();
    void changed();

protected:
    const ChordQuery &query() const { return m_query; }
    const MusicalNotationSystem &system() const { return m_system; }
    const ChordNotationStyle &style() const { return m_style; }
    std::optional<CatalogChordParser> parser() const;
    ChordDiagramInstrument instrumentValue() const;
    // Null while the library loads or after it failed.
    std::shared_ptr<const GuitarChordLibrary> library() const;
    std::shared_ptr<GuitarVoicingVariants> variants() const;
    // The library's voicing choice for a reading (the variant rule for the difficulty).
    int variantIndex(const QString &identity, int count) const;

    // Recomputes what the view shows and emits changed().
    virtual void rebuild() = 0;
    // Called before rebuild when the query changed; `textChanged` when the song text did.
    virtual void queryChanged(bool textChanged) { Q_UNUSED(textChanged); }
    virtual void difficultyChanged() {}
    // Subscribes to the query's own song model; called whenever the query changes.
    virtual Subscription watchQuery() = 0;

private:
    void attached() override;
    // The diagrams' notes and legends are texts of the interface language.
    void languageSwitched() override { rebuild(); }
    void changeQuery(ChordQuery next);
    void subscribeQuery();

    ChordQuery m_query;
    MusicalNotationSystem m_system;
    ChordNotationStyle m_style;
    int m_difficulty = 1;
    Subscription m_variants;
    Subscription m_songModel;
};

} // namespace melodeck
