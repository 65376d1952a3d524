#pragma once

#include "core/http/client.h"
#include "core/update/release_files.h"

namespace kovelmar {
class Club;
}

namespace kovelmar::update {

/// The maker's update service, at the address of the settings.
class Service {
public:
    explicit Service(Club& club);

    bool has_address() const { return !host_.isEmpty(); }
    const Places& places() const { return places_; }

    /// `path` is encoded, and lies below the service's base.
    QUrl url(const QString& path) const;
    QUrl download_url(const QString& name) const;

    enum class Scope { all_files, program_only };

    /// Fetches the file list, stores it, and returns its lines. Nothing when the server cannot be reached; throws a
    /// `platform::FileError` when the list cannot be stored.
    std::optional<QStringList> getfilelist(Scope scope) const;

private:
    Club& club_;
    QString host_;
    Places places_;
};

/// The check at start-up, where the settings ask for it: tells the director of a newer program, and of nothing else.
void check_for_newer_version(Club& club);

} // namespace kovelmar::update
