/*
 * Keeps an image of a table's records in memory, answers reads from it and writes changes back in
 * place. `value`, `record` and `is_deleted` use the image as it stands, so a caller that must see
 * what others wrote calls `refresh` first, for the table or for one record. Changes are encoded,
 * compared with the image and applied as patches. `sync` carries memos, records and index to the
 * disk, and the destructor calls it a last time.
 */
#include "xbase/table_file.h"

#include "xbase/format/field_codec.h"
#include "xbase/table_state.h"

#include <algorithm>

// Opening, reading and changing in place. What makes a whole file is in table_rewrite.cpp.

namespace kovelmar::xbase {

TableFile::TableFile(std::unique_ptr<State> state) : state_(std::move(state)) {}

TableFile::~TableFile()
{
    // An exception that left the destructor would end the program, so an `Error` is just logged; a
    // caller that must know of it calls `sync` itself before.
    try {
        sync();
    } catch (const Error& error) {
        qWarning("%s", error.what());
    }
}

std::shared_ptr<TableFile> TableFile::open(const QString& path, Access access)
{
    auto state = std::make_unique<State>(Store(platform::path_ignoring_case(path), access));
    if (state->header.has_memos())
        state->memo = MemoFile::open(state->store.path(), access, state->header.memo_format());
    if (state->header.has_index()) {
        // Held while the index is read, so that no writer that takes the lock changes the table's
        // length meanwhile.
        const Store::HeaderLock lock(state->store);
        state->read_index();
    }
    return std::shared_ptr<TableFile>(new TableFile(std::move(state)));
}

const QString& TableFile::path() const
{
    return state_->store.path();
}

Access TableFile::access() const
{
    return state_->store.access();
}

const Schema& TableFile::schema() const
{
    return state_->schema;
}

int TableFile::field_index(const QString& name) const
{
    if (const auto index = schema().index_of(name))
        return *index;
    throw Error(ErrorCode::no_such_field, path(), name);
}

void TableFile::refresh()
{
    if (!state_->store.is_shared())
        return;
    try {
        state_->read_records();
    } catch (const Error&) {
        // A peer may have shortened the table between our reading the count and the records.
        const Store::HeaderLock lock(state_->store);
        state_->read_records();
    }
    // A record holds just a number for a memo, so its bytes need not show that the text changed,
    // nor which records are concerned.
    if (state_->memo && state_->memo->has_changed())
        state_->touch_all();
}

void TableFile::refresh(int recno)
{
    State& state = *state_;
    if (state.store.is_shared() && recno > 0) {
        QByteArray bytes(state.header.record_size(), Qt::Uninitialized);
        // Reads one record where it can; a number beyond the known count, or a file that ends too
        // soon, calls for the whole refresh.
        if (recno <= state.count() &&
            state.store.read(state.header.position_of(recno), std::span(bytes.data(), bytes.size())))
            state.take_records(recno, bytes);
        else
            refresh();
    }
    // Checked after the refresh, so that a record just appended by another program is accepted.
    state.require_record(recno);
    state.last_used = recno;
}

int TableFile::record_count() const
{
    return state_->count();
}

bool TableFile::is_deleted(int recno) const
{
    return state_->bytes_of(recno).front() == deleted_mark;
}

std::vector<int> TableFile::recnos(const Filter& filter)
{
    refresh();
    std::vector<int> recnos;
    for (int recno = 1; recno <= record_count(); ++recno) {
        if (!is_deleted(recno) && (!filter || filter(recno)))
            recnos.push_back(recno);
    }
    return recnos;
}

QVariant TableFile::value(int recno, int field) const
{
    const Field& described = state_->schema.fields.at(field);
    if (described.type == FieldType::memo)
        return state_->memo->text(decode(described, state_->bytes_of(recno, field)).toLongLong());
    return decode(described, state_->bytes_of(recno, field));
}

Record TableFile::record(int recno) const
{
    Record values;
    for (int field = 0; field < std::ssize(schema().fields); ++field)
        values.push_back(value(recno, field));
    return values;
}

int TableFile::last_used() const
{
    return state_->last_used;
}

std::uint64_t TableFile::revision() const
{
    return state_->revision;
}

std::uint64_t TableFile::revision(int recno) const
{
    return state_->revisions.at(recno - 1);
}

void TableFile::write(const std::vector<Change>& changes)
{
    State& state = *state_;
    std::vector<State::Patch> patches;
    std::string bytes;
    std::string encoded;
    for (const auto& [recno, field, new_value] : changes) {
        const QByteArrayView old = state.bytes_of(recno, field);
        // Compared as text, since the number in the record tells nothing of the content.
        if (state.schema.fields[field].type == FieldType::memo && new_value.toString() == value(recno, field))
            continue;
        encoded.resize(old.size());
        state.encode_field(field, new_value, encoded.data());
        // Differing values can encode alike: in a field with 2 decimals, 1.004 over a stored 1.00
        // writes nothing.
        if (encoded == std::string_view(old.data(), old.size()))
            continue;

        bytes += encoded;
        const int offset = state.header.offset_of(field);
        // A field that begins where the last patch ends extends it: offset 1 with size 10, then
        // offset 11 with size 5, become one patch of 15 bytes. `bytes` holds the encoded fields
        // back to back, in the order of the patches.
        if (patches.empty() || patches.back().recno != recno || patches.back().offset + patches.back().size != offset)
            patches.push_back({recno, offset, 0});
        patches.back().size += static_cast<int>(old.size());
        state.note_change_of(field);
    }
    // Reached once every change is encoded, so a value that throws leaves the records as they
    // were.
    state.apply(patches, bytes);
}

void TableFile::set(int recno, const QString& field, const QVariant& value)
{
    refresh(recno);
    write({{recno, field_index(field), value}});
}

void TableFile::blank(const std::vector<int>& recnos, const QStringList& kept)
{
    std::vector<Change> changes;
    for (const int recno : recnos) {
        refresh(recno);
        for (int field = 0; field < std::ssize(schema().fields); ++field) {
            if (!kept.contains(schema().fields[field].name, Qt::CaseInsensitive))
                changes.push_back({recno, field, {}});
        }
    }
    write(changes);
}

void TableFile::remove(const std::vector<int>& recnos)
{
    std::vector<State::Patch> patches;
    for (const int recno : recnos) {
        refresh(recno);
        // Just the record's first byte, the deletion mark, is overwritten; the fields keep their
        // content.
        patches.push_back({recno, 0, 1});
    }
    state_->apply(patches, QByteArray(std::ssize(patches), deleted_mark));
}

int TableFile::append(const std::vector<Record>& records)
{
    return state_->append(state_->encode_records(records));
}

int TableFile::append_from(TableFile& source, const Filter& filter)
{
    const std::vector<int> chosen = source.recnos(filter);
    const Header& header = state_->header;
    QByteArray records = header.blank_record().repeated(std::ssize(chosen));
    for (int field = 0; field < std::ssize(schema().fields); ++field) {
        const Field& ours = schema().fields[field];
        const auto theirs = source.schema().index_of(ours.name);
        if (!theirs)
            continue;
        // Equal name, type, width and decimals let the bytes be copied, except for a memo, whose
        // number leads into the source's own memo file.
        const bool verbatim = ours == source.schema().fields[*theirs] && ours.type != FieldType::memo;
        for (qsizetype row = 0; row < std::ssize(chosen); ++row) {
            // With records of 20 bytes, a field at offset 11 of row 2 lands at 2 * 20 + 11 = 51.
            char* target = records.data() + row * header.record_size() + header.offset_of(field);
            if (verbatim)
                std::ranges::copy(source.state_->bytes_of(chosen[row], *theirs), target);
            else
                state_->encode_field(field, source.value(chosen[row], *theirs), target);
        }
    }
    return state_->append(records);
}

void TableFile::sync()
{
    State& state = *state_;
    // Memos go first, so that records on the disk do not point to texts that are not there yet.
    if (state.memo)
        state.memo->sync();
    state.store.sync();
    if (state.index != State::Index::outdated || !state.store.is_file() || access() == Access::read_only)
        return;
    if (state.header.has_index() || !state.schema.tags.empty()) {
        state.write_index();
        // Set after the write, so that a failure leaves the index outdated and the next `sync`
        // tries again.
        state.index = State::Index::current;
    }
}

} // namespace kovelmar::xbase
