#pragma once

namespace melodeck {

// Keeps the screen from sleeping while enabled (live sessions).
class WakeLock
{
public:
    virtual ~WakeLock() = default;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
};

// Windows: the thread's execution state. Elsewhere the request is only kept,
// since no portable screen-saver inhibition exists.
class SystemWakeLock final : public WakeLock
{
public:
    ~SystemWakeLock() override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_enabled; }

private:
    bool m_enabled = false;
};

} // namespace melodeck
