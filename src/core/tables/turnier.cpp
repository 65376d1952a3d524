/*
 * Ties the members of a tournament row to the columns of its table, with the width and decimals
 * that each numeric column has on the disk. The layout is built once, at the first call, and
 * shared afterwards. Values pass as they are stored, so a `wertung` of 0 stays 0 here and only
 * `method` turns it into matchpoints.
 */
#include "core/tables/turnier.h"

namespace kovelmar {

using namespace xbase;

const Layout<TurnierRow>& TurnierRow::layout()
{
    using R = TurnierRow;
    // The widths limit what a column can hold, and a sign or decimal point takes up a place too.
    // `scram_nach` with 2 places just fits its -1, `cp_faktor` with 4 and 1 ends at 99.9, and
    // `turruntime` at 99999 seconds, almost 28 hours. The columns do not follow the order of the
    // struct: `overall_by`, `ranked_on`, `lostnotice` and `notestale` stand at the end.
    static const Layout<R> layout({
        integer("id", &R::id),
        integer("zumturnier", &R::zumturnier),
        numeric("durchgang", &R::durchgang, 2),
        character("gruppe", &R::gruppe, 1),
        numeric("dgaenge", &R::dgaenge, 2),
        numeric("gruppen", &R::gruppen, 2),
        numeric("t_form", &R::t_form, 1),
        character("t_name", &R::t_name, 40),
        date("datum", &R::datum),
        character("ort", &R::ort, 30),
        character("leiter", &R::leiter, 40),
        character("spielertab", &R::spielertab, 30),
        numeric("teilnehmer", &R::teilnehmer, 4),
        numeric("tischgeld", &R::tischgeld, 8, 2),
        logical("gastmodus", &R::gastmodus),
        character("movement", &R::movement, 20),
        numeric("runden", &R::runden, 2),
        numeric("bpr", &R::bpr, 2),
        numeric("firstboard", &R::firstboard, 3),
        numeric("mifirsttab", &R::mifirsttab, 3),
        logical("minsmoves", &R::minsmoves),
        logical("barometer", &R::barometer),
        numeric("aussetzp", &R::aussetzp, 3),
        numeric("scram_nach", &R::scram_nach, 2),
        numeric("hamm_nach", &R::hamm_nach, 2),
        logical("dbl_boards", &R::dbl_boards),
        logical("dbl_deal1", &R::dbl_deal1),
        numeric("wertung", &R::wertung, 1),
        numeric("maxmps", &R::maxmps, 4),
        numeric("cp_faktor", &R::cp_faktor, 4, 1),
        logical("cpsforall", &R::cpsforall),
        character("init_zeit", &R::init_zeit, 8),
        character("start_zeit", &R::start_zeit, 8),
        character("end_zeit", &R::end_zeit, 8),
        logical("running", &R::running),
        numeric("turruntime", &R::turruntime, 5),
        logical("bridgemate", &R::bridgemate),
        logical("getdeal", &R::getdeal),
        logical("leadcard", &R::leadcard),
        logical("showrank", &R::showrank),
        datetime("visi_from", &R::visi_from),
        datetime("visi_until", &R::visi_until),
        numeric("deleted", &R::deleted, 1),
        character("overall_by", &R::overall_by, 1),
        character("ranked_on", &R::ranked_on, 32),
        logical("lostnotice", &R::lostnotice),
        logical("notestale", &R::notestale),
    });
    return layout;
}

} // namespace kovelmar
