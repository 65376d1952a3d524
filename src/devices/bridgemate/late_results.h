#pragma once

namespace kovelmar {
class Group;
}

namespace kovelmar::bridgemate {

class Link;

/// Results that the tables send once play has ended are not taken in by themselves, so that a final ranking does not
/// change behind the director's back. When the link serves the group, its play has ended and rows of its field wait in
/// the database, this asks once whether to take them; "Ja" stores them as during play and announces their rounds,
/// "Nein" leaves them waiting, to be asked about again.
void offer_late_results(Link& link, Group& group);

} // namespace kovelmar::bridgemate
