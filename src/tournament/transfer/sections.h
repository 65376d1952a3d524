#pragma once

#include <QByteArray>
#include <QString>

#include <map>

/// A transfer file is a row of whole files, each followed by a marker of seven characters.
namespace kovelmar::transfer {

/// Why a tournament is not exported or imported, for the director. Thrown inside `transfer` only.
struct Refusal {
    QString message;
};

inline constexpr char not_a_transfer_file[] = "Dies ist keine gültige Kovelmar-Exportdatei";

/// In the order of the file. The first two are always there. The penalties come last, and only where there are any,
/// so that a file of a tournament without them is the same as before they travelled.
enum class Section { turnier, entrants, ranking, scores, deals, bridgemate, penalties };

using Sections = std::map<Section, QByteArray>;

/// Refuses what another computer would not read for its size.
QByteArray join_sections(const Sections& sections);

/// Refuses bytes that are too many, lack the first two sections, end inside one or hold one out of its place.
Sections split_sections(QByteArrayView bytes);

/// For a section that cannot be what it should.
Refusal damaged(Section section);

/// The German name of a section's content, for messages.
QString name_of(Section section);

} // namespace kovelmar::transfer
