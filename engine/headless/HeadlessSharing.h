#pragma once
#include <string>
#include <vector>

#include "engine/Sharing.h"

namespace engine {

// Records what was handed over; a test sets refusal to make the system say no.
class HeadlessSharing : public Sharing {
public:
    std::vector<ShareRequest> requests;
    std::string refusal;

    std::string Share(const ShareRequest& request) override {
        requests.push_back(request);
        return refusal;
    }
};

}  // namespace engine
