#pragma once

#include <QString>

#include <optional>

namespace kovelmar {

class DataFolder;
class Dialogs;

/// The dealing program, which runs beside ours and writes its deals straight into the table `deals`.
class DealingProgram {
public:
    enum class Start {
        with_its_window,
        dealing_at_once,
    };

    explicit DealingProgram(const DataFolder& data);
    DealingProgram(const QString& startpath, const QString& datapath);

    bool is_installed() const;
    static bool is_running();

    /// How many boards it is set to deal; nothing where it has never been set up.
    std::optional<int> uniqueboar() const;

    /// Does not wait for it. False, after telling the director, when it could not be started.
    bool launch(int turnierid, Start start, Dialogs& dialogs) const;

private:
    QString folder_;
    QString datapath_;
};

} // namespace kovelmar
