#pragma once
// Checks a progress file's header before SQLite sees it, and moves damaged files aside.
#include <ctime>
#include <functional>
#include <string>

namespace sb::store_detail {

// Empty when the first bytes look like a SQLite database we can read and write;
// otherwise what is wrong with them. An empty or missing file is fine (nothing to lose).
std::string HeaderProblem(const std::string& path);

// "20240131T120502Z" for `when`, in UTC.
std::string UtcStamp(std::time_t when);

// Called after each step of a move aside (0: its note is written, then one call per file
// renamed, last: the note is gone), so a test can stop the process between any two.
using MoveAsideStep = std::function<void(int step)>;

// Renames `path` and its -wal, -shm and -journal companions, those that exist, to
// `path`.damaged-<stamp>, adding a counter when that name is taken; never overwrites or
// deletes anything. A note beside the file names the target while the files move, so a
// move cut short is finished by FinishMoveAside. Returns the new name of the main file,
// or empty with `error` set.
std::string MoveAside(const std::string& path, std::time_t when, std::string& error,
                      const MoveAsideStep& afterStep = {});

// Finishes a move aside that was cut short. Returns its target, or empty when none was pending.
std::string FinishMoveAside(const std::string& path, std::string& error);

}  // namespace sb::store_detail
