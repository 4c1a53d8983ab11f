#pragma once

#include <QString>

namespace melodeck {

// The system clipboard, written to only (the about panel copies the support address).
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
};

class QtClipboard final : public Clipboard
{
public:
    void setText(const QString &text) override;
};

} // namespace melodeck
