#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace melodeck {

class Translator;

// The translation lookup as screens see it. Screens call Tr.t(...) (Tr.qml), which reads
// `revision` so that every binding using it is evaluated again after a language switch.
class TranslatorBridge : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TranslatorBackend)
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY localeChanged)
    Q_PROPERTY(QString localeTag READ localeTag NOTIFY localeChanged)
    Q_PROPERTY(QString intlLocaleName READ intlLocaleName NOTIFY localeChanged)
public:
    explicit TranslatorBridge(Translator &translator, QObject *parent = nullptr);
    static TranslatorBridge *create(QQmlEngine *, QJSEngine *);

    int revision() const { return m_revision; }
    QString localeTag() const;
    QString intlLocaleName() const;

    Q_INVOKABLE QString text(const QString &key, const QVariantMap &args = {}) const;
    Q_INVOKABLE QString plural(const QString &key, double count,
                               const QVariantMap &args = {}) const;
    // Switches the interface language by tag ("de", "pt-BR"); false when it failed.
    Q_INVOKABLE bool setLanguage(const QString &tag);
    // The text in upper or lower case by the interface language's rules (Turkish "i" to "İ").
    Q_INVOKABLE QString upper(const QString &text) const;
    Q_INVOKABLE QString lower(const QString &text) const;
    Q_INVOKABLE QString formatNumber(double value) const;
    Q_INVOKABLE QString formatDate(const QDateTime &dateTime, const QString &skeleton) const;

Q_SIGNALS:
    void localeChanged();

private:
    Translator &m_translator;
    int m_revision = 0;
};

} // namespace melodeck
