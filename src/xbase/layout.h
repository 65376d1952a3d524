#pragma once

#include "xbase/schema.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

namespace kovelmar::xbase {

/// The base of every row struct. A row struct also has `static const Layout<Self>& layout()`.
struct Row {
    /// The record's place in its file, from 1; 0 for a row that is not stored. Packing renumbers.
    int recno = 0;

    bool operator==(const Row&) const = default;
};

namespace detail {

/// One member of a row struct, with its type hidden.
class Member {
public:
    virtual ~Member() = default;
    virtual QVariant get(const Row& row) const = 0;
    virtual void set(Row& row, const QVariant& value) const = 0;
    virtual bool differs(const Row& a, const Row& b) const = 0;
};

/// A vector of row structs, with their type hidden.
class RowVector {
public:
    virtual ~RowVector() = default;
    virtual std::size_t size() const = 0;
    virtual void resize(std::size_t size) = 0;
    virtual Row& at(std::size_t index) = 0;
    virtual void assign(std::size_t index, const Row& row) = 0;
};

template <class T>
QVariant to_variant(const T& value)
{
    if constexpr (requires { value.has_value(); })
        return value ? to_variant(*value) : QVariant();
    else if constexpr (std::is_enum_v<T>)
        return static_cast<double>(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        return static_cast<double>(value);
    else
        return value;
}

template <class T>
T from_variant(const QVariant& value)
{
    if constexpr (requires(T optional) { optional.has_value(); })
        return value.isNull() ? T() : T(from_variant<typename T::value_type>(value));
    else if constexpr (std::is_same_v<T, bool>)
        return value.toBool();
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>)
        return static_cast<T>(std::llround(value.toDouble()));
    else if constexpr (std::is_floating_point_v<T>)
        return value.toDouble();
    else
        return value.value<T>();
}

template <class R, class Accessor>
class MemberOf final : public Member {
public:
    explicit MemberOf(Accessor accessor) : accessor_(std::move(accessor)) {}

    QVariant get(const Row& row) const override { return to_variant(of(row)); }
    void set(Row& row, const QVariant& value) const override { of(row) = from_variant<Type>(value); }
    bool differs(const Row& a, const Row& b) const override { return of(a) != of(b); }

private:
    using Type = std::remove_reference_t<std::invoke_result_t<Accessor, R&>>;

    Type& of(Row& row) const { return std::invoke(accessor_, static_cast<R&>(row)); }
    // The cast spares every accessor a second, const form.
    const Type& of(const Row& row) const { return of(const_cast<Row&>(row)); }

    Accessor accessor_;
};

template <class R>
class RowVectorOf final : public RowVector {
public:
    std::size_t size() const override { return rows_.size(); }
    void resize(std::size_t size) override { rows_.resize(size); }
    Row& at(std::size_t index) override { return rows_[index]; }
    void assign(std::size_t index, const Row& row) override { rows_[index] = static_cast<const R&>(row); }

private:
    std::vector<R> rows_;
};

} // namespace detail

/// A field and the way to its member: a pointer to member, or a function such as
/// `[i](Team& team) -> int& { return team.gegner[i]; }`.
template <class Accessor>
struct Mapping {
    Field field;
    Accessor accessor;
};

/// For a QString.
template <class Accessor>
Mapping<Accessor> character(const QString& name, Accessor member, int width)
{
    return {{name, FieldType::character, width}, member};
}

/// For a whole number, a double or an enum, where blank reads as 0, or for an optional of one.
template <class Accessor>
Mapping<Accessor> numeric(const QString& name, Accessor member, int width, int decimals = 0)
{
    return {{name, FieldType::numeric, width, decimals}, member};
}

/// Four bytes, for a whole number, a double or an enum.
template <class Accessor>
Mapping<Accessor> integer(const QString& name, Accessor member)
{
    return {{name, FieldType::integer}, member};
}

template <class Accessor>
Mapping<Accessor> logical(const QString& name, Accessor member)
{
    return {{name, FieldType::logical}, member};
}

template <class Accessor>
Mapping<Accessor> date(const QString& name, Accessor member)
{
    return {{name, FieldType::date}, member};
}

template <class Accessor>
Mapping<Accessor> datetime(const QString& name, Accessor member)
{
    return {{name, FieldType::datetime}, member};
}

template <class Accessor>
Mapping<Accessor> memo(const QString& name, Accessor member)
{
    return {{name, FieldType::memo}, member};
}

/// An entry of a `Layout<R>`.
template <class R>
struct Column {
    template <class Accessor>
    Column(Mapping<Accessor> mapping)
        : field(std::move(mapping.field)), member(new detail::MemberOf<R, Accessor>(std::move(mapping.accessor)))
    {
    }

    Field field;
    std::shared_ptr<const detail::Member> member;
};

/// What a `Layout` knows, whatever its row struct.
class LayoutBase {
public:
    const Schema& schema() const { return schema_; }

    /// The member behind the schema's field of that index.
    const detail::Member& member(int index) const { return *members_[index]; }
    std::shared_ptr<detail::RowVector> make_rows() const { return make_rows_(); }

    /// The field of that name, which must exist.
    const Field& field(const QString& name) const;
    int width_of(const QString& name) const { return field(name).width; }

protected:
    using RowsMaker = std::shared_ptr<detail::RowVector> (*)();

    LayoutBase(std::vector<Tag> tags, RowsMaker make_rows);
    void add(Field field, std::shared_ptr<const detail::Member> member);
    int index_of(const QString& name) const;

private:
    Schema schema_;
    std::vector<std::shared_ptr<const detail::Member>> members_;
    RowsMaker make_rows_;
};

/// How a row struct maps to the fields of its table:
///
///     static const Layout<Player> layout{{integer("id", &Player::id), character("name", &Player::name, 40)},
///                                        {Tag{"name", "name"}}};
template <class R>
class Layout : public LayoutBase {
public:
    explicit Layout(const std::vector<Column<R>>& columns, std::vector<Tag> tags = {})
        : LayoutBase(std::move(tags), [] { return std::shared_ptr<detail::RowVector>(new detail::RowVectorOf<R>); })
    {
        for (const Column<R>& column : columns)
            add(column.field, column.member);
    }

    /// A member by the name of its field, for lists and layouts that are chosen at run time.
    QVariant value(const R& row, const QString& name) const { return member(index_of(name)).get(row); }
    void set_value(R& row, const QString& name, const QVariant& value) const { member(index_of(name)).set(row, value); }
};

} // namespace kovelmar::xbase
