#pragma once
// Checks the -wal and -journal beside a progress file before SQLite sees them. SQLite quietly
// deletes or ignores a companion it cannot use, and with it the saves it held; here such a
// companion makes the whole set count as damaged, so it is moved aside instead.
#include <cstdint>
#include <string>
#include <string_view>

namespace sb::store_detail {

// What the main file says about itself; zeros when it is missing or empty.
struct MainFacts {
    bool present = false;   // the file has at least one page
    uint32_t pageSize = 0;
    uint32_t fileId = 0;    // the random id each progress file carries in its header; 0 if none
};

MainFacts ReadMainFacts(std::string_view header);

// Empty when the -wal holds nothing SQLite would lose; otherwise what is wrong with it.
// A torn last frame, left by a write that never returned, is not damage. `shm` may be empty.
std::string WalProblem(std::string_view wal, std::string_view shm, const MainFacts& main);

// Empty when the rollback journal is absent, finished or would be played back whole.
std::string JournalProblem(std::string_view journal, const MainFacts& main);

// Reads the files beside `path` and checks them together.
std::string CompanionProblem(const std::string& path);

// Where the id sits in a database header (the header's application id field).
constexpr size_t kFileIdOffset = 68;

}  // namespace sb::store_detail
