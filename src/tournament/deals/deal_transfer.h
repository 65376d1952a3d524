#pragma once

namespace kovelmar {

class DealStore;
class Dialogs;

/// Asks for a PBN or ACL file and puts its deals in place of the stored ones. True when it did; a file that gives no
/// deal or has a fault anywhere is reported and changes nothing.
bool import_deals(DealStore& store, Dialogs& dialogs);

/// Asks for a name and writes the deals as PBN. A failure is reported and leaves a file of that name as it was.
bool export_deals(const DealStore& store, Dialogs& dialogs);

/// Deletes the deals and their analyses if the director confirms.
bool delete_deals(DealStore& store, Dialogs& dialogs);

} // namespace kovelmar
