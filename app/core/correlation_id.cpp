/*
 * Joins the clock time with an atomic counter shared by all threads.
 */
#include "core/correlation_id.h"

#include <atomic>
#include <chrono>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::atomic<qint64> correlationSequence{0};

} // namespace

QString nextCorrelationId()
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // fetch_add() returns the old value, so the first id ends in "-0" and the 36th in "-z"; ids
    // made in the same microsecond still differ.
    const qint64 sequence = correlationSequence.fetch_add(1);
    return u"mobile-"_s + QString::number(static_cast<qint64>(micros), 36) + u'-' +
           QString::number(sequence, 36);
}

} // namespace melodeck
