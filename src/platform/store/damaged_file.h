#pragma once
// Checks a progress file's header before SQLite sees it, and moves damaged files aside.
#include <ctime>
#include <string>

namespace sb::store_detail {

// Empty when the first bytes look like a SQLite database we can read and write;
// otherwise what is wrong with them. An empty or missing file is fine (nothing to lose).
std::string HeaderProblem(const std::string& path);

// "20240131T120502Z" for `when`, in UTC.
std::string UtcStamp(std::time_t when);

// Renames `path` (and its -wal, -shm and -journal companions) to `path`.damaged-<stamp>,
// adding a counter when that name is taken; never overwrites or deletes anything.
// Returns the new name of the main file, or empty with `error` set.
std::string MoveAside(const std::string& path, std::time_t when, std::string& error);

}  // namespace sb::store_detail
