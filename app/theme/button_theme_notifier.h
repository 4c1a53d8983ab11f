#pragma once

#include "async/clock_timer.h"
#include "registry/provider.h"
#include "theme/button_theme_colors.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace melodeck {

class PreferencesStore;

// The user's accent colours, stored per account and synchronised with the service.
// Screens bind to primary, secondary and specular through Holder { provider:
// "buttonThemeProvider" }.
class ButtonThemeNotifier : public Notifier<ButtonThemeColors>
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor primary READ primary NOTIFY stateChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY stateChanged)
    Q_PROPERTY(QColor specular READ specular NOTIFY stateChanged)
    Q_PROPERTY(QString labelKey READ labelKey NOTIFY stateChanged)
public:
    static constexpr Milliseconds kPatchDelay{700};

    explicit ButtonThemeNotifier(Ref &ref);

    QColor primary() const { return state().primary; }
    QColor secondary() const { return state().secondary; }
    QColor specular() const { return state().specular; }
    QString labelKey() const { return state().labelKey; }
    // The preferences key of the current account's accent.
    const QString &themeCacheKey() const { return m_themeCacheKey; }
    bool applyingRemoteTheme() const { return m_applyingRemoteTheme; }

    // Makes the pair the user's accent, stores it and sends it 700 ms after the last change.
    // A failed write is passed on and nothing is sent.
    QCoro::Task<> setColors(ButtonThemeColors colors);
    // Applies the stored form the service keeps, without sending anything back; a local
    // change not yet sent is dropped.
    QCoro::Task<> applyRemoteTheme(QString storageValue);

    Q_INVOKABLE void setColorPair(const QColor &primary, const QColor &secondary);

private:
    struct Stored
    {
        ButtonThemeColors colors;
        QString key;
    };
    ButtonThemeNotifier(Ref &ref, Stored stored);
    static Stored readStored(Ref &ref);
    void queueRemotePatch(const QString &storageValue);
    QCoro::Task<> sendPatch(QString storageValue);

    PreferencesStore *m_preferences = nullptr;
    QString m_themeCacheKey;
    bool m_applyingRemoteTheme = false;
    std::unique_ptr<ClockTimer> m_patchTimer;
};

extern const NotifierProvider<ButtonThemeNotifier> buttonThemeProvider;

} // namespace melodeck
