#pragma once
// Small readers for the on-disk formats beside a progress file.
#include <cstdint>
#include <string>
#include <string_view>

namespace sb::store_detail {

// 0 past the end, so a short file reads as zeros instead of out of bounds.
inline uint32_t Get32(std::string_view b, size_t at) {
    if (at + 4 > b.size()) return 0;
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

inline uint32_t GetLittle32(std::string_view b, size_t at) {
    if (at + 4 > b.size()) return 0;
    return uint32_t(uint8_t(b[at + 3])) << 24 | uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at]));
}

inline bool IsPageSize(uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// The whole file, or its first `limit` bytes; empty when it is missing or unreadable.
std::string ReadFileBytes(const std::string& path, size_t limit = SIZE_MAX);

}  // namespace sb::store_detail
