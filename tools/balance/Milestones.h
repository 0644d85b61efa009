#pragma once
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace balance {

// The first time each level of the player, of the best unit and of every building is reached, in
// real and in played hours since the first start.
class Milestones {
public:
    struct Reached {
        std::string name;
        double realHours;
        double playedHours;
    };
    // One sample of the game's state; the state is named by kind ("player", "unit", "garage", ...).
    struct Sample {
        double realHours;
        double playedHours;
        std::map<std::string, int> levels;
    };

    explicit Milestones(std::ostream& out) : out(out) {}

    // Prints a line for every level above the best seen so far of its kind.
    void Record(const Sample& sample);
    const std::vector<Reached>& All() const { return reached; }
    const std::vector<Sample>& Samples() const { return samples; }
    // The real hours at which kind first stood at level, or a negative value when it never did.
    double FirstReached(const std::string& kind, int level) const;

private:
    std::ostream& out;
    std::map<std::string, int> best;
    std::vector<Reached> reached;
    std::vector<Sample> samples;
};

}  // namespace balance
