/*
 * Binds the rows of the two score server tables to their stored fields, and removes a file that
 * can no longer be read. `open_shared_table` runs that check before it opens or creates the table,
 * so a removed file is made again in the same call.
 */
#include "devices/score_server/shared_tables.h"

#include "xbase/error.h"
#include "xbase/files.h"

namespace kovelmar::score_server {

using namespace xbase;

const Layout<RegistryRow>& RegistryRow::layout()
{
    using R = RegistryRow;
    // Built on the first call and shared by later ones. `append_news` reads the width of `news`
    // back from here and drops old lines to stay within its 100 characters.
    static const Layout<R> layout({
        numeric("turnierid", &R::turnierid, 6),
        numeric("zumturnier", &R::zumturnier, 6),
        numeric("t_form", &R::t_form, 1),
        numeric("tablenum", &R::tablenum, 3),
        numeric("pairnum", &R::pairnum, 3),
        character("nsow", &R::nsow, 2),
        character("cgroup", &R::cgroup, 1),
        character("sid", &R::sid, 6),
        character("ip", &R::ip, 15),
        xbase::datetime("datetime", &R::datetime),
        character("client", &R::client, 200),
        numeric("misspair", &R::misspair, 3),
        logical("processed", &R::processed),
        character("news", &R::news, 100),
    });
    return layout;
}

const Layout<NewScoreRow>& NewScoreRow::layout()
{
    using R = NewScoreRow;
    static const Layout<R> layout({
        integer("id", &R::id),
        integer("turnierid", &R::turnierid),
        character("vh", &R::vh, 1),
        integer("board", &R::board),
        integer("round", &R::round),
        integer("section", &R::section),
        integer("pairns", &R::pairns),
        integer("pairew", &R::pairew),
        character("contract", &R::contract, 8),
        character("ns_ew", &R::ns_ew, 1),
        character("result", &R::result, 3),
        integer("resval_ns", &R::resval_ns),
        character("leadcard", &R::leadcard, 3),
        character("rem_ns", &R::rem_ns, 5),
        character("rem_ew", &R::rem_ew, 5),
        integer("scoregrupp", &R::scoregrupp),
        logical("processed", &R::processed),
    });
    return layout;
}

bool discard_if_damaged(const DataFolder& data, const QString& name, const Schema& layout)
{
    const QString path = data.turniere() + name + ".dbf";
    if (!table_exists(path))
        return false;
    try {
        // The handle lives only inside the `try`, so it is let go before the handler deletes the
        // file.
        const std::shared_ptr<TableFile> table = TableFile::open(path, Access::shared);
        // Only a failed lookup matters, not the index. With the default empty `required`, opening
        // alone is the test.
        for (const Field& field : layout.fields)
            table->field_index(field.name);
        return false;
    } catch (const Error&) {
        // An error from the deletion itself goes on to the caller.
        delete_table(path);
        return true;
    }
}

} // namespace kovelmar::score_server
