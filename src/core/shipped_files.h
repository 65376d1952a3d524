#pragma once

namespace kovelmar {

class DataFolder;

/// Creates the data folder with its subfolders, copies the shipped files that it lacks, and moves the tables that an
/// older version kept in its root into "turniere". Overwrites nothing.
void fill_data_folder(const DataFolder& data);

} // namespace kovelmar
