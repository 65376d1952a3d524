#include "tournament/transfer/sections.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace kovelmar::transfer {
namespace {

struct Kind {
    Section section;
    QByteArrayView marker;
    qsizetype limit;
    const char* name;
};

constexpr qsizetype file_limit = 1'000'000;
constexpr qsizetype table_limit = 500'000;
constexpr std::array kinds{
    Kind{Section::turnier, "###;u**", 20'000, "Turnierdaten"},
    Kind{Section::entrants, "###;t**", table_limit, "Teilnehmerdatei"},
    Kind{Section::ranking, "###;p**", table_limit, "Ergebnisdatei"},
    Kind{Section::scores, "###;r**", table_limit, "Scoredatei"},
    Kind{Section::deals, "###;b**", table_limit, "Teilungsdatei"},
    Kind{Section::bridgemate, "###;a**", table_limit, "Bridgemate-Datenbank"},
    Kind{Section::penalties, "###;s**", table_limit, "Strafpunktedatei"},
};

const Kind& kind_of(Section section)
{
    return kinds.at(static_cast<std::size_t>(section));
}

void check_size(QByteArrayView bytes, qsizetype limit, const QString& name)
{
    if (bytes.size() > limit)
        throw Refusal{QString("Zu groß für eine Kovelmar-Exportdatei: %1 (%2 Bytes, erlaubt sind %3)")
                          .arg(name)
                          .arg(bytes.size())
                          .arg(limit)};
}

/// The kind of the marker at the start of `bytes`, if one stands there.
const Kind* marker_at(QByteArrayView bytes)
{
    const auto found = std::ranges::find_if(kinds, [&](const Kind& kind) { return bytes.startsWith(kind.marker); });
    return found == kinds.end() ? nullptr : &*found;
}

/// A part as it stands in a file: its content, and where its marker ends.
struct Part {
    Section section;
    QByteArrayView content;
    qsizetype end;
};

/// Every part of the file in the order in which they stand, whatever that is.
std::vector<Part> parts_of(QByteArrayView bytes)
{
    constexpr QByteArrayView marker_start = "###;";
    std::vector<Part> parts;
    qsizetype begin = 0;
    for (qsizetype at = 0; (at = bytes.indexOf(marker_start, at)) >= 0;) {
        const Kind* kind = marker_at(bytes.sliced(at));
        if (!kind) {
            ++at;
            continue;
        }
        parts.push_back({kind->section, bytes.sliced(begin, at - begin), at + kind->marker.size()});
        at = begin = parts.back().end;
    }
    return parts;
}

bool in_order(const std::vector<Part>& parts)
{
    return std::ranges::adjacent_find(parts, std::ranges::greater_equal(), &Part::section) == parts.end();
}

/// A part that stands where another belongs, or a second time, would be read as the wrong table. Names the part
/// without which the others stand in order: the one that was moved.
std::optional<Section> out_of_place(const std::vector<Part>& parts)
{
    const auto before = std::ranges::adjacent_find(parts, std::ranges::greater_equal(), &Part::section);
    if (before == parts.end())
        return std::nullopt;
    for (const auto candidate : {std::next(before), before}) {
        std::vector<Part> others = parts;
        others.erase(others.begin() + (candidate - parts.begin()));
        if (in_order(others))
            return candidate->section;
    }
    return before->section;
}

} // namespace

QByteArray join_sections(const Sections& sections)
{
    QByteArray bytes;
    for (const auto& [section, content] : sections) {
        const Kind& kind = kind_of(section);
        check_size(content, kind.limit, kind.name);
        bytes.append(content).append(kind.marker);
    }
    check_size(bytes, file_limit, "das ganze Turnier");
    return bytes;
}

Sections split_sections(QByteArrayView bytes)
{
    const std::vector<Part> parts = parts_of(bytes);
    const auto has = [&](Section section) { return std::ranges::count(parts, section, &Part::section) > 0; };
    if (!has(Section::turnier) || !has(Section::entrants))
        throw Refusal{not_a_transfer_file};
    check_size(bytes, file_limit, "das ganze Turnier");
    if (!bytes.sliced(parts.back().end).trimmed().isEmpty())
        throw Refusal{QString(not_a_transfer_file) + "\nDie Datei ist unvollständig."};
    if (const auto misplaced = out_of_place(parts))
        throw damaged(*misplaced);

    Sections sections;
    for (const Part& part : parts) {
        check_size(part.content, kind_of(part.section).limit, name_of(part.section));
        sections[part.section] = part.content.toByteArray();
    }
    return sections;
}

Refusal damaged(Section section)
{
    return {QString(not_a_transfer_file) + "\nBeschädigt: " + name_of(section)};
}

QString name_of(Section section)
{
    return kind_of(section).name;
}

} // namespace kovelmar::transfer
