#pragma once

#include <QByteArray>

namespace melodeck {

// Ed25519 over OpenSSL's libcrypto. Keys are the raw 32-byte forms, signatures 64 bytes.
struct Ed25519KeyPair
{
    QByteArray privateKey;
    QByteArray publicKey;
};

// Whether `signature` is a valid signature of `message` under `publicKey`; false also for a
// key or signature of the wrong length.
bool ed25519Verify(const QByteArray &publicKey, const QByteArray &message,
                   const QByteArray &signature);

// A fresh key pair from the system's random source.
Ed25519KeyPair ed25519Generate();
// The public key of a private key; empty when the key is not 32 bytes.
QByteArray ed25519PublicKey(const QByteArray &privateKey);
// The signature of `message`; empty when the key is not 32 bytes.
QByteArray ed25519Sign(const QByteArray &privateKey, const QByteArray &message);

} // namespace melodeck
