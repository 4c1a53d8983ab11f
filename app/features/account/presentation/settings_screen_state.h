#pragma once

#include "components/screen_state.h"
#include "features/account/ports/notification_preferences_port.h"
#include "features/account/presentation/settings_sections.h"
#include "features/song_recordings/microphone/microphone_status_provider.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace melodeck {

// What the settings screen and the account workspace's settings sections show beside the
// settings holder: the groups of the section, the language, the notification preferences,
// the push and microphone tiles and the admin entry, and the operations behind their
// dialogs. The standalone screen re-reads the permissions on every return to the
// foreground; a workspace section only while it is active and shows them.
class SettingsScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(bool standalone MEMBER m_standalone NOTIFY sectionChanged)
    Q_PROPERTY(bool active MEMBER m_active NOTIFY sectionChanged)
    Q_PROPERTY(bool showsPermissions READ showsPermissions NOTIFY sectionChanged)
    Q_PROPERTY(bool showsGeneral READ showsGeneral NOTIFY sectionChanged)
    Q_PROPERTY(bool showsLanguageTile READ showsLanguageTile NOTIFY sectionChanged)
    Q_PROPERTY(bool showsAccentTile READ showsAccentTile NOTIFY sectionChanged)
    Q_PROPERTY(bool showsSongsAndChords READ showsSongsAndChords NOTIFY sectionChanged)
    Q_PROPERTY(bool showsSwitchTiles READ showsSwitchTiles NOTIFY sectionChanged)
    Q_PROPERTY(bool showsNotationTiles READ showsNotationTiles NOTIFY sectionChanged)
    Q_PROPERTY(bool gapAfterPermissions READ gapAfterPermissions NOTIFY sectionChanged)
    Q_PROPERTY(bool gapAfterGeneral READ gapAfterGeneral NOTIFY sectionChanged)
    Q_PROPERTY(QString languageName READ languageName NOTIFY languageChanged)
    Q_PROPERTY(QVariantList languageOptions READ languageOptions NOTIFY languageChanged)
    Q_PROPERTY(
        QVariantList notificationPreferences READ notificationPreferences NOTIFY statusChanged)
    Q_PROPERTY(bool preferencesEnabled READ preferencesEnabled NOTIFY statusChanged)
    Q_PROPERTY(QString notificationsDescription READ notificationsDescription NOTIFY statusChanged)
    Q_PROPERTY(QVariantMap pushTile READ pushTile NOTIFY statusChanged)
    Q_PROPERTY(QVariantMap microphoneTile READ microphoneTile NOTIFY statusChanged)
    Q_PROPERTY(bool hasAdminEntry READ hasAdminEntry NOTIFY statusChanged)
public:
    explicit SettingsScreenState(QObject *parent = nullptr);
    ~SettingsScreenState() override;

    QString section() const { return m_section; }
    void setSection(const QString &section);
    bool showsPermissions() const { return m_sections.permissions; }
    bool showsGeneral() const { return m_sections.general(); }
    bool showsLanguageTile() const { return m_sections.languageTile; }
    bool showsAccentTile() const { return m_sections.accentTile; }
    bool showsSongsAndChords() const { return m_sections.songsAndChords(); }
    bool showsSwitchTiles() const { return m_sections.switchTiles; }
    bool showsNotationTiles() const { return m_sections.notationTiles; }
    bool gapAfterPermissions() const { return m_sections.gapAfterPermissions(); }
    bool gapAfterGeneral() const { return m_sections.gapAfterGeneral(); }

    QString languageName() const;
    // { value (locale tag), title (native name), flag (country code), selected }.
    QVariantList languageOptions() const;
    // { group, titleKey, descriptionKey, pushEnabled, inboxEnabled } of the five groups.
    QVariantList notificationPreferences() const;
    bool preferencesEnabled() const;
    QString notificationsDescription() const;
    QVariantMap pushTile() const;
    QVariantMap microphoneTile() const;
    bool hasAdminEntry() const;

    // The chosen language goes to the service first; the interface switches once it was
    // accepted, and only while the page is shown.
    Q_INVOKABLE void chooseLanguage(const QString &tag);
    // Whether turning the group's inbox to `enabled` is to be confirmed first.
    Q_INVOKABLE bool asksBeforeInbox(int index, bool enabled) const;
    Q_INVOKABLE void setInbox(int index, bool enabled);
    Q_INVOKABLE void setPush(int index, bool enabled);
    Q_INVOKABLE void requestMicrophonePermission();
    Q_INVOKABLE void openMicrophoneSettings();
    // Reads the microphone afresh, then emits inputDialogReady while the page lives.
    Q_INVOKABLE void prepareInputDialog();
    // The empty id is the system's default input.
    Q_INVOKABLE void chooseInputDevice(const QString &id);
    Q_INVOKABLE void openAdminDashboard(bool desktop);

    QCoro::Task<void> changeLanguage(QString tag);
    QCoro::Task<void> updatePreference(int index, std::optional<bool> inbox,
                                       std::optional<bool> push);
    QCoro::Task<void> requestMicrophone();
    QCoro::Task<void> openMicrophoneSettingsPage();
    QCoro::Task<void> loadInputDialog();
    QCoro::Task<void> storeInputDevice(QString id);

Q_SIGNALS:
    void sectionChanged();
    void languageChanged();
    void statusChanged();
    // { title, description, options: [{ value, title, selected }] }.
    void inputDialogReady(const QVariantMap &dialog);
    // A language change, preference update or input choice has ended.
    void operationFinished();

private:
    void attached() override;
    void languageSwitched() override;
    void onResumed();
    QList<NotificationPreferenceResponse> shownPreferences() const;

    // The inputs the last input dialog offered.
    QList<MicrophoneInputDevice> m_inputDevices;
    QMetaObject::Connection m_resumed;
    QString m_section = QStringLiteral("all");
    SettingsSections m_sections;
    bool m_standalone = false;
    bool m_active = true;
};

} // namespace melodeck
