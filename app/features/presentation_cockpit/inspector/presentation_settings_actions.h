#pragma once

#include "components/screen_state.h"
#include "registry/subscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

class ProviderContainer;

// The saved-settings section: where the settings in force come from, saving them as the
// organisation's defaults (for those who may edit its set lists) and restoring the defaults
// of a set list that has settings of its own. Neither runs in edit mode or while a save runs.
class PresentationSettingsActions : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 setlistId READ setlistId WRITE setSetlistId NOTIFY changed)
    // 0: a personal set list.
    Q_PROPERTY(qint64 organizationId READ organizationId WRITE setOrganizationId NOTIFY changed)
    Q_PROPERTY(bool isEditMode READ isEditMode NOTIFY changed)
    Q_PROPERTY(bool showsSave READ showsSave NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool showsRestore READ showsRestore NOTIFY changed)
    Q_PROPERTY(bool canRestore READ canRestore NOTIFY changed)
    Q_PROPERTY(QString restoreLabelKey READ restoreLabelKey NOTIFY changed)
public:
    explicit PresentationSettingsActions(QObject *parent = nullptr);
    ~PresentationSettingsActions() override;

    qint64 setlistId() const { return m_setlistId; }
    void setSetlistId(qint64 id);
    qint64 organizationId() const { return m_organizationId; }
    void setOrganizationId(qint64 id);

    bool isEditMode() const;
    bool showsSave() const { return m_organizationId > 0; }
    bool canSave() const;
    bool showsRestore() const;
    bool canRestore() const;
    QString restoreLabelKey() const;

    // After the confirmation: the right is read again, and only while it holds is the
    // organisation's default saved.
    Q_INVOKABLE void saveOrganizationDefaults();
    Q_INVOKABLE void restoreDefaults();

Q_SIGNALS:
    void changed();

private:
    void attached() override { resubscribe(); }
    bool canEditSetlists() const;
    void resubscribe();

    qint64 m_setlistId = 0;
    qint64 m_organizationId = 0;
    Subscription m_settings;
    Subscription m_presentation;
    Subscription m_policy;
};

} // namespace melodeck
