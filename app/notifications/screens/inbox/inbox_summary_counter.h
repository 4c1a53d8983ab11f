#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The figure an inbox counter shows: a new counter starts from what its kind last showed
// under its key in this run and rolls to the current value at its next rebuild (the next
// turn), so a reopened inbox shows the figures the user saw last before the current ones.
class InboxSummaryCounter : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // "pill" (the phone's) or "card" (the wide screen's): each kind remembers on its own.
    Q_PROPERTY(QString kind MEMBER m_kind NOTIFY changed)
    Q_PROPERTY(QString memoryKey MEMBER m_memoryKey NOTIFY changed)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(int displayValue READ displayValue NOTIFY changed)
public:
    explicit InboxSummaryCounter(QObject *parent = nullptr) : QObject(parent) {}

    int value() const { return m_value; }
    void setValue(int value);
    int displayValue() const { return m_displayValue; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    QString m_kind = QStringLiteral("pill");
    QString m_memoryKey;
    int m_value = 0;
    int m_displayValue = 0;
    bool m_completed = false;
};

} // namespace melodeck
