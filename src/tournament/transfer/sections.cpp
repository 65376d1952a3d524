#include "tournament/transfer/sections.h"

#include <array>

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
    const QByteArrayView whole = bytes;
    Sections sections;
    for (const Kind& kind : kinds) {
        if (const qsizetype end = bytes.indexOf(kind.marker); end >= 0) {
            sections[kind.section] = bytes.first(end).toByteArray();
            bytes = bytes.sliced(end + kind.marker.size());
        }
    }
    if (!sections.contains(Section::turnier) || !sections.contains(Section::entrants))
        throw Refusal{not_a_transfer_file};
    check_size(whole, file_limit, "das ganze Turnier");
    if (!bytes.trimmed().isEmpty())
        throw Refusal{QString(not_a_transfer_file) + "\nDie Datei ist unvollständig."};
    for (const auto& [section, content] : sections)
        check_size(content, kind_of(section).limit, name_of(section));
    return sections;
}

QString name_of(Section section)
{
    return kind_of(section).name;
}

} // namespace kovelmar::transfer
