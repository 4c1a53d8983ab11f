/*
 * Wraps OpenSSL's Ed25519 calls behind byte arrays holding raw keys and signatures. Sizes are
 * checked before raw input reaches OpenSSL, and smart pointers free its objects on every return
 * path. Failure shows as false from verification and as empty results elsewhere, with no exception
 * or error detail.
 */
#include "crypto/ed25519.h"

#include <openssl/evp.h>

#include <memory>

namespace melodeck {

namespace {

constexpr qsizetype kKeySize = 32;
constexpr qsizetype kSignatureSize = 64;

struct PkeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct MdContextFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
struct PkeyContextFree
{
    void operator()(EVP_PKEY_CTX *context) const { EVP_PKEY_CTX_free(context); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdContext = std::unique_ptr<EVP_MD_CTX, MdContextFree>;

// Borrows the array's memory: the pointer holds only while the array lives unchanged.
const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// Exports one half of a key pair as 32 raw bytes, or an empty array on failure.
QByteArray rawKey(EVP_PKEY *key, bool isPrivate)
{
    QByteArray raw(kKeySize, Qt::Uninitialized);
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
    size_t length = size_t(raw.size());
    auto *out = reinterpret_cast<unsigned char *>(raw.data());
    const int ok = isPrivate ? EVP_PKEY_get_raw_private_key(key, out, &length)
                             : EVP_PKEY_get_raw_public_key(key, out, &length);
    return ok == 1 && length == size_t(kKeySize) ? raw : QByteArray();
}

Pkey privateKeyOf(const QByteArray &privateKey)
{
    // A key of 31 bytes, say, gives a null Pkey, which makes signing and public key derivation
    // return empty arrays.
    if (privateKey.size() != kKeySize)
        return {};
    return Pkey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes(privateKey),
                                             size_t(privateKey.size())));
}

} // namespace

bool ed25519Verify(const QByteArray &publicKey, const QByteArray &message,
                   const QByteArray &signature)
{
    if (publicKey.size() != kKeySize || signature.size() != kSignatureSize)
        return false;
    const Pkey key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes(publicKey),
                                               size_t(publicKey.size())));
    const MdContext context(EVP_MD_CTX_new());
    // The digest argument stays null because Ed25519 does its own hashing; OpenSSL rejects a named
    // digest here.
    if (!key || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Compared with 1 because OpenSSL can also return negative error codes, which would convert to
    // true.
    return EVP_DigestVerify(context.get(), bytes(signature), size_t(signature.size()),
                            bytes(message), size_t(message.size())) == 1;
}

Ed25519KeyPair ed25519Generate()
{
    const std::unique_ptr<EVP_PKEY_CTX, PkeyContextFree> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
    // Must start null, so that keygen allocates the key itself.
    EVP_PKEY *generated = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 ||
        EVP_PKEY_keygen(context.get(), &generated) != 1)
        return {};
    const Pkey key(generated);
    // Private half first, then the public one.
    return {rawKey(key.get(), true), rawKey(key.get(), false)};
}

QByteArray ed25519PublicKey(const QByteArray &privateKey)
{
    const Pkey key = privateKeyOf(privateKey);
    return key ? rawKey(key.get(), false) : QByteArray();
}

QByteArray ed25519Sign(const QByteArray &privateKey, const QByteArray &message)
{
    const Pkey key = privateKeyOf(privateKey);
    const MdContext context(EVP_MD_CTX_new());
    if (!key || !context ||
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return {};
    QByteArray signature(kSignatureSize, Qt::Uninitialized);
    size_t length = size_t(signature.size());
    // Ed25519 signs the whole message in one call; there is no update step for feeding it in
    // pieces.
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                       bytes(message), size_t(message.size())) != 1)
        return {};
    signature.resize(qsizetype(length));
    return signature;
}

} // namespace melodeck
