#include "components/screen_state.h"

#include "localization/translator.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>

namespace melodeck {

ScreenState::ScreenState(QObject *parent) : QObject(parent)
{
    connect(&Translator::instance(), &Translator::localeChanged, this,
            [this] { languageSwitched(); });
}

ScreenState::~ScreenState() = default;

void ScreenState::componentComplete()
{
    if (ProviderContainer *found = containerForEngine(qmlEngine(this)))
        attach(*found);
}

void ScreenState::attach(ProviderContainer &container)
{
    m_container = &container;
    attached();
}

} // namespace melodeck
