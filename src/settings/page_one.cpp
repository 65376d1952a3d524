/*
 * Builds the first settings page and carries out what its controls ask for. Most controls are tied
 * to a field of the basics row and store it themselves; the methods here handle those that need a
 * check, a conversion or a further step. The frames are built in the constructor, and the player
 * groups and languages are filled in after them. Changes to the groups go through the group
 * keeper, followed by a refill of the chooser. Leaving by the button "Fertig" passes through
 * finish(), which may ask first.
 */
#include "settings/page_one.h"

#include "core/player_groups.h"
#include "devices/bridgemate/link.h"
#include "platform/processes.h"
#include "settings/movement_list.h"
#include "ui/layout.h"
#include "ui/navigator.h"

#include <QBoxLayout>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QUrl>

namespace kovelmar::settings {
namespace {

using Look = schrift::Look;

// The path must end in a separator as well as lead to the program: on Windows "C:\BM\" can pass,
// "C:\BM" is refused even if the file is there.
bool holds_bmpro(const QString& bmpropath)
{
    return QDir::fromNativeSeparators(bmpropath).endsWith('/') && platform::find_program(bmpropath, "bmpro.exe");
}

/// The path as a German Windows shows it.
QString in_german(const QString& path)
{
    // For display only: "C:/Users/Public" becomes "C:\Benutzer\Öffentlich", which need not work as
    // a path. Anything that opens the folder has to use the real one.
    return QDir::toNativeSeparators(path).replace("Users", "Benutzer").replace("Public", "Öffentlich");
}

/// A path on one line, shortened in its middle where the page has no room for all of it, so that the page is as large
/// wherever the club keeps its data. Its tip shows it whole.
class PathLabel : public schrift {
public:
    // The whole path is kept in `path_`, because the label's own text may be the shortened form.
    PathLabel(uni_form& form, const QString& name, const QString& path)
        : schrift(form, name, {}, Look::note), path_(path)
    {
        setWordWrap(false);
        // With the width hint ignored, a long path cannot push the page wider; the layout gives
        // the label the room that is left.
        setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
        setToolTip(path);
        setText(path);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        schrift::resizeEvent(event);
        // Shortened from `path_` each time and not from the text shown, so the full path comes
        // back when the label grows.
        setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, contentsRect().width()));
    }

private:
    QString path_;
};

} // namespace

PageOne::PageOne(Desk& desk, GroupInUse group_in_use, Action show_page_two)
    : SettingsPage(desk, "basics"), groups_(desk.club, std::move(group_in_use)),
      spielertab_(*this, "spielertab", width_of("spielertab"),
                  [this] { store(&BasicsRow::spielertab, spielertab_.chosen()); }),
      cmbhilfe_(*this, "cmbhilfe", "?", [this] { navigator().show_help("basics.html"); }),
      cmbseite2_(*this, "cmbseite2", "Seite 2", std::move(show_page_two))
{
    // The movement list takes this form as its Qt parent, which deletes it; no member needs to
    // hold it.
    set_page(column({
        row({heading_, stretch, cmbhilfe_}),
        row({grow(column({club_frame(), player_group_frame(), grow(upload_frame())})),
             grow(column({bridgemate_frame(), phone_frame(), grow(program_frame())})), new MovementList(*this)}),
        row({stretch, cmbseite2_, cmbfertig_}),
    }));
    keep_current([this] { heading_.setText(club().basics().club.trimmed()); });
    keep_current([this] { domain_.set_text(club().basics().domain); });
    // Comes after set_page(), and list_languages() too, which may show a notice.
    show_player_groups();
    list_languages();
}

QWidget* PageOne::club_frame()
{
    textfeld& tdkey = secret_box("tdkey", &BasicsRow::tdkey);
    // Up to four digits are accepted; the lower bound of 0 lets the key be emptied again. The
    // validator belongs to the text field and goes with it.
    tdkey.setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), &tdkey));
    return framed("Club",
                  aligned({
                      {label(*this, "Name des Clubs"), text_box("club", &BasicsRow::club)},
                      {label(*this, "DBV-Clubnummer"), number_box("clubnummer", &BasicsRow::clubnummer, 6)},
                      {label(*this, "Turnierleiter-Vorbelegung"), text_box("t_leiter", &BasicsRow::t_leiter)},
                      {label(*this, "Turnierleiter-Schlüssel"), tdkey},
                      {label(*this, "Tischgeld Mitglieder"),
                       row({amount_box("tige_mem", &BasicsRow::tige_mem), label(*this, "€"), stretch,
                            label(*this, "Gäste"), amount_box("tige_gue", &BasicsRow::tige_gue), label(*this, "€")})},
                  }));
}

QWidget* PageOne::player_group_frame()
{
    // The buttons share group_button(), so the chooser is refilled after each of them, the import
    // included.
    return framed("Spielergruppen",
                  column({
                      row({label(*this, "Standard-Spielertabelle"), grow(spielertab_),
                           group_button("cmbneuegruppe", "+", "Neue Gruppe", [this] { groups_.create(); }),
                           group_button("cmbgruppeloeschen", "X", "Gruppe löschen", [this] { groups_.remove(); }),
                           group_button("cmbgruppeleeren", "X", "Alle Spieler aus Gruppe löschen.",
                                        [this] { groups_.empty(); })}),
                      group_button("cmbdbvliste", "DBV-Mitgliederliste in diese Tabelle einfügen", {},
                                   [this] { groups_.import_members(); }),
                  }));
}

QWidget* PageOne::upload_frame()
{
    // The domain has its own member field, unlike the name beside it, because store_domain() trims
    // it and puts it in lower case before storing: " Club.Example " becomes "club.example".
    return framed("Ergebnisupload zur Homepage",
                  column({
                      aligned({
                          {stretch, label(*this, "für den Mitgliederbereich der Homepage", Look::note)},
                          {label(*this, "Name"), text_box("uploadname", &BasicsRow::uploadname)},
                          {label(*this, "Passwort"), secret_box("uploadpw", &BasicsRow::uploadpw)},
                          {label(*this, "Domainname"), domain_},
                          {stretch, label(*this, "zum Beispiel: bridgeclub.example", Look::note)},
                      }),
                      check_box("sendnow", &BasicsRow::sendnow, "Sofort senden bei Ergebnisanzeige (nach Rückfrage)"),
                      check_box("sendtdata", &BasicsRow::sendtdata, "Zusätzlich Turnierdaten zum Server exportieren"),
                      stretch,
                  }));
}

QWidget* PageOne::bridgemate_frame()
{
    // switch_bridgemates() reads the new state from the basics row, so it has to run after the
    // check box has stored it.
    return framed("Bridgemates",
                  column({
                      row({check_box("bridgemate", &BasicsRow::bridgemate, "Bridgemates benutzen",
                                     [this] { switch_bridgemates(); }),
                           grow(label(*this, "(Weitere Einstellungen auf Seite 2)", Look::note))}),
                      row({label(*this, "Pfad zur Datei bmpro.exe"), text_box("bmpropath", &BasicsRow::bmpropath),
                           new schaltflaeche(*this, "cmbbmpropath", "...", [this] { choose_bmpro_folder(); })}),
                      label(*this,
                            "Wenn Sie mit Bridgemates spielen und den Pfad nicht angeben, "
                            "müssen Sie die Bridgemate-Software komplett selbst bedienen!",
                            Look::note),
                  }));
}

QWidget* PageOne::phone_frame()
{
    // The key is given apart from the control's name because the two can differ: "showreslis" is
    // announced as "showreslist". Only the pointer is captured, so a key must outlive the page, as
    // a string literal does. The value sent is the stored one, which must be written before this
    // action runs.
    const auto announced = [this](const char* name, Field<bool> field, const Caption& caption, const char* key) {
        return &check_box(name, field, caption,
                          [this, field, key] { emit phone_option_changed(key, club().basics().*field); });
    };
    // Shows the stored value but cannot be changed by the user here.
    const auto fixed = [this](const char* name, Field<bool> field, const Caption& caption) {
        meinecheckbox& box = check_box(name, field, caption);
        box.setEnabled(false);
        return &box;
    };
    return framed("Smartphones",
                  aligned({
                      {check_box("kvsmart", &BasicsRow::kvsmart, "Smartphones/Tabletts benutzen"),
                       check_box("useraspi", &BasicsRow::useraspi, "Externer DOZudade")},
                      {announced("getdeal", &BasicsRow::getdeal, "Teilungen erfassen", "getdeal"),
                       announced("showdeal", &BasicsRow::showdeal, "Zeige Teilung", "showdeal")},
                      {announced("leadcard", &BasicsRow::leadcard, "Ausspielkarte erfassen", "leadcard"),
                       announced("showreslis", &BasicsRow::showreslis, "Zeige Boardergebnisse", "showreslist")},
                      {announced("checklead", &BasicsRow::checklead, "Ausspiel prüfen", "checklead"),
                       announced("showposcon", &BasicsRow::showposcon, "Zeige mögl. Kontrakte", "showposcon")},
                      {fixed("pairdevice", &BasicsRow::pairdevice, "1 Gerät pro Paar"),
                       fixed("showrank", &BasicsRow::showrank, "Rang anzeigen")},
                      {fixed("totaltrick", &BasicsRow::totaltrick, "Ergebnis als Anzahl Stiche statt =/+x/-x")},
                  }));
}

QWidget* PageOne::program_frame()
{
    // Gets the translated path for reading, while the button "öffnen" above it takes the real path
    // from the club's data.
    auto* folder = new PathLabel(*this, "lbldatapath", in_german(club().data().datapath()));
    return framed("Programm",
                  column({
                      row({new schrift(*this, "lblsprache", {"Sprache", 113}), clang_, stretch,
                           new schaltflaeche(*this, "cmbtipps", "Alle Tipps wieder anzeigen",
                                             [this] { club().tips().show_all_again(); })}),
                      check_box("watchnum", &BasicsRow::watchnum, "NumLock-Automatik benutzen"),
                      row({column({new schrift(*this, "lblautoupdate", {"Bei jedem Programmstart auf neue", 800}),
                                   check_box("autoupdate", &BasicsRow::autoupdate, "Programmversion testen")}),
                           stretch, cmbupdate_}),
                      row({label(*this, "Datenverzeichnis"), stretch,
                           new schaltflaeche(*this, "cmboeffnen", "öffnen", [this] { open_data_folder(); })}),
                      folder,
                      stretch,
                  }));
}

schaltflaeche* PageOne::group_button(const QString& name, const Caption& caption, const QString& tip, Action action)
{
    // The refill comes after the action, so that a group just made or removed is reflected in the
    // chooser. It also runs when the action changed nothing.
    auto* button = new schaltflaeche(*this, name, caption, [this, action = std::move(action)] {
        action();
        show_player_groups();
    });
    button->setToolTip(tip);
    return button;
}

void PageOne::show_player_groups()
{
    // Both the groups and the chosen one are read anew, so the chooser holds no older state that
    // could differ from the club's.
    spielertab_.set_groups(a_spielergruppe(club().data()), club().basics().spielertab);
}

void PageOne::store_domain()
{
    // The upload sends the club's login in its address, so a site that speaks https keeps it.
    store(&BasicsRow::domain, domain_.text().trimmed().toLower());
}

void PageOne::switch_bridgemates()
{
    const BasicsRow& basics = club().basics();
    // Switching off closes the link. Switching on tests the path only if there is one: an empty
    // path is allowed, and finish() asks about it later.
    if (!basics.bridgemate) {
        navigator().bridgemate_link().close();
    } else if (!basics.bmpropath.isEmpty() && !holds_bmpro(basics.bmpropath)) {
        // The option is taken back before the message, so it is already off while the director
        // reads why.
        store(&BasicsRow::bridgemate, false);
        dialogs().tell(
            "Der Pfad zur Datei bmpro.exe ist ungültig. Leeren Sie das Feld oder korrigieren die das Verzeichnis.");
    }
}

void PageOne::choose_bmpro_folder()
{
    // A cancelled choice stores nothing. The slash is added because holds_bmpro() refuses a path
    // without one: "C:/BM" is stored as "C:/BM/", and "C:/" stays as it is.
    if (const auto folder = dialogs().choose_folder("Pfad zur Datei bmpro.exe", club().basics().bmpropath))
        store_path("bmpropath", &BasicsRow::bmpropath, folder->endsWith('/') ? *folder : *folder + '/');
}

void PageOne::list_languages()
{
    // There are three cases. Without a caption table the box shows "Deutsch" and is disabled. With
    // a table that names no language, a notice appears and "Deutsch" is the only entry. Otherwise
    // the names of the table are offered.
    const Texts& texts = club().texts();
    QStringList names;
    for (const CaptionLanguage& language : texts.languages())
        names << language.name;
    if (texts.has_table() && names.isEmpty())
        dialogs().notice("nid 9999 not found");
    clang_.set_items(names.isEmpty() ? QStringList{"Deutsch"} : names, texts.clanguage());
    clang_.setEnabled(texts.has_table());
}

void PageOne::choose_language()
{
    const std::vector<CaptionLanguage>& languages = club().texts().languages();
    // The box holds names only, so the language is found again by its name. The stand-by entry
    // "Deutsch" has no match when the table names no language, and then nothing is stored.
    const auto chosen = std::ranges::find(languages, clang_.currentText(), &CaptionLanguage::name);
    if (chosen == languages.end())
        return;
    // Only the last two letters are kept, in lower case: a code ending in "EN" is stored as "en".
    store(&BasicsRow::clang, chosen->code.right(2).toLower());
    dialogs().tell("You must restart the program to use the new language.", Icon::none, "Kovelmar");
}

void PageOne::open_data_folder()
{
    // fromLocalFile() makes a proper file URL of the path, so a drive letter is not read as a
    // scheme.
    if (!platform::open_with_default_application(QUrl::fromLocalFile(club().data().datapath())))
        dialogs().tell("Das Datenverzeichnis konnte nicht geöffnet werden.");
}

void PageOne::finish()
{
    // The question comes only when Bridgemates are on and the path is empty; the `||` skips it
    // otherwise. It is a reminder and no bar: OK closes the page with the path still empty, Cancel
    // leaves it open to fill in.
    const bool lacks_folder = club().basics().bridgemate && club().basics().bmpropath.isEmpty();
    if (!lacks_folder || dialogs().ask_ok_cancel(
                             "Wenn Sie mit Bridemates spielen, sollten Sie unbedingt das Verzeichnis angeben, in dem "
                             "sich die Datei bmpro.exe befindet.\nKovelmar nimmt Ihnen dann eine Menge Arbeit ab."))
        close();
}

} // namespace kovelmar::settings
