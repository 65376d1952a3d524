/*
 * Makes whole table contents and puts them in place, on disk or in memory. A new table is built as
 * a chain: the schema becomes a header, the header an empty file image, `from_bytes` a table in
 * memory, and `save_as` writes that out. Operations on an open table collect record bytes from the
 * image in `State` and hand them to `State::rewrite`; `replace_all` on a shared table writes over
 * the same file under the header lock instead. Changed fields go through `restructure`, which
 * fills a second `State` before the present one is touched. `pack` and `upgrade` take the table
 * exclusively for that exchange and end it with `sync`.
 */
#include "xbase/files.h"
#include "xbase/format/field_codec.h"
#include "xbase/format/index_file.h"
#include "xbase/table_file.h"
#include "xbase/table_state.h"

#include <QFile>

#include <algorithm>

// The operations of `TableFile` that make a whole file.

namespace kovelmar::xbase {
namespace {

MemoFile empty_memo(MemoFormat format)
{
    return {Store(MemoFile::empty_content(format)), format};
}

/// For records whose memos' texts stay behind.
QByteArray without_memos(const Header& header, QByteArray records)
{
    for (int index = 0; index < std::ssize(header.fields()); ++index) {
        const Field& field = header.fields()[index];
        if (field.type != FieldType::memo)
            continue;
        // Visits the same field in record after record: at offset 11 with records of 40 bytes, the
        // positions 11, 51, 91 and so on. Without records the loop does not run.
        for (qsizetype at = header.offset_of(index); at < records.size(); at += header.record_size())
            std::fill_n(records.data() + at, field.width, blank_byte(field));
    }
    return records;
}

// The places before the decimal point, a sign included. The point takes a place of its own: width
// 8 with 2 decimals leaves 8 - 3 = 5.
int whole_digits(const Field& number)
{
    return number.width - (number.decimals > 0 ? number.decimals + 1 : 0);
}

/// A field that holds all that either holds. A field never changes its type.
Field widened(Field field, const Field& wanted)
{
    if (field.type == FieldType::character && wanted.type == field.type)
        field.width = std::max(field.width, wanted.width);
    if (field.type == FieldType::numeric && wanted.type == field.type) {
        const int digits = std::max(whole_digits(field), whole_digits(wanted));
        field.decimals = std::max(field.decimals, wanted.decimals);
        // `whole_digits(field)` must be taken after the decimals have grown, so that the
        // difference makes room for them too. Width 5 without decimals against width 6 with 2: 5
        // whole digits are needed, 5 - 3 = 2 are left, and the width becomes 5 + 3 = 8.
        field.width += digits - whole_digits(field);
    }
    return field;
}

// Present fields keep their positions and new ones follow behind them. `restructure` and the list
// of added names in `upgrade` depend on this order.
std::vector<Field> merged_fields(Schema present, const Schema& wanted)
{
    for (const Field& field : wanted.fields) {
        if (const auto index = present.index_of(field.name))
            present.fields[*index] = widened(present.fields[*index], field);
        else
            present.fields.push_back(normalized(field));
    }
    return present.fields;
}

// `set_tags` silently drops a tag that does not compile. That suits tags found in a file, but not
// tags that a caller asks for, so those are checked here first.
void require_buildable(const std::vector<Tag>& tags, const Header& header)
{
    for (const Tag& tag : tags) {
        if (!IndexKey::compile(tag.expression, header))
            throw Error(ErrorCode::bad_index_expression, {}, tag.expression);
    }
}

} // namespace

std::shared_ptr<TableFile> TableFile::create(const QString& path, const Schema& schema, Access access)
{
    // The schema is checked in memory, so a tag that cannot be built throws before a table already
    // at `path` is touched.
    in_memory(schema)->save_as(path);
    return open(path, access);
}

std::shared_ptr<TableFile> TableFile::in_memory(const Schema& schema)
{
    const Header header = Header::make(schema.fields);
    require_buildable(schema.tags, header);
    auto table = from_bytes(header.file_with({}));
    table->state_->set_tags(schema.tags);
    return table;
}

std::shared_ptr<TableFile> TableFile::from_bytes(const QByteArray& bytes)
{
    std::shared_ptr<TableFile> table(new TableFile(std::make_unique<State>(Store(bytes))));
    if (State& state = *table->state_; state.header.has_memos()) {
        state.memo = empty_memo(state.header.memo_format());
        // The memo fields refer to texts that did not come with the bytes. They are blanked, or
        // they would point into the new, empty memo.
        state.rewrite(state.header, without_memos(state.header, state.image));
    }
    return table;
}

std::shared_ptr<TableFile> TableFile::copy(const Filter& filter)
{
    // `recnos` refreshes the image before `records_of` reads it.
    const QByteArray records = state_->records_of(recnos(filter));
    auto state = std::make_unique<State>(Store(state_->header.file_with(records)));
    // The memo is copied whole, since the records refer to places in it. Texts of records that the
    // filter leaves out come along.
    if (state_->memo)
        state->memo.emplace(Store(state_->memo->content()), state->header.memo_format());
    state->set_tags(schema().tags);
    return std::shared_ptr<TableFile>(new TableFile(std::move(state)));
}

QByteArray TableFile::to_bytes(const Filter& filter)
{
    Header header = state_->header;
    // The bytes travel without an index file, so the header must not announce one.
    header.set_has_index(false);
    return header.file_with(without_memos(header, state_->records_of(recnos(filter))));
}

void TableFile::save_as(const QString& path, const Filter& filter)
{
    const QByteArray records = state_->records_of(recnos(filter));
    Header header = state_->header;
    header.set_has_index(!schema().tags.empty());

    const QString target = platform::path_ignoring_case(path);
    // Taken before anything is written: if somebody has the old table open, this throws while its
    // memo and index are still untouched.
    std::optional<Store> former;
    if (table_exists(target))
        former.emplace(target, Access::exclusive);

    // The table comes last: once it is there, so is all that it needs.
    const QString index_path = companion_path(target, "cdx");
    if (state_->memo)
        save_file(MemoFile::path_beside(target, header.memo_format()), state_->memo->content());
    if (header.has_index())
        save_file(index_path, build_index(schema().tags, header, records));
    if (former)
        former->replace(header.file_with(records));
    else
        save_file(target, header.file_with(records));
    // An index left over from the former table would describe other records. It goes after the new
    // header has stopped announcing it.
    if (!header.has_index())
        QFile::remove(index_path);
}

void TableFile::replace_all(const std::vector<Record>& records)
{
    State& state = *state_;
    // Encoding comes first, so a value that does not fit throws before the file changes.
    const QByteArray bytes = state.encode_records(records);
    if (!state.store.is_shared()) {
        state.rewrite(state.header, bytes);
        return;
    }

    // The room is taken first, so that the one write that exchanges count and records cannot run out of it.
    const Store::HeaderLock lock(state.store);
    // The header is written back whole below, so it must be as peers last left it.
    state.header.reread(state.store);
    const QByteArray content = state.header.file_with(bytes);
    const std::int64_t old_size = state.store.size();
    // If 1000 bytes grow to 1300, the last 300 are written first. Until the count is exchanged,
    // readers that go by it do not see them.
    if (content.size() > old_size)
        state.extend(old_size, content.sliced(old_size));
    state.store.write(0, content);
    // Cut after the smaller count is in the file, so that the count does not promise records
    // beyond the end.
    state.store.truncate(content.size());
    state.index = State::Index::outdated;
    // Compares with the old image, so records whose bytes stayed the same keep their revision.
    state.read_records();
}

void TableFile::pack()
{
    if (const std::vector<int> live = recnos(); std::ssize(live) == record_count())
        return;
    const Store::Exclusive exclusive(state_->store);
    // Between the first look and the lock a peer may have written. The records are read again, and
    // the live ones are listed anew.
    state_->read_records();
    state_->rewrite(state_->header, state_->records_of(recnos()));
    sync();
}

void TableFile::State::restructure(const std::vector<Field>& fields, const std::function<QVariant(int, int)>& value_of)
{
    State next(Store(Header::make(fields, &header).file_with({})));
    // An existing memo in this format is carried on with its texts. With any other format, or
    // none, the new memo starts empty and the texts are encoded into it anew where `value_of`
    // supplies them.
    const bool keeps_memo_file = memo && header.memo_format() == MemoFormat::fpt;
    if (next.header.has_memos() && store.is_file()) {
        if (!keeps_memo_file)
            save_file(MemoFile::path_beside(store.path(), MemoFormat::fpt), MemoFile::empty_content(MemoFormat::fpt));
        next.memo = MemoFile::open(store.path(), Access::shared, MemoFormat::fpt);
    } else if (next.header.has_memos()) {
        next.memo = keeps_memo_file ? MemoFile(Store(memo->content()), MemoFormat::fpt) : empty_memo(MemoFormat::fpt);
    }

    QByteArray records = next.header.blank_record().repeated(count());
    for (int recno = 1; recno <= count(); ++recno) {
        char* record = records.data() + next.start_of(recno);
        *record = bytes_of(recno).front();
        // The byte just copied is the deletion mark, so deleted records stay deleted under the
        // same numbers.
        for (int field = 0; field < std::ssize(fields); ++field) {
            char* target = record + next.header.offset_of(field);
            // A field whose description is unchanged is copied as raw bytes, without a detour
            // through decoding and encoding.
            if (field < std::ssize(schema.fields) && schema.fields[field] == next.schema.fields[field])
                std::ranges::copy(bytes_of(recno, field), target);
            else
                next.encode_field(field, value_of(recno, field), target);
        }
    }
    // The texts reach the disk before the records that refer to them.
    if (next.memo)
        next.memo->sync();
    // `memo` is still the old one here. If the exchange throws, header, schema and memo still
    // belong together.
    rewrite(next.header, records);
    memo = std::move(next.memo);
}

QStringList TableFile::upgrade(const Schema& wanted, const Filler& fill)
{
    State& state = *state_;
    const std::vector<Field> fields = merged_fields(schema(), wanted);
    std::vector<Tag> tags = schema().tags;
    std::ranges::copy_if(wanted.tags, std::back_inserter(tags),
                         [&](const Tag& tag) { return !schema().has_tag(tag.name); });
    if (fields == schema().fields && tags == schema().tags)
        return {};
    // Checked against the future fields, since a new tag may use a new field, and before anything
    // is changed.
    require_buildable(tags, Header::make(fields));

    // Counted now, because `restructure` replaces the schema and the added fields could no longer
    // be told apart.
    const qsizetype known = std::ssize(schema().fields);
    if (fields != schema().fields) {
        const Store::Exclusive exclusive(state.store);
        state.read_records();
        state.restructure(fields, [&](int recno, int field) {
            // Old values are decoded through the present schema, which stays in force until
            // `restructure` has filled all records. New fields stay blank without a filler.
            return field < known ? value(recno, field) : fill ? fill(recno, fields[field]) : QVariant();
        });
    }
    // Comes after the restructuring, because the keys compile against the header that now has the
    // new fields.
    state.set_tags(tags);
    // If just tags were added, no `rewrite` has marked the index, and `sync` would find nothing to
    // do.
    state.index = State::Index::outdated;
    sync();

    QStringList added;
    for (const Field& field : std::span(fields).subspan(known))
        added << field.name;
    return added;
}

} // namespace kovelmar::xbase
