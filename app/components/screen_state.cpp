/*
 * Ties a state to one registry and to language switches, with the shared m_living flag gating both
 * until endOfLife() turns it off for good.
 */
#include "components/screen_state.h"

#include "localization/translator.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

namespace melodeck {

ScreenState::ScreenState(QObject *parent) : QObject(parent)
{
    connect(&Translator::instance(), &Translator::localeChanged, this, [this] {
        if (*m_living)
            languageSwitched();
    });
}

ScreenState::~ScreenState()
{
    // After a derived destructor's own call this one finds the flag already false and the list
    // empty.
    endOfLife();
}

void ScreenState::componentComplete()
{
    if (ProviderContainer *found = containerForEngine(qmlEngine(this)))
        attach(*found);
}

void ScreenState::attach(ProviderContainer &container)
{
    if (m_container == &container || !*m_living)
        return;
    // Must come before attached(), which may add subscriptions to the same list.
    m_subscriptions.clear();
    m_container = &container;
    attached();
}

void ScreenState::endOfLife()
{
    *m_living = false;
    m_subscriptions.clear();
}

} // namespace melodeck
