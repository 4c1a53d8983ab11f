/*
 * Passes QML's calls on to the shared Translator and adds its locale name to the case and format
 * helpers. Language changes come back through localeChanged, whether QML or C++ made the switch.
 * Apart from the revision counter the bridge keeps no state of its own, so both sides see the same
 * language.
 */
#include "localization/translator_bridge.h"

#include "core/text_case.h"
#include "localization/app_language.h"
#include "localization/locale_format.h"
#include "localization/translator.h"

namespace melodeck {

TranslatorBridge::TranslatorBridge(Translator &translator, QObject *parent)
    : QObject(parent), m_translator(translator)
{
    connect(&m_translator, &Translator::localeChanged, this, [this] {
        // Raised before the signal, because bindings read `revision` again when it arrives.
        ++m_revision;
        Q_EMIT localeChanged();
    });
}

TranslatorBridge *TranslatorBridge::create(QQmlEngine *, QJSEngine *)
{
    // Created without a parent: the QML engine owns the singleton its factory returns.
    return new TranslatorBridge(Translator::instance());
}

QString TranslatorBridge::localeTag() const
{
    return m_translator.locale().tag(u'-');
}

QString TranslatorBridge::intlLocaleName() const
{
    return m_translator.intlLocaleName();
}

QString TranslatorBridge::text(const QString &key, const QVariantMap &args) const
{
    return m_translator.text(key, args);
}

QString TranslatorBridge::plural(const QString &key, double count, const QVariantMap &args) const
{
    return m_translator.plural(key, count, args);
}

bool TranslatorBridge::setLanguage(const QString &tag)
{
    return m_translator.switchLocale(AppLocale::fromTag(tag));
}

QString TranslatorBridge::upper(const QString &text) const
{
    return toUpperCase(text, m_translator.intlLocaleName());
}

QString TranslatorBridge::lower(const QString &text) const
{
    return toLowerCase(text, m_translator.intlLocaleName());
}

QString TranslatorBridge::formatNumber(double value) const
{
    // The namespace is needed, as the member of the same name hides the free function.
    return melodeck::formatNumber(value, m_translator.intlLocaleName());
}

QString TranslatorBridge::formatDate(const QDateTime &dateTime, const QString &skeleton) const
{
    return formatDateSkeleton(dateTime, skeleton, m_translator.intlLocaleName());
}

} // namespace melodeck
