#pragma once

#include "components/screen_state.h"
#include "features/lyrics_presentation/presentation_output_displays.h"
#include "registry/subscription.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class ProviderContainer;

// Where the output window opens: automatically on an external display (the switch) and which
// one (the picker). Both act only while enabled (no output window open or on its way) and not
// busy; turning automatic placement on first finds the displays, and a failed search leaves it
// off with a notice.
class OutputDisplaySettingsState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool automatic READ automatic NOTIFY changed)
    Q_PROPERTY(QString displayLabel READ displayLabel NOTIFY changed)
    Q_PROPERTY(bool interactive READ interactive NOTIFY changed)
public:
    explicit OutputDisplaySettingsState(QObject *parent = nullptr);

    // The registry to work on (the engine's, when the view made it).

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool busy() const { return m_busy; }
    bool automatic() const;
    QString displayLabel() const;
    bool interactive() const { return m_enabled && !m_busy; }

    Q_INVOKABLE void setAutomatic(bool on);
    // Finds the displays and offers the external ones ([{value, label}] with the stored id
    // marked) through `displaysOffered`; the view answers with pickDisplay or pickCancelled.
    Q_INVOKABLE void chooseDisplay();
    Q_INVOKABLE void pickDisplay(const QString &id);
    Q_INVOKABLE void pickCancelled();

Q_SIGNALS:
    void changed();
    void displaysOffered(const QVariantList &options, const QString &selectedId);

private:
    void attached() override;
    void languageSwitched() override { Q_EMIT changed(); }
    PresentationOutputDisplays discover() const;
    void notice(const QString &key);
    void setBusy(bool busy);

    Subscription m_preferences;
    bool m_enabled = true;
    bool m_busy = false;
    QList<PresentationOutputDisplay> m_offered;
};

} // namespace melodeck
