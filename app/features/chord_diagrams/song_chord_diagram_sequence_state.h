/*
 * Holds the inputs and results of a view that lays a song out as chord diagrams. QML writes the
 * zoom, width and lyric options, which notify through inputsChanged, and reads the results, which
 * all notify through changed, so bindings on the results refresh together. Recomputing goes
 * through the overridden rebuild hook, and the fold state is kept apart from the section list it
 * affects.
 */
#pragma once

#include "features/chord_diagrams/chord_diagram_host.h"

#include <QSet>
#include <QVariantList>
#include <QVariantMap>

namespace melodeck {

// A forward declaration is enough here because tile takes the occurrence by reference; code that
// looks inside one needs the full type.
class SongDiagramOccurrence;

// The song retold as chord diagrams, section by section; named sections fold.
class SongChordDiagramSequenceState : public ChordDiagramHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY inputsChanged)
    Q_PROPERTY(
        double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY inputsChanged)
    Q_PROPERTY(bool showLyrics READ showLyrics WRITE setShowLyrics NOTIFY inputsChanged)
    Q_PROPERTY(
        bool uppercaseLyrics READ uppercaseLyrics WRITE setUppercaseLyrics NOTIFY inputsChanged)

    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(double wrapWidth READ wrapWidth NOTIFY changed)
    Q_PROPERTY(double statusHeight READ statusHeight NOTIFY changed)
    Q_PROPERTY(bool hasChords READ hasChords NOTIFY changed)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
public:
    explicit SongChordDiagramSequenceState(QObject *parent = nullptr) : ChordDiagramHost(parent) {}

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    double availableWidth() const { return m_width; }
    void setAvailableWidth(double width);
    bool showLyrics() const { return m_showLyrics; }
    void setShowLyrics(bool show);
    bool uppercaseLyrics() const { return m_uppercase; }
    void setUppercaseLyrics(bool uppercase);

    double scale() const;
    double wrapWidth() const;
    double statusHeight() const;
    bool hasChords() const { return m_hasChords; }
    // Sections as the view shows them: id, title, folded, rows (id, blank, lyric, items).
    QVariantList sections() const { return m_sections; }

    Q_INVOKABLE void toggleSection(const QString &sectionId);
    // An id that is not in the set, even an unknown one, reads as unfolded. QML does not track
    // this call as a dependency, so bindings that must follow a fold should use the sections
    // property.
    Q_INVOKABLE bool isFolded(const QString &sectionId) const
    {
        return m_folded.contains(sectionId);
    }

protected:
    void rebuild() override;
    void queryChanged(bool textChanged) override;
    Subscription watchQuery() override;

private:
    // The auto parameters make this a template, so its body must be visible wherever it is called.
    void setInput(auto &field, auto value);
    QVariantMap tile(const SongDiagramOccurrence &occurrence, const std::optional<QString> &title,
                     const GuitarChordLibrary *guitar) const;

    double m_zoom = 1;
    double m_width = 600;
    bool m_showLyrics = true;
    bool m_uppercase = false;
    // Keyed by section id instead of list position, so a fold stays with its section when others
    // are added or removed before it.
    QSet<QString> m_folded;
    bool m_hasChords = false;
    QVariantList m_sections;
};

} // namespace melodeck
