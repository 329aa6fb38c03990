#include "host/ChartSvg.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "host/ChartText.h"
#include "platform/util/TextColumns.h"
#include "platform/util/Utf8Text.h"

namespace {

constexpr int kMargin = 10;
constexpr int kLineHeight = 22;
constexpr int kLabelGap = 6;  // between a label's end and its bar
constexpr int kBarHeight = 14;
constexpr int kValueRoom = 140;

// Whether a picture keeps a character: XML's blanks (TAB and the line ends), and every character
// not hidden from a reader. What is left out holds the characters XML does not admit.
bool admitted(char32_t code) { return code == '\t' || code == '\n' || code == '\r' || !IsHiddenFromReader(code); }

// Text as XML character data or attribute value: each byte that begins no valid UTF-8 sequence
// becomes U+FFFD, and the characters hidden from a reader are left out.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    char32_t code = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t length = Utf8Sequence(text, i, code);
        if (length == 0) code = kReplacementCharacter;
        i += std::max<size_t>(length, 1);
        switch (code) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                if (admitted(code)) AppendUtf8(out, code);
        }
    }
    return out;
}

// A length in pixels with two decimals, whatever the locale.
std::string pixels(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2).ptr;
    return std::string(buffer, end);
}

void text(std::ostringstream& out, const char* kind, int x, int y, const std::string& content, const char* anchor = nullptr) {
    out << "  <text class=\"" << kind << "\" x=\"" << x << "\" y=\"" << y << "\"";
    if (anchor) out << " text-anchor=\"" << anchor << "\"";
    out << ">" << escaped(content) << "</text>\n";
}

// Room a text takes: 1 em a column of the text output, enough for the widest capitals.
int room(const std::string& content) { return static_cast<int>(TextColumns(content)) * kSvgEm; }

// The lines of the section's captions, each caption's lines in turn, leaving out empty ones.
std::vector<std::string> sectionLines(const TkpxPairs& captions) {
    std::vector<std::string> lines;
    for (const auto& caption : captions) {
        std::istringstream memo(caption.second);
        for (std::string line; std::getline(memo, line);)
            if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace

std::string ChartSvg(const TkpxChartSnapshot& chart, const TkpxPairs& sectionCaptions) {
    int labelRoom = 0;
    for (const TkpxChartSeriesShot& series : chart.Series)
        for (const TkpxChartPoint& point : series.Points) labelRoom = std::max(labelRoom, room(point.Label));
    const int labelEnd = kMargin + labelRoom;
    const int barLeft = labelEnd + kLabelGap;
    int width = barLeft + static_cast<int>(kSvgBarWidth) + kValueRoom;

    std::ostringstream body;
    int y = kMargin;
    const auto line = [&](const char* kind, const std::string& content) {
        text(body, kind, kMargin, y += kLineHeight, content);
        width = std::max(width, kMargin + room(content) + kMargin);
    };
    for (const std::string& content : sectionLines(sectionCaptions)) line("texto", content);
    if (!chart.Title.empty()) line("titulo", chart.Title);
    for (const std::string& content : chart.Legend) line("legenda", content);
    for (const TkpxChartSeriesShot& series : chart.Series)
        for (const TkpxChartPoint& point : series.Points) {
            y += kLineHeight;
            const double length = BarShare(series, point.Value) * kSvgBarWidth;
            text(body, "rotulo", labelEnd, y, point.Label, "end");
            body << "  <rect class=\"barra\" x=\"" << barLeft << "\" y=\"" << y - kBarHeight + 2 << "\" width=\""
                 << pixels(length) << "\" height=\"" << kBarHeight << "\" fill=\"#3a6ea5\"/>\n";
            text(body, "valor", barLeft + static_cast<int>(length) + 6, y, point.Text);
        }

    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << y + kMargin + 6
        << "\" font-family=\"sans-serif\" font-size=\"" << kSvgEm << "\">\n"
        << body.str() << "</svg>\n";
    return out.str();
}
