#pragma once

#include <QCoroTask>
#include <QObject>
#include <QSet>

#include <exception>
#include <memory>
#include <optional>

namespace melodeck {

// What a set-list write of display settings did, by song id.
struct SetlistApplyResult
{
    QSet<qint64> failed;
    QSet<qint64> saved;
    int total = 0;
};

// The running set-list write; a second request awaits its end and shares its outcome.
class SetlistApplyRun : public QObject
{
    Q_OBJECT
public:
    std::optional<SetlistApplyResult> result;
    std::exception_ptr error;

    bool finished() const { return m_finished; }
    void finish();
    static QCoro::Task<SetlistApplyResult> wait(std::shared_ptr<SetlistApplyRun> run);

Q_SIGNALS:
    void done();

private:
    bool m_finished = false;
};

} // namespace melodeck
