/*
 * Builds a chain of trust for an update: the public key in the program folder confirms the list of
 * hashes, and the list confirms each file. The constructor verifies the signature before it parses
 * a line, so a SignedHashes object exists only for a confirmed list. After that, check and
 * read_download compare contents with the stored hashes. Whatever fails on the way ends in a
 * Refusal.
 */
#include "core/update/signed_hashes.h"

#include "platform/file.h"

#include <QCryptographicHash>
#include <QDir>

#include <sodium.h>

namespace kovelmar::update {
namespace {

// In minisign's files a key or a signature follows two letters for the algorithm and the key's id.
constexpr int algorithm_size = 2;
// 2 + 8 = 10 bytes stand before the key or signature proper.
constexpr int prefix_size = algorithm_size + 8;

const unsigned char* bytes(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

bool is_signed(const QByteArray& message, const QByteArray& signature, const QByteArray& key)
{
    // The lengths are tested first, because libsodium gets bare pointers and reads a fixed number
    // of bytes from them. sodium_init returns 1 when it has run before, so only a negative result
    // is a failure.
    return signature.size() == crypto_sign_BYTES && key.size() == crypto_sign_PUBLICKEYBYTES && sodium_init() >= 0 &&
           crypto_sign_verify_detached(bytes(signature), bytes(message), message.size(), bytes(key)) == 0;
}

QByteArray line_of(const QByteArray& file, int index)
{
    // A line that is missing comes back empty. It then fails the length test in is_signed instead
    // of reading past the end.
    QByteArray line = file.split('\n').value(index);
    return line.endsWith('\r') ? line.chopped(1) : line;
}

bool minisign_confirms(const QByteArray& message, const QByteArray& signature_file, const QByteArray& key_file)
{
    const QByteArray key = QByteArray::fromBase64(line_of(key_file, 1)).mid(prefix_size);
    const QByteArray entry = QByteArray::fromBase64(line_of(signature_file, 1));
    const QByteArray signature = entry.mid(prefix_size);
    const QByteArray comment = line_of(signature_file, 2).mid(qstrlen("trusted comment: "));
    // The case counts: "ED" marks a signature over the BLAKE2b hash of the message, "Ed" one over
    // the message itself.
    const bool is_prehashed = entry.startsWith("ED");
    return is_signed(is_prehashed ? QCryptographicHash::hash(message, QCryptographicHash::Blake2b_512) : message,
                     signature, key) &&
           is_signed(signature + comment, QByteArray::fromBase64(line_of(signature_file, 3)), key);
}

QByteArray required_file(const QString& path)
{
    try {
        return platform::read_file(platform::path_ignoring_case(path));
    } catch (const platform::FileError&) {
        // Callers have to deal with one kind of exception only, whose text names the path.
        throw Refusal("Das Update kann nicht geprüft werden. Es fehlt die Datei " + QDir::toNativeSeparators(path));
    }
}

} // namespace

SignedHashes::SignedHashes(const Places& places) : places_(places)
{
    const QByteArray key = required_file(places.startpath + public_key_name);
    const QByteArray list = required_file(places.datapath + hashes_name);
    if (!minisign_confirms(list, required_file(places.datapath + signature_name), key))
        throw Refusal("Die Signatur des Updates ist ungültig.");

    // As sha256sum writes it: the digits, two characters, the path.
    constexpr int digits = 64;
    // The paths are brought into the form of the listed names, or check would not find them:
    // "Daten/Foo.dbf" is stored as "daten\foo.dbf".
    for (const QString& line : filled_lines(list))
        hashes_.insert(line.mid(digits + 2).toLower().replace('/', '\\'),
                       QByteArray::fromHex(line.left(digits).toLatin1()));
}

void SignedHashes::check(const QString& name, const QByteArray& content) const
{
    // An unknown name yields an empty value, which never equals a digest of 32 bytes, so an
    // unlisted file is refused as well.
    if (hashes_.value(name) != QCryptographicHash::hash(content, QCryptographicHash::Sha256))
        throw Refusal("Die Datei " + name + " ist nicht die vom Hersteller signierte.");
}

QByteArray SignedHashes::read_download(const QString& name) const
{
    // The bytes that were checked are the ones returned. Reading the file again afterwards would
    // give up that guarantee.
    QByteArray content = required_file(places_.download_path(name));
    check(name, content);
    return content;
}

} // namespace kovelmar::update
