/*
 * Draws the recorded levels as three stepped lines in one SVG picture and writes it to disk. Two
 * mappings place every point: X spreads real hours over the length of the run, and Y scales a
 * value to the axis of its own series, so lines with different ranges share one plot area.
 * WritePlot builds the whole text in memory in painting order, with background and grid first so
 * that the lines cover them, and opens the file only when the text is complete.
 */
#include "tools/balance/SvgPlot.h"

#include <fstream>
#include <sstream>

namespace balance {
namespace {
constexpr double Width = 900, Height = 480;
constexpr double Left = 60, Right = 60, Top = 50, Bottom = 50;
constexpr double LeftAxisMax = 30;
constexpr double GarageAxisMax = 7;

// The kind is the key looked up in each sample's levels, so it must match the name the sample was
// recorded under; the label is only shown in the legend.
struct Series {
    const char* kind;
    const char* label;
    const char* colour;
    double axisMax;
};
constexpr Series Lines[] = {
    {"player", "player level", "#e0862b", LeftAxisMax},
    {"unit", "best unit", "#2b7de0", LeftAxisMax},
    {"garage", "garage level (right axis)", "#3aa649", GarageAxisMax},
};

// Needs days above zero. In a 21-day run, hour 252 is halfway: 60 + 780 * 252 / 504 = 450.
double X(double realHours, int days) {
    return Left + (Width - Left - Right) * realHours / (24.0 * days);
}
// SVG counts y downwards, so a higher value is subtracted from the bottom edge: 15 on an axis of
// 30 gives 480 - 50 - 190 = 240.
double Y(double value, double axisMax) {
    return Height - Bottom - (Height - Top - Bottom) * value / axisMax;
}

}  // namespace

bool WritePlot(const std::string& path, const Milestones& milestones, int days, const std::string& title) {
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << Width << "' height='" << Height
        << "' font-family='sans-serif' font-size='12'>\n<rect width='100%' height='100%' fill='white'/>\n";
    svg << "<text x='" << Left << "' y='28' font-size='16'>" << title << "</text>\n";
    for (int d = 0; d <= days; ++d) {
        const double x = X(24.0 * d, days);
        svg << "<line x1='" << x << "' y1='" << Top << "' x2='" << x << "' y2='" << Height - Bottom
            << "' stroke='#eee'/>\n";
        // Each day gets a grid line, but past 14 days only the even ones get a number, which keeps
        // the labels apart.
        if (d % (days > 14 ? 2 : 1) == 0)
            svg << "<text x='" << x << "' y='" << Height - Bottom + 16 << "' text-anchor='middle'>" << d
                << "</text>\n";
    }
    svg << "<text x='" << Width / 2 << "' y='" << Height - 12
        << "' text-anchor='middle'>real days since the first start</text>\n";
    for (int v = 0; v <= LeftAxisMax; v += 5)
        svg << "<text x='" << Left - 8 << "' y='" << Y(v, LeftAxisMax) + 4 << "' text-anchor='end'>" << v
            << "</text>\n";
    for (int v = 0; v <= GarageAxisMax; ++v)
        svg << "<text x='" << Width - Right + 8 << "' y='" << Y(v, GarageAxisMax) + 4 << "' fill='#3aa649'>"
            << v << "</text>\n";
    int legend = 0;
    for (const Series& s : Lines) {
        svg << "<polyline fill='none' stroke='" << s.colour << "' stroke-width='2' points='";
        // Marks that no point has been drawn yet; a kind absent from a sample counts as 0, which
        // is a real value here.
        double lastValue = -1;
        for (const Milestones::Sample& sample : milestones.Samples()) {
            auto it = sample.levels.find(s.kind);
            const double value = it == sample.levels.end() ? 0 : it->second;
            const double x = X(sample.realHours, days);
            // A level changes at once, so the old height is repeated at the new x before the new
            // height is drawn. Without this point the line would slope between samples as if
            // levels grew gradually.
            if (lastValue >= 0 && value != lastValue) svg << x << ',' << Y(lastValue, s.axisMax) << ' ';
            svg << x << ',' << Y(value, s.axisMax) << ' ';
            lastValue = value;
        }
        // The last level holds to the end of the run.
        if (lastValue >= 0) svg << X(24.0 * days, days) << ',' << Y(lastValue, s.axisMax);
        svg << "'/>\n";
        const double ly = Top + 14 + 16 * legend++;
        svg << "<line x1='" << Left + 10 << "' y1='" << ly - 4 << "' x2='" << Left + 30 << "' y2='" << ly - 4
            << "' stroke='" << s.colour << "' stroke-width='3'/><text x='" << Left + 36 << "' y='" << ly
            << "'>" << s.label << "</text>\n";
    }
    svg << "</svg>\n";
    std::ofstream file(path);
    file << svg.str();
    return static_cast<bool>(file);
}

}  // namespace balance
