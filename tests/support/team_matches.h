#pragma once

#include "engine/teams/match.h"

#include <QStringList>

#include <span>

namespace kovelmar::test {

/// "1:3 r2 5-8" for each match, joined by commas; a split match shows both its rounds, as "r1+2".
inline QString describe(std::span<const TeamMatch> matches)
{
    QStringList texts;
    for (const TeamMatch& match : matches) {
        const QString rounds =
            QString::number(match.runde) + (match.is_split() ? QString("+%1").arg(match.rueckru) : QString());
        texts << QString("%1:%2 r%3 %4").arg(match.home).arg(match.visitors).arg(rounds, match.boards.text());
    }
    return texts.join(", ");
}

} // namespace kovelmar::test
