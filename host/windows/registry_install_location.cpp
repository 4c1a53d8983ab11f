#include "updates/host_updater_parts.h"

#include <windows.h>

#include <vector>

namespace melodeck::host {

namespace {

constexpr DWORD kValueBufferBytes = 65536;

// The installer's uninstall entry of this user: "InstallLocation", a REG_SZ.
class RegistryInstallLocation final : public InstallLocationSource
{
public:
    explicit RegistryInstallLocation(const QString &installerId)
        : m_key((QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") +
                 installerId + QStringLiteral("_is1"))
                    .toStdWString())
    {
    }

    std::optional<QString> read() const override
    {
        std::vector<wchar_t> buffer(kValueBufferBytes / sizeof(wchar_t));
        DWORD size = kValueBufferBytes;
        // A longer value does not fit and fails: the copy then counts as portable.
        if (RegGetValueW(HKEY_CURRENT_USER, m_key.c_str(), L"InstallLocation", RRF_RT_REG_SZ,
                         nullptr, buffer.data(), &size) != ERROR_SUCCESS)
            return std::nullopt;
        return QString::fromWCharArray(buffer.data());
    }

private:
    std::wstring m_key;
};

} // namespace

std::unique_ptr<InstallLocationSource> systemInstallLocation(const QString &installerId)
{
    return std::make_unique<RegistryInstallLocation>(installerId);
}

} // namespace melodeck::host
