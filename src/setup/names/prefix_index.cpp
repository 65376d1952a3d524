/*
 * Sorts case-folded texts together with their list positions, so that a binary search finds the
 * first match and a short walk the rest.
 */
#include "setup/names/prefix_index.h"

#include <algorithm>

namespace kovelmar::setup {

PrefixIndex::PrefixIndex(const std::vector<QString>& texts)
{
    folded_.reserve(texts.size());
    // The size before the insertion is the text's position, counted from 0.
    for (const QString& text : texts)
        folded_.emplace_back(text.toCaseFolded(), static_cast<int>(folded_.size()));
    std::ranges::sort(folded_);
}

void PrefixIndex::find(const QString& typed, std::vector<int>& positions) const
{
    // An empty text matches all entries. Positions already in the vector are kept.
    const QString sought = typed.toCaseFolded();
    const auto first = std::ranges::lower_bound(folded_, sought, {}, &std::pair<QString, int>::first);
    const auto last =
        std::find_if_not(first, folded_.end(), [&](const auto& text) { return text.first.startsWith(sought); });
    std::transform(first, last, std::back_inserter(positions), [](const auto& text) { return text.second; });
}

} // namespace kovelmar::setup
