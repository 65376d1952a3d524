#pragma once

#include <QString>

#include <vector>

namespace kovelmar::setup {

/// Finds the texts of a list that begin with a typed one, as `begins_with` judges it, without reading the others.
class PrefixIndex {
public:
    PrefixIndex() = default;
    explicit PrefixIndex(const std::vector<QString>& texts);

    /// Appends the positions in the list of the texts that begin with `typed`, in no particular order.
    void find(const QString& typed, std::vector<int>& positions) const;

private:
    /// Each text case-folded, with its position, in the order of the folded texts. Texts that begin alike are then
    /// neighbours, since `begins_with` compares the folded letters.
    std::vector<std::pair<QString, int>> folded_;
};

} // namespace kovelmar::setup
