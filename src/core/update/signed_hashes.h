#pragma once

#include "core/update/release_files.h"

#include <QHash>

#include <stdexcept>

namespace kovelmar::update {

inline constexpr char public_key_name[] = "kovelmar.pub";
inline constexpr char hashes_name[] = "hashes.txt";
inline constexpr char signature_name[] = "hashes.txt.minisig";

/// Something that must not be installed. The text tells the director why.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// The hashes of a release's files, as the maker has signed them.
class SignedHashes {
public:
    /// Reads them from the data folder. Throws a `Refusal` unless the key in the program folder confirms them.
    explicit SignedHashes(const Places& places);

    /// Throws a `Refusal` unless this is the content that was signed under that name.
    void check(const QString& name, const QByteArray& content) const;

    /// The content of a file in the download folder, after `check`.
    QByteArray read_download(const QString& name) const;

private:
    Places places_;
    QHash<QString, QByteArray> hashes_;
};

} // namespace kovelmar::update
