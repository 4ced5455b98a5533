// Writes the app's icons as PNG files into a folder, at the sizes a web app manifest and a
// phone's home screen ask for. The browser build runs it while building.
#include <cstdio>
#include <string>

#include "art/app_icon.h"
#include "platform/png_file.h"

namespace {

struct IconFile {
    const char* name;
    int size;
    sb::IconShape shape;
};

constexpr IconFile kIcons[] = {
    {"icon-192.png", 192, sb::IconShape::Rounded},
    {"icon-512.png", 512, sb::IconShape::Rounded},
    {"icon-maskable-192.png", 192, sb::IconShape::Maskable},
    {"icon-maskable-512.png", 512, sb::IconShape::Maskable},
    // iOS draws its own rounded corners over a full square.
    {"apple-touch-icon.png", 180, sb::IconShape::Maskable},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: app_icons FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const IconFile& icon : kIcons) {
        const sb::SpriteImage image = sb::DrawAppIcon(icon.size, icon.shape);
        const std::string path = folder + "/" + icon.name;
        if (!sb::WritePng(path, image.width, image.height, image.rgba)) {
            std::fprintf(stderr, "app_icons: could not write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
