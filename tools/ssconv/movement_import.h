#pragma once

#include <QMap>
#include <QStringList>

namespace kovelmar {
class DataFolder;
}

namespace kovelmar::ssconv {

/// What becomes of the source that a movement file names. Any other source gives its first character.
struct Sources {
    QMap<QString, QString> letters{{"Australien", "U"}};
    QStringList skipped{"DBV"};
};

/// Converts the movement files in and below `root` into the table "h2", as far as the library lacks their movements.
/// Stops with a `Failure` at the first file that it cannot read.
void import_movements(DataFolder& data, const QString& root, const Sources& sources);

} // namespace kovelmar::ssconv
