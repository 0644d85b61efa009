/*
 * Copies the picture, then writes the title and text beside it, returning an empty string or the
 * reason for failure. Each share overwrites the last, and a failed copy leaves the earlier text
 * untouched.
 */
#include "engine/desktop/SharingToFolder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::string SharingToFolder::Share(const ShareRequest& request) {
    std::error_code error;
    std::filesystem::copy_file(request.imagePath, PicturePath(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error) return "the picture '" + request.imagePath + "' could not be kept: " + error.message();
    std::ofstream text(TextPath(), std::ios::binary | std::ios::trunc);
    text << request.title << "\n" << request.text << "\n";
    // Flushing pushes the buffered text out, so a failed open or write shows up here.
    if (!text.flush()) return "the text could not be written to '" + TextPath() + "'";
    Log::Info("Sending to other apps needs a phone; the picture is kept at '" + PicturePath() +
              "' and its text at '" + TextPath() + "'");
    return "";
}

}  // namespace engine
