/*
 * Keeps each secret as a generic credential of the Windows Credential Manager. Reading, writing
 * and deleting all find it by the text that `target_name` builds.
 */
#include "platform/api_win.h"
#include "platform/secrets.h"

#include <QDir>

#include <wincred.h>

namespace kovelmar::platform {

namespace {

// Secrets already saved are found only while this text stays the same. Name `mail` and folder
// `C:/Data/` give `Kovelmar: mail (C:/Data)`.
QString target_name(const QString& data_folder, const QString& name)
{
    return QString("Kovelmar: %1 (%2)").arg(name, QDir::cleanPath(data_folder));
}

} // namespace

std::optional<QString> read_secret(const QString& data_folder, const QString& name)
{
    CREDENTIALW* credential = nullptr;
    if (!CredReadW(wide(target_name(data_folder, name)), CRED_TYPE_GENERIC, 0, &credential))
        return std::nullopt;
    // The blob is UTF-16 without a terminating null, so its length in bytes sets the end. The
    // string copies it before the credential is freed.
    const QString value(reinterpret_cast<const QChar*>(credential->CredentialBlob),
                        credential->CredentialBlobSize / sizeof(QChar));
    CredFree(credential);
    return value;
}

bool write_secret(const QString& data_folder, const QString& name, const QString& value)
{
    // The structure takes pointers to writable text, hence the copies, which must outlive the
    // call.
    std::wstring target = target_name(data_folder, name).toStdWString();
    // Removing a secret that does not exist counts as success.
    if (value.isEmpty())
        return CredDeleteW(target.c_str(), CRED_TYPE_GENERIC, 0) || GetLastError() == ERROR_NOT_FOUND;

    std::wstring secret = value.toStdWString();
    std::wstring user = name.toStdWString();
    // The credential outlasts the logon session but stays on this computer.
    CREDENTIALW credential{.Type = CRED_TYPE_GENERIC,
                           .TargetName = target.data(),
                           .CredentialBlobSize = static_cast<DWORD>(secret.size() * sizeof(wchar_t)),
                           .CredentialBlob = reinterpret_cast<BYTE*>(secret.data()),
                           .Persist = CRED_PERSIST_LOCAL_MACHINE,
                           .UserName = user.data()};
    return CredWriteW(&credential, 0);
}

} // namespace kovelmar::platform
