#pragma once

#include "core/tables/paarung.h"
#include "core/tables/spieler.h"
#include "setup/names/prefix_index.h"
#include "xbase/table.h"

#include <QSet>

namespace kovelmar {
class Session;
}

namespace kovelmar::setup {

/// A line of the partnership list. Every partnership has two, one for each order of its players.
struct Partnership {
    QString pname; ///< Both short names, with a colon between them.
    QString name1;
    QString name2;
};

/// What the lists offer for a typed text, in the order of the names. The lines are the lists' own, so they stay valid
/// until the lists are next updated.
struct Offer {
    std::vector<const SpielerRow*> players;
    std::vector<const Partnership*> partnerships;
    /// Whether the text is enough for Enter to take the one player offered.
    bool is_unique = false;
};

/// The players and known partnerships that are not yet entered in any group of a session. Who is entered is read from
/// the entrant list, so the lists cannot fall out of step with it.
class PickLists {
public:
    /// Follows the tables. Sorts anew only when players or partnerships have changed.
    void update(Session& session);

    /// Those whose name begins with `filterval`. `released` is the name being overtyped, which is on offer again. Reads
    /// only the lines that match, so that each key is answered at once in a long list.
    Offer offer(const QString& filterval, const QString& released = {}) const;

    /// Sets or removes the mark by which `forget_marked` deletes a partnership.
    void toggle_mark(const Partnership& partnership);
    bool is_marked(const Partnership& partnership) const;
    void forget_marked(xbase::Table<PaarungRow>& paarung);

private:
    /// Which names of a line are in the entrant list.
    enum Entered : unsigned char { none = 0, first = 1, second = 2 };

    void sort_players();
    void build_db_paar();
    void find_entered();

    QString spielertab_;
    xbase::Rows<SpielerRow> spieler_;
    xbase::Rows<PaarungRow> paarung_;
    QSet<QString> entered_;
    QSet<QString> marked_;

    std::vector<SpielerRow> players_; ///< in the order of their names
    std::vector<Entered> player_entered_;
    PrefixIndex player_names_;

    std::vector<Partnership> db_paar_; ///< in the order of `pname`
    std::vector<Entered> pair_entered_;
    PrefixIndex pair_pnames_;
    PrefixIndex pair_first_names_;
};

} // namespace kovelmar::setup
