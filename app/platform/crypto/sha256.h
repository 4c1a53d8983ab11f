#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace melodeck {

// A SHA-256 digest fed in parts, over OpenSSL's libcrypto (which uses the processor's SHA
// instructions where it has them: several times faster than Qt's own for large files).
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void addData(QByteArrayView data);
    // The 32-byte digest; the digest cannot be fed afterwards.
    QByteArray result();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

} // namespace melodeck
