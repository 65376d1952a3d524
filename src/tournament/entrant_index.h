#pragma once

#include "tournament/session.h"

#include <map>

namespace kovelmar {

/// The numbered pairs or players of a session, as they are at this moment, by their group and number.
class EntrantIndex {
public:
    explicit EntrantIndex(Session& session)
    {
        for (const TeilnehmRow& line : session.teilnehm().rows()) {
            if (line.p_nummer > 0)
                lines_.try_emplace({section_of(line.gruppe), line.p_nummer}, line);
        }
    }

    /// `name1` alone in an individual, else both names with " - " between them. Empty for an unknown number.
    QString names(int section, int p_nummer, Form form) const
    {
        const auto found = lines_.find({section, p_nummer});
        return found == lines_.end() ? QString() : ranking_text(found->second, form);
    }

    /// What a ranking calls this entrant.
    static QString ranking_text(const TeilnehmRow& line, Form form)
    {
        return form == Form::individual ? line.name1.trimmed() : line.name1.trimmed() + " - " + line.name2;
    }

private:
    std::map<std::pair<int, int>, TeilnehmRow> lines_;
};

} // namespace kovelmar
