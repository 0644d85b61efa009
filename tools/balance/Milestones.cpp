/*
 * Turns samples of the game's levels into a tab-separated log of first times, and keeps the log
 * entries and the changed samples for later queries.
 */
#include "tools/balance/Milestones.h"

#include <cstdio>

namespace balance {
namespace {
std::string Hours(double h) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", h);
    return text;
}
}  // namespace

void Milestones::Record(const Sample& sample) {
    for (const auto& [kind, level] : sample.levels) {
        auto [it, fresh] = best.try_emplace(kind, 0);
        // A jump gets a line per level: from a best of 2 to 5 it records 3, 4 and 5 at the same
        // hours. The best starts at 0, so level 0 is never recorded and FirstReached gives -1 for
        // it.
        for (int l = it->second + 1; l <= level; ++l) {
            const std::string name = kind + " " + std::to_string(l);
            reached.push_back({name, sample.realHours, sample.playedHours});
            out << name << '\t' << Hours(sample.realHours) << '\t' << Hours(sample.playedHours) << '\n';
        }
        if (level > it->second) it->second = level;
        (void)fresh;
    }
    // A picture needs only the moments where something changed.
    if (samples.empty() || samples.back().levels != sample.levels) samples.push_back(sample);
}

double Milestones::FirstReached(const std::string& kind, int level) const {
    const std::string name = kind + " " + std::to_string(level);
    for (const Reached& r : reached)
        if (r.name == name) return r.realHours;
    return -1;
}

}  // namespace balance
