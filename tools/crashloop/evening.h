#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace kovelmar::crashloop {

class Program;

/// One action of the evening. After a mishap the director simply does it again.
struct Step {
    QString name;
    /// False when the program has told of a failure.
    std::function<bool(Program&)> act;
    /// The terminals' writes are another program's, and meet no mishap.
    bool by_terminals = false;
};

/// Six pairs play three rounds: the first at the terminals, the second keyed with corrections, the third left open.
std::vector<Step> evening();

} // namespace kovelmar::crashloop
