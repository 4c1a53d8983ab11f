#pragma once

#include <QObject>

namespace melodeck {

// Hears a Qt Quick file dialog's accepted and rejected signals, which are reached by name.
class FileDialogAnswer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool accepted() const { return m_accepted; }

public Q_SLOTS:
    void accept()
    {
        m_accepted = true;
        Q_EMIT answered();
    }
    void reject() { Q_EMIT answered(); }

Q_SIGNALS:
    void answered();

private:
    bool m_accepted = false;
};

} // namespace melodeck
