#pragma once
#include <string>

#include "engine/platform/Sharing.h"

namespace engine {

// The desktop has no other apps to send to: the picture and its text are kept in the data folder
// under fixed names instead, and the game tells the player where.
class SharingToFolder : public Sharing {
public:
    static constexpr const char* PictureName = "shared.png";
    static constexpr const char* TextName = "shared.txt";

    explicit SharingToFolder(std::string folder) : folder(std::move(folder)) {}

    std::string Share(const ShareRequest& request) override;
    std::string KeptAt() const override { return PicturePath(); }

    std::string PicturePath() const { return folder + "/" + PictureName; }
    std::string TextPath() const { return folder + "/" + TextName; }

private:
    std::string folder;
};

}  // namespace engine
