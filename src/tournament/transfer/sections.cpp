#include "tournament/transfer/sections.h"

#include <QtEndian>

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

/// The byte that closes a table file.
constexpr char end_of_table = 0x1A;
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

/// The first marker at or after `from`, whatever its kind, as a search finds it.
std::pair<qsizetype, const Kind*> next_marker(QByteArrayView bytes, qsizetype from)
{
    constexpr QByteArrayView marker_start = "###;";
    for (qsizetype at = from; (at = bytes.indexOf(marker_start, at)) >= 0; ++at) {
        if (const Kind* kind = marker_at(bytes.sliced(at)))
            return {at, kind};
    }
    return {-1, nullptr};
}

/// Where a table file that begins at `begin` ends by its header: after its records and the end-of-file byte.
std::optional<qsizetype> table_end(QByteArrayView bytes, qsizetype begin)
{
    constexpr qsizetype prefix = 32;
    if (bytes.size() - begin < prefix)
        return std::nullopt;
    const char* header = bytes.data() + begin;
    const qint64 records = qFromLittleEndian<quint32>(header + 4);
    const qint64 header_size = qFromLittleEndian<quint16>(header + 8);
    const qint64 record_size = qFromLittleEndian<quint16>(header + 10);
    const qint64 end = begin + header_size + records * record_size + 1;
    if (header_size < prefix || end > bytes.size() || bytes[end - 1] != end_of_table)
        return std::nullopt;
    return end;
}

/// Reads the parts by the lengths that their table headers give, so that text that holds a marker is never taken for
/// one, and a header that disagrees with its bytes is found. Only the Bridgemate database has no such header: it ends
/// at the marker of its own after which the rest of the file reads whole.
class PartReader {
public:
    explicit PartReader(QByteArrayView bytes) : bytes_(bytes) {}

    std::vector<Part> read() const
    {
        std::vector<Part> parts;
        if (const auto refusal = read_from(0, true, parts))
            throw *refusal;
        return parts;
    }

private:
    std::optional<Refusal> read_from(qsizetype begin, bool database_allowed, std::vector<Part>& parts) const
    {
        while (!bytes_.sliced(begin).trimmed().isEmpty()) {
            if (const auto end = table_end(bytes_, begin)) {
                const Kind* kind = marker_at(bytes_.sliced(*end));
                if (kind && kind->section != Section::bridgemate) {
                    begin = add(parts, kind->section, begin, *end);
                    continue;
                }
            }
            const auto [at, kind] = next_marker(bytes_, begin);
            if (!kind)
                return Refusal{parts.empty() ? not_a_transfer_file
                                             : QString(not_a_transfer_file) + "\nDie Datei ist unvollständig."};
            if (kind->section != Section::bridgemate || !database_allowed)
                return damaged(kind->section);
            return read_database(begin, at, parts);
        }
        return std::nullopt;
    }

    /// The database may hold its own marker: it ends at the first one after which the rest reads whole.
    std::optional<Refusal> read_database(qsizetype begin, qsizetype at, std::vector<Part>& parts) const
    {
        const QByteArrayView marker = kind_of(Section::bridgemate).marker;
        std::optional<Refusal> first;
        for (; at >= 0; at = bytes_.indexOf(marker, at + 1)) {
            std::vector<Part> rest = parts;
            const qsizetype next = add(rest, Section::bridgemate, begin, at);
            auto refusal = read_from(next, false, rest);
            if (!refusal) {
                parts = std::move(rest);
                return std::nullopt;
            }
            if (!first)
                first = std::move(refusal);
        }
        return first;
    }

    /// Returns where the next part begins.
    qsizetype add(std::vector<Part>& parts, Section section, qsizetype begin, qsizetype end) const
    {
        const qsizetype after = end + kind_of(section).marker.size();
        parts.push_back({section, bytes_.sliced(begin, end - begin), after});
        return after;
    }

    QByteArrayView bytes_;
};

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
    const auto has = [&](Section section) { return bytes.contains(kind_of(section).marker); };
    if (!has(Section::turnier) || !has(Section::entrants))
        throw Refusal{not_a_transfer_file};
    check_size(bytes, file_limit, "das ganze Turnier");
    const std::vector<Part> parts = PartReader(bytes).read();
    const auto holds = [&](Section section) { return std::ranges::count(parts, section, &Part::section) > 0; };
    if (!holds(Section::turnier) || !holds(Section::entrants))
        throw Refusal{not_a_transfer_file};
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
