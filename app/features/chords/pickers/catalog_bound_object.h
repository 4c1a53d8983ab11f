#pragma once

#include "components/screen_state.h"
#include "features/chords/chord_rendering.h"

#include <QObject>

namespace melodeck {

// A view model of a chord control: follows the current catalogue's renderer and the
// interface language from the moment QML completes it, and rebuilds on either.
class CatalogBoundObject : public ScreenState
{
    Q_OBJECT
public:
    explicit CatalogBoundObject(QObject *parent = nullptr);
    ~CatalogBoundObject() override;

protected:
    // Called once completed and on every change of catalogue or language.
    virtual void rebuild() = 0;
    const ChordRendering &rendering() const { return m_rendering; }
    const ChordCatalog *catalog() const
    {
        return m_rendering.parser() ? &m_rendering.parser()->catalog() : nullptr;
    }
    ProviderContainer *container() const { return registry(); }
    // Notes as the current catalogue writes them in `system` and `style`.
    QStringList notesAsWritten(const QStringList &notes, const MusicalNotationSystem &system,
                               const ChordNotationStyle &style = ChordNotationStyle()) const;
    static QString language();
    // Watches the catalogue and builds once; a model that watches more calls it first.
    void attached() override;

private:
    void languageSwitched() override
    {
        if (registry())
            rebuild();
    }

    ChordRendering m_rendering;
};

} // namespace melodeck
