#pragma once

#include "features/chords/chord_rendering.h"
#include "registry/subscription.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

namespace melodeck {

class ProviderContainer;

// A view model of a chord control: follows the current catalogue's renderer and the
// interface language from the moment QML completes it, and rebuilds on either.
class CatalogBoundObject : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit CatalogBoundObject(QObject *parent = nullptr);
    ~CatalogBoundObject() override;

    void classBegin() override {}
    void componentComplete() override;

protected:
    // Called once completed and on every change of catalogue or language.
    virtual void rebuild() = 0;
    const ChordRendering &rendering() const { return m_rendering; }
    const ChordCatalog *catalog() const
    {
        return m_rendering.parser() ? &m_rendering.parser()->catalog() : nullptr;
    }
    ProviderContainer *container() const { return m_container; }
    // Notes as the current catalogue writes them in `system` and `style`.
    QStringList notesAsWritten(const QStringList &notes, const MusicalNotationSystem &system,
                               const ChordNotationStyle &style = ChordNotationStyle()) const;
    static QString language();

private:
    ProviderContainer *m_container = nullptr;
    ChordRendering m_rendering;
    Subscription m_subscription;
};

} // namespace melodeck
