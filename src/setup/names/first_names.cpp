/*
 * Looks up a given name in the table "vornamen" and derives a salutation from the gender stored
 * there. Both functions start from the entries that begin with the name and return an empty text
 * unless the result is unambiguous.
 */
#include "setup/names/first_names.h"

#include "core/data_folder.h"
#include "engine/comparison.h"
#include "setup/names/player_names.h"

#include <algorithm>

namespace kovelmar::setup {
namespace {

struct VornameRow : xbase::Row {
    QString vorname;
    QString geschlecht;

    // Any other entry gives an empty salutation.
    QString anrede() const { return same_text(geschlecht, u"W") ? frau : same_text(geschlecht, u"M") ? herr : ""; }

    static const xbase::Layout<VornameRow>& layout()
    {
        static const xbase::Layout<VornameRow> layout{{xbase::character("vorname", &VornameRow::vorname, 30),
                                                       xbase::character("geschlecht", &VornameRow::geschlecht, 1)}};
        return layout;
    }
};

std::vector<VornameRow> entries_beginning_with(DataFolder& data, const QString& vorname)
{
    // Every entry begins with an empty text, so without this test a missing given name would
    // select the whole table.
    if (vorname.isEmpty() || !DataFolder::has_table(data.datapath(), "vornamen"))
        return {};
    return data.open_dat<VornameRow>(data.datapath(), "vornamen")->select([&](const VornameRow& entry) {
        return begins_with(entry.vorname, vorname);
    });
}

} // namespace

QString getvorname(DataFolder& data, const QString& name)
{
    const auto entries = entries_beginning_with(data, name_parts(name).given);
    // The number of entries decides, not their gender: two that begin with the name give nothing
    // even if they agree.
    return entries.size() == 1 ? entries.front().anrede() : QString();
}

QString propose_salutation(DataFolder& data, const QString& name)
{
    const QString vorname = given_name(name);
    QStringList salutations;
    for (const VornameRow& entry : entries_beginning_with(data, vorname)) {
        if (same_text(entry.vorname, vorname))
            salutations << entry.anrede();
    }
    // An entry without a usable gender adds an empty text, which counts as a different answer.
    // "Frau" from one entry and an empty text from another therefore give no proposal.
    salutations.removeDuplicates();
    return salutations.size() == 1 ? salutations.front() : QString();
}

} // namespace kovelmar::setup
