#pragma once

#include "core/tables/results.h"
#include "core/tables/teilnehm.h"
#include "engine/movements/movement.h"

namespace kovelmar::ssconv {

class MemberNumbers;

/// A result file in the rows of our own tables.
struct ResultFile {
    QDate datum; ///< The first date in the file's head, if it has one.
    std::vector<ResultRow> results;
    std::vector<TeilnehmRow> teilnehm;
};

/// Reads a result file of an event that was played by `db_move`. Throws a `Failure` that names a malformed line.
ResultFile get_res(const QString& path, const Movement& db_move, const MemberNumbers& members);

} // namespace kovelmar::ssconv
