#pragma once

#include <QString>

#include <map>

namespace kovelmar {

class Group;

/// A team as the play and result windows show it.
struct TeamMembers {
    int p_nummer = 0;
    QString names; ///< The four short names; " | " parts the pairs when neither is marked North-South.
    int dbv1 = 0;  ///< The first two are the North-South pair, where one is marked.
    int dbv2 = 0;
    int dbv3 = 0;
    int dbv4 = 0;
};

/// A group's teams by their numbers.
using TeamNames = std::map<int, TeamMembers>;

TeamNames maketeamnames(const Group& group);

/// Empty for a team that is not there.
QString names_of(const TeamNames& teammembers, int team);

/// The surname with its titles: "Berg, Dr. Anna von" gives "von Dr. Berg".
QString shortname(const QString& name);

} // namespace kovelmar
