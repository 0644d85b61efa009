#pragma once
#include <string>
#include <vector>

#include "engine/platform/Sharing.h"

namespace engine {

// Records what was handed over; a test sets refusal to make the system say no, and keptAt to play a
// device without a share sheet.
class HeadlessSharing : public Sharing {
public:
    std::vector<ShareRequest> requests;
    std::string refusal;
    std::string keptAt;

    std::string KeptAt() const override { return keptAt; }

    std::string Share(const ShareRequest& request) override {
        requests.push_back(request);
        return refusal;
    }
};

}  // namespace engine
