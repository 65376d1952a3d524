#pragma once

#include <QStringList>

namespace kovelmar {
class Club;
}

namespace kovelmar::update {

class SignedHashes;

/// Whether a listed file is part of the library of pairs or of individual movements. The club's own movements are in
/// there too, so the updater must never copy such a file.
bool belongs_to_library(const QString& name);

/// Takes over the movement libraries among the downloaded files: as the director chooses, each replaces the club's or
/// only adds the movements that it lacks. Throws a `Refusal`, before anything is changed, when one is no such table.
void kovelmarextra(Club& club, const QStringList& names, const SignedHashes& hashes);

} // namespace kovelmar::update
