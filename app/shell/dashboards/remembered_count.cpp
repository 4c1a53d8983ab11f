/*
 * Keeps the last known number for each key in one of two tables that outlive the QML objects, so a
 * recreated count starts from it. The QML object collects its inputs, builds its state on
 * completion, and then passes later input changes to that state.
 */
#include "shell/dashboards/remembered_count.h"

using namespace Qt::StringLiterals;

namespace melodeck {

RememberedCounts &desktopPulseCounts()
{
    static RememberedCounts counts;
    return counts;
}

RememberedCounts &mobileOverviewCounts()
{
    static RememberedCounts counts;
    return counts;
}

RememberedCountState::RememberedCountState(RememberedCounts &table, QString key,
                                           std::optional<int> value, bool unknown)
    : m_table(&table), m_key(std::move(key))
{
    // The lookup comes before the insert: with 12 remembered and 15 given, the count shows 12
    // while the table already holds 15, and a later update(15) moves it.
    const auto remembered = m_table->find(m_key);
    m_displayValue = remembered != m_table->end() ? *remembered : value.value_or(0);
    if (!unknown && value)
        m_table->insert(m_key, *value);
}

void RememberedCountState::update(std::optional<int> value, bool unknown)
{
    if (unknown || !value || *value == m_displayValue)
        return;
    m_displayValue = *value;
    m_table->insert(m_key, *value);
}

RememberedCount::RememberedCount(QObject *parent) : QObject(parent)
{
    connect(this, &RememberedCount::inputsChanged, this, &RememberedCount::onInputs);
}

std::optional<int> RememberedCount::value() const
{
    bool ok = false;
    const int number = m_value.toInt(&ok);
    return m_value.isValid() && !m_value.isNull() && ok ? std::optional(number) : std::nullopt;
}

void RememberedCount::componentComplete()
{
    // A table name other than "desktop" selects the mobile table.
    RememberedCounts &table =
        m_table == u"desktop"_s ? desktopPulseCounts() : mobileOverviewCounts();
    m_state.emplace(table, m_key, value(), m_unknown);
    Q_EMIT displayValueChanged();
}

void RememberedCount::onInputs()
{
    // Inputs set before completion arrive without a state and are picked up by
    // componentComplete().
    if (!m_state)
        return;
    const int before = m_state->displayValue();
    m_state->update(value(), m_unknown);
    if (m_state->displayValue() != before)
        Q_EMIT displayValueChanged();
}

} // namespace melodeck
