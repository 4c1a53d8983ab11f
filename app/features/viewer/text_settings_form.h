#pragma once

#include "features/viewer/song_preview_state.h"
#include "features/viewer/text_settings_rules.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class SongPreviewNotifier;

// What the text settings content shows and where its controls report: into a draft that is
// previewed until saved (`SongPreviewToolsDraft`). The content binds to `shown` and calls
// `change(control, value)`.
class TextSettingsForm : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use SongPreviewToolsDraft.")
    Q_PROPERTY(QObject *notifier READ notifierObject WRITE setNotifierObject NOTIFY notifierChanged)
    Q_PROPERTY(QVariantMap shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(int textSettingsTab READ textSettingsTab WRITE setTextSettingsTab NOTIFY
                   textSettingsTabChanged)
    Q_PROPERTY(bool applyToSetlist READ applyToSetlist WRITE setApplyToSetlist NOTIFY
                   applyToSetlistChanged)
    // The shown song's settings belong to a set list, so they may go to the whole list.
    Q_PROPERTY(bool settingsBelongToSetlist READ settingsBelongToSetlist NOTIFY notifierChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit TextSettingsForm(QObject *parent = nullptr);
    ~TextSettingsForm() override;

    QObject *notifierObject() const;
    void setNotifierObject(QObject *notifier);
    SongPreviewNotifier *notifier() const;

    QVariantMap shown() const { return TextSettingsRules::shownValues(shownState()); }
    virtual SongPreviewState shownState() const = 0;
    virtual int textSettingsTab() const { return m_tab; }
    virtual void setTextSettingsTab(int tab);
    virtual bool applyToSetlist() const { return m_applyToSetlist; }
    virtual void setApplyToSetlist(bool on);
    bool settingsBelongToSetlist() const;
    virtual bool busy() const { return m_busy; }

    // One control reported `value` (see `TextSettingControl`).
    Q_INVOKABLE virtual void change(int control, const QVariant &value) = 0;
    Q_INVOKABLE virtual void reset() = 0;
    // Each opening picks the section from the display mode.
    Q_INVOKABLE void chooseInitialTab(bool showsChordDiagrams);

Q_SIGNALS:
    void notifierChanged();
    void shownChanged();
    void textSettingsTabChanged();
    void applyToSetlistChanged();
    void busyChanged();

protected:
    virtual void setBusy(bool busy);

private:
    QPointer<SongPreviewNotifier> m_notifier;
    int m_tab = 0;
    bool m_applyToSetlist = false;
    bool m_busy = false;
};

} // namespace melodeck
