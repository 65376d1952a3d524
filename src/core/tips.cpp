/*
 * Keeps the tips in one table and the ids of the hidden ones in another, so that hiding a tip
 * never changes the tip itself. `open` sets both tables and has to run before the other methods.
 */
#include "core/tips.h"

#include "core/dialogs.h"
#include "core/tables/hints.h"
#include "xbase/error.h"

#include <QDir>

namespace kovelmar {
namespace {

TablePtr<HiddenHintRow> open_hidehints(DataFolder& data, const xbase::Table<HintRow>& hints)
{
    // Has to be asked before the table is opened, which creates it and would make it look like an
    // old one.
    const bool is_new = !DataFolder::has_table(data.datapath(), "hidehints");
    auto hidehints = data.open_or_create<HiddenHintRow>(data.datapath(), "hidehints", xbase::Access::exclusive);
    if (is_new) {
        for (const HintRow& hint : hints.select(&HintRow::lhide))
            hidehints->append({.id = hint.id});
    }
    return hidehints;
}

auto has_id(Tip tip)
{
    return [tip](const auto& row) { return row.id == static_cast<int>(tip); };
}

} // namespace

void Tips::open(DataFolder& data, Dialogs& dialogs)
{
    hints_ = data.open_dat<HintRow>(data.datapath(), "hints", xbase::Access::exclusive);
    try {
        hidehints_ = open_hidehints(data, *hints_);
    } catch (const xbase::Error&) {
        dialogs.tell("Überprüfuen Sie bitte, ob der angemeldete Windows-Benutzer über Schreibrecht\nim Verzeichnis '" +
                     QDir::toNativeSeparators(data.datapath()) + "' und den Unterverzeichnissen verfügt.");
        // A second try after the director has read the message; if it fails too, the error goes on
        // to the caller.
        hidehints_ = open_hidehints(data, *hints_);
    }
    hidehints_->pack();
}

std::optional<QString> Tips::text_to_show(Tip tip) const
{
    const auto hint = hints_->find(has_id(tip));
    if (!hint || is_hidden(tip))
        return std::nullopt;
    return hint->text;
}

void Tips::hide(Tip tip)
{
    // Hiding a tip twice adds no second row.
    if (!is_hidden(tip))
        hidehints_->append({.id = static_cast<int>(tip)});
}

void Tips::show_all_again()
{
    // Empties the table but does not remove it, so the next `open` does not hide the shipped
    // selection again.
    hidehints_->replace_all({});
}

bool Tips::is_hidden(Tip tip) const
{
    return hidehints_->find(has_id(tip)).has_value();
}

} // namespace kovelmar
