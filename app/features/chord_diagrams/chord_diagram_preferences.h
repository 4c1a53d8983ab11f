#pragma once

#include "features/chord_diagrams/chord_diagram_instrument.h"
#include "registry/notifier.h"
#include "registry/provider.h"

#include <QCoroTask>

namespace melodeck {

// The diagram instrument, remembered per user and device. Rebuilt on sign-in, sign-out
// and a new device id, so each user finds their own choice.
class ChordDiagramPreferences : public Notifier<ChordDiagramInstrument>
{
    Q_OBJECT
    Q_PROPERTY(QString instrument READ instrument NOTIFY stateChanged)
public:
    static constexpr auto settingName = "chord_diagram_instrument";

    explicit ChordDiagramPreferences(Ref &ref);

    // Shows the choice at once, then stores it; a failed write is not reported.
    QCoro::Task<void> select(ChordDiagramInstrument instrument);
    Q_INVOKABLE void select(const QString &instrument);

    QString instrument() const { return instrumentName(state()); }
    const QString &key() const { return m_key; }

private:
    QString m_key;
};

extern const NotifierProvider<ChordDiagramPreferences> chordDiagramInstrumentProvider;

// Lets screens reach the instrument choice by name.
void registerChordDiagramHolders();

} // namespace melodeck
