#pragma once

#include "components/screen_state.h"
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

class ProviderContainer;

// A venue of an organisation, new or edited: a required name and an optional address. The
// save runs once at a time, sends the trimmed texts (a blank address as none) and makes the
// organisation's venue lists reload; a refusal is a toast and keeps the texts.
class AddEditVenueDialogState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant organizationId MEMBER m_organizationId NOTIFY changed)
    // { id, name, address } of the venue to edit; null for a new one.
    Q_PROPERTY(QVariant venue READ venue WRITE setVenue NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY changed)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
public:
    explicit AddEditVenueDialogState(QObject *parent = nullptr);

    QVariant venue() const { return m_venue; }
    void setVenue(const QVariant &venue);
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString address() const { return m_address; }
    void setAddress(const QString &address);
    bool isEditing() const { return m_venueId.has_value(); }
    bool canConfirm() const;
    bool isSaving() const { return m_isSaving; }

    // Validates and saves; `saved` follows a success.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();
    void saved();

private:
    void attached() override;
    struct Save
    {
        qint64 organizationId = 0;
        std::optional<qint64> venueId;
        QString name;
        std::optional<QString> address;
    };
    // Runs to its end when the dialog closes meanwhile: the venue lists still reload.
    static QCoro::Task<void> runSave(QPointer<AddEditVenueDialogState> self,
                                     ScreenState::AliveGuard alive,
                                     QPointer<ProviderContainer> container, Save save);

private:
    void saveEnded(bool ok);

    QVariant m_organizationId;
    QVariant m_venue;
    std::optional<qint64> m_venueId;
    QString m_name;
    QString m_address;
    bool m_isSaving = false;
};

} // namespace melodeck
