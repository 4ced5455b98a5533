#pragma once
// Pictures written as PNG files: screenshots, the app's icons, a mix's sonogram.
#include <cstdint>
#include <string>
#include <vector>

namespace sb {

// `rgba` holds width × height pixels, rows top to bottom. False when the sizes do not agree
// or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace sb
