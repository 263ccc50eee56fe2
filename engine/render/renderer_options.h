#pragma once

#include <string>
#include <vector>

namespace engine {

// Where the renderer's fonts come from.
struct RendererOptions {
    std::string fontPattern = "sans-serif";           // fontconfig pattern of the regular face
    std::string boldFontPattern = "sans-serif:bold";  // and of the bold one
    std::vector<std::string> fontDirectories;         // search only these; empty: the system's fonts
    std::vector<std::string> fontFiles;               // the regular and bold files found already: no search
    // Triangles by our own raster and text by stb_truetype, as a browser draws them, instead of SDL's.
    bool portableRaster = false;
};

}  // namespace engine
