#pragma once

#include "components/screen_state.h"
#include "registry/provider_container.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace melodeck {

// What the create and edit dialogs share: the name (blank after trimming is refused with
// the dialog's own message), the type, and one submit at a time that ends in a toast.
class OrganizationFormState : public ScreenState
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    // Shown once a submit met a blank name.
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
public:
    // Given the registry (null once it went away between two steps) and the trimmed name.
    using Work = std::function<QCoro::Task<void>(QPointer<ProviderContainer>, const QString &name)>;

    explicit OrganizationFormState(QObject *parent = nullptr) : ScreenState(parent) {}

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString type() const { return m_type; }
    void setType(const QString &type);
    bool submitting() const { return m_submitting; }
    QString nameError() const { return m_nameError; }

Q_SIGNALS:
    void changed();

protected:
    // Runs `work` with the trimmed name unless it is blank or a submit runs. Success shows
    // `successKey` while the form lives; a failure shows its message (or `failureKey`).
    // True once `work` succeeded and the form still lives. Callers name `work` before the
    // co_await: a converted temporary inside the awaited expression is destroyed twice by
    // this compiler.
    QCoro::Task<bool> submitWith(QString blankNameKey, Work work, QString failureKey,
                                 QString successKey);
    // Sets the inputs without the checks of an edit.
    void reset(const QString &name, const QString &type);

private:
    QString m_name;
    QString m_type;
    bool m_submitting = false;
    QString m_nameError;
};

} // namespace melodeck
